// Console capture, stop interception and temporary directories for tests.
#include "support/testsupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "system/stop.h"
#include "system/units.h"

namespace qeltest {
namespace {
// Stands in for the process exit while a console is alive; the stop status travels in the
// runstopped exception, so a test can catch it and check the status instead of the run ending.
[[noreturn]] void throwstop(int status) { throw runstopped{status}; }
}  // namespace

// Points the console units at the string streams and swaps the exit for throwstop; the destructor
// sets both back to none.
console::console(const std::string& input) : in_(input) {
  qel::sys::setconsole(&in_, &out_);
  qel::sys::setexithandler(&throwstop);
}

console::~console() {
  qel::sys::setconsole(nullptr, nullptr);
  qel::sys::setexithandler(nullptr);
}

void console::feed(const std::string& more) {
  std::string rest;
  // The remaining unread input is everything up to the end of the buffer. If the stream has
  // already failed or hit its end, rest stays empty. clear() then lifts the end and fail flags so
  // the new text can be read. Example: after "1" is read from "1\n2\n", feeding "3\n" leaves
  // "2\n3\n".
  if (in_.good()) {
    std::getline(in_, rest, '\0');
  }
  in_.clear();
  in_.str(rest + more);
}

tempdir::tempdir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "qeltestXXXXXX").string();
  // mkdtemp fills in the XXXXXX in place. On failure it returns null, and path_ keeps the template
  // with its Xs still in it.
  char* p = ::mkdtemp(tmpl.data());
  path_ = p ? p : tmpl;
}

tempdir::~tempdir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ec);
}

workfolder::workfolder(const tempdir& dir)
    : dir_(dir.path()), back_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(dir_);
}

workfolder::~workfolder() {
  std::error_code ec;
  std::filesystem::current_path(back_, ec);
}

std::string workfolder::take(const std::string& path) const {
  const std::filesystem::path from(path);
  const std::string name = from.filename().string();
  const std::filesystem::path to = std::filesystem::path(dir_) / name;
  std::error_code ec;
  // symlink_status counts even a dangling link as present. So the first file taken under a name
  // stays, and a later file with the same name gets only that name back. The link targets the
  // absolute path, and a copy is made where linking fails.
  if (!std::filesystem::exists(std::filesystem::symlink_status(to))) {
    std::filesystem::create_symlink(std::filesystem::absolute(from), to, ec);
    if (ec) std::filesystem::copy_file(from, to, ec);
  }
  return name;
}

std::string testdata(const std::string& rel) {
  // The run folder is made once on the first call and removed at program exit. A failed link is
  // ignored, and the path is still returned.
  static const tempdir runfolder;
  static const std::string data = [] {
    std::error_code ec;
    std::filesystem::create_directory_symlink(QEL_TEST_DATA, runfolder.file("data"), ec);
    return runfolder.file("data");
  }();
  return data + "/" + rel;
}

std::string readfile(const std::string& path) {
  // Binary mode reads the bytes untranslated; a file that cannot be opened gives an empty string.
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void writefile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

}  // namespace qeltest
