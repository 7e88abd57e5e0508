// The thread count and the pool of workers behind parallelfor.
#include "system/threads.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace qel::sys {

namespace {

constexpr int maxthreads = 256;   // a larger count is taken as this one
constexpr auto spinlimit = std::chrono::microseconds(500);
int count = 0;                    // 0: not read yet

// Workers 1..n-1 wait for a loop; each loop wakes them with a new
// generation, hands out items through one counter and waits until every
// worker taking part has run out of items.
class pool {
 public:
  ~pool() {
    {
      std::lock_guard<std::mutex> lk(m_);
      quit_.store(true);
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void run(int nitems, int nthreads, const std::function<void(int, int)>& body) {
    while (static_cast<int>(threads_.size()) < nthreads - 1) {
      const int w = static_cast<int>(threads_.size()) + 1;
      threads_.emplace_back([this, w] { work(w); });
    }
    {
      std::lock_guard<std::mutex> lk(m_);
      body_ = &body;
      nitems_ = nitems;
      next_.store(0, std::memory_order_relaxed);
      pending_.store(nthreads - 1, std::memory_order_relaxed);
      // One word holds the loop's number and how many threads take part,
      // so a worker never reads the one of a loop with the other of the next.
      const unsigned long long loop = (ticket_.load(std::memory_order_relaxed) >> 16) + 1;
      ticket_.store(loop << 16 | static_cast<unsigned long long>(nthreads), std::memory_order_release);
    }
    wake_.notify_all();
    // The workers hold the body until they are done, whatever happens here.
    std::exception_ptr fault;
    try {
      drain(0);
    } catch (...) {
      next_.store(nitems, std::memory_order_relaxed);
      fault = std::current_exception();
    }
    if (!spinuntil([this] { return pending_.load(std::memory_order_acquire) == 0; })) {
      std::unique_lock<std::mutex> lk(m_);
      done_.wait(lk, [this] { return pending_.load(std::memory_order_acquire) == 0; });
    }
    body_ = nullptr;
    if (fault) std::rethrow_exception(fault);
  }

 private:
  void drain(int w) {
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < nitems_;
         i = next_.fetch_add(1, std::memory_order_relaxed))
      (*body_)(w, i);
  }

  // Loops follow each other closely in a search (a short serial step
  // between them), and waking a sleeping thread costs more than that step:
  // a thread that has just finished, or the caller, first watches for a
  // while (spinlimit) before it sleeps.
  template <class Ready>
  static bool spinuntil(Ready ready) {
    const auto until = std::chrono::steady_clock::now() + spinlimit;
    for (int k = 1;; ++k) {
      if (ready()) return true;
      if (k % 64 == 0 && std::chrono::steady_clock::now() > until) return false;
      relax();
    }
  }

  static void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }

  void work(int w) {
    unsigned long long seen = 0;
    for (;;) {
      const auto fresh = [&] { return ticket_.load(std::memory_order_acquire) != seen; };
      if (!spinuntil([&] { return quit_.load(std::memory_order_relaxed) || fresh(); })) {
        std::unique_lock<std::mutex> lk(m_);
        wake_.wait(lk, [&] { return quit_.load(std::memory_order_relaxed) || fresh(); });
      }
      if (quit_.load(std::memory_order_relaxed)) return;
      seen = ticket_.load(std::memory_order_acquire);
      if (w >= static_cast<int>(seen & 0xffff)) continue;
      drain(w);
      if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        std::lock_guard<std::mutex> lk(m_);
        done_.notify_one();
      }
    }
  }

  std::mutex m_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  std::atomic<bool> quit_{false};
  std::atomic<unsigned long long> ticket_{0};   // loop number << 16 | threads taking part
  const std::function<void(int, int)>* body_ = nullptr;
  int nitems_ = 0;
  std::atomic<int> pending_{0};
  std::atomic<int> next_{0};
};

pool& thepool() {
  static pool p;
  return p;
}

}  // namespace

threadsetting threadsfrom(const char* value, int hardware) {
  const int all = std::clamp(hardware, 1, maxthreads);
  if (value == nullptr) return {all, false};
  std::string_view v(value);
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!v.empty() && blank(v.front())) v.remove_prefix(1);
  while (!v.empty() && blank(v.back())) v.remove_suffix(1);
  if (v.empty()) return {all, false};
  long long n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return {1, true};
    n = std::min<long long>(10 * n + (c - '0'), maxthreads);
  }
  if (n < 1) return {1, true};
  return {static_cast<int>(n), false};
}

std::string threadsinit() {
  const char* value = std::getenv("QEL_THREADS");
  const threadsetting s = threadsfrom(value, static_cast<int>(std::thread::hardware_concurrency()));
  count = s.count;
  if (!s.unreadable) return {};
  return "QEL_THREADS=" + std::string(value) + " is not a positive whole number: running on 1 thread";
}

int threadcount() {
  if (count == 0) threadsinit();
  return count;
}

void setthreadcount(int n) { count = std::clamp(n, 1, maxthreads); }

void parallelfor(int nitems, const std::function<void(int, int)>& body) {
  const int n = std::min(threadcount(), nitems);
  if (n <= 1) {
    for (int i = 0; i < nitems; ++i) body(0, i);
    return;
  }
  thepool().run(nitems, n, body);
}

}  // namespace qel::sys
