// Test support: run library code with the console units on strings, turn a
// stop of the run into an exception the test can catch, and give tests a
// working folder of their own.
#pragma once
#include <sstream>
#include <string>

namespace qeltest {

// Raised in place of the process exit while a console session is active.
struct runstopped {
  int status;
};

// Feeds `input` to unit 5 and collects unit 6 while alive. A stop of the run
// throws runstopped instead of exiting.
class console {
 public:
  explicit console(const std::string& input = "");
  ~console();
  console(const console&) = delete;
  console& operator=(const console&) = delete;
  std::string out() const { return out_.str(); }
  void clear() { out_.str(""); }
  void feed(const std::string& more);   // appends to what is left of the input

 private:
  std::istringstream in_;
  std::ostringstream out_;
};

// A fresh temporary directory, removed with its contents at the end.
class tempdir {
 public:
  tempdir();
  ~tempdir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The folder `dir` as the current folder while alive, as a user starts qel
// in the folder of the data: `take` links a file into it and gives back its
// bare name to type, so a name stays within the 80 characters of a file
// name however deep the checkout lies.
class workfolder {
 public:
  explicit workfolder(const tempdir& dir);
  ~workfolder();
  workfolder(const workfolder&) = delete;
  workfolder& operator=(const workfolder&) = delete;
  std::string take(const std::string& path) const;

 private:
  std::string dir_, back_;
};

// The fixture `rel` of tests/data by a short path: the folder is reached
// through a link in a temporary folder of the test run, so a name given to
// the program stays within 80 characters however deep the checkout lies.
std::string testdata(const std::string& rel);

std::string readfile(const std::string& path);
void writefile(const std::string& path, const std::string& text);

}  // namespace qeltest
