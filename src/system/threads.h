// The threads the heavy loops are spread over: the count (every hardware
// thread unless QEL_THREADS says otherwise) and one small pool of workers,
// started at the first loop that needs them and kept for the run. A loop
// hands out items 0..n-1 one by one; the caller works on them too.
#pragma once
#include <functional>
#include <string>

namespace qel::sys {

// The count QEL_THREADS asks for: value null or empty is the hardware count
// (at least 1); a whole positive number, blanks around it allowed, is that
// count; anything else is 1 and unreadable is set.
struct threadsetting {
  int count;
  bool unreadable;
};
threadsetting threadsfrom(const char* value, int hardware);

// Reads QEL_THREADS and sets the count; returns the line to print when the
// value could not be used (empty otherwise). threadcount() reads it on
// first use when this was not called.
std::string threadsinit();
int threadcount();
// Sets the count for the loops that follow (1 or more).
void setthreadcount(int n);

// Runs body(worker, item) for every item 0..nitems-1 over threadcount()
// threads; worker is 0 for the calling thread, 1.. for the pool's, and
// below threadcount(). Returns when every item is done. With one thread
// or one item the items run in order on the calling thread.
void parallelfor(int nitems, const std::function<void(int worker, int item)>& body);

}  // namespace qel::sys
