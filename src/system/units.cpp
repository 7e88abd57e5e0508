// Unit table over C stdio files; the console units go through iostreams so
// that tests can substitute them.
#include "system/units.h"
#include "system/ftext.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <map>

namespace qel::sys {
namespace {

struct unit {
  std::FILE* f = nullptr;
  std::string name;
  bool fresh = true;    // no read or write since open/rewind
  bool writing = false;
  bool failed = false;  // a line could not be written
  bool toolong = false; // the last read met a line longer than max_line
};

std::map<int, unit>& table() {
  static std::map<int, unit> t;
  return t;
}

std::istream* con_in = &std::cin;
std::ostream* con_out = &std::cout;
bool con_toolong = false;   // the last console read met a line too long

std::string lower(std::string_view s) {
  std::string r(rtrim(s));
  for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool isdir(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True when the file `path` is the one already open on some unit, whatever
// name it was opened by: a file is connected to one unit at a time, so that
// writing the plot file can never wipe the command file being read.
bool connected(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  for (const auto& [iu, u] : table()) {
    struct stat ost;
    if (u.f && ::fstat(fileno(u.f), &ost) == 0 && ost.st_dev == st.st_dev && ost.st_ino == st.st_ino)
      return true;
  }
  return false;
}

}  // namespace

void setconsole(std::istream* in, std::ostream* out) {
  con_in = in ? in : &std::cin;
  con_out = out ? out : &std::cout;
}
std::istream& consolein() { return *con_in; }
std::ostream& consoleout() { return *con_out; }

bool uopen(int iu, std::string_view name, std::string_view status) {
  if (iu == stdin_unit || iu == stdout_unit) return false;
  uclose(iu);
  std::string path(rtrim(name));
  // Leading blanks of a typed name do not count either.
  std::size_t b = path.find_first_not_of(' ');
  path = b == std::string::npos ? std::string() : path.substr(b);
  // A NUL would end the name early: another file would be opened.
  if (path.empty() || path.find('\0') != std::string::npos || isdir(path) || connected(path)) return false;
  std::string st = lower(status);
  std::FILE* f = nullptr;
  if (st == "old") {
    f = std::fopen(path.c_str(), "r+");
    if (!f) f = std::fopen(path.c_str(), "r");
  } else if (st == "new") {
    f = std::fopen(path.c_str(), "wx+");   // exclusive: never overwrite
  } else if (st == "unknown" || st.empty()) {
    // Written from its start: a file that cannot be written is not opened,
    // rather than opened for reading and the output silently lost.
    f = exists(path) ? std::fopen(path.c_str(), "r+") : std::fopen(path.c_str(), "w+");
  } else {
    return false;
  }
  if (!f) return false;
  unit& u = table()[iu];
  u.f = f;
  u.name = path;
  u.fresh = true;
  u.writing = false;
  return true;
}

bool uclose(int iu) {
  auto& t = table();
  auto it = t.find(iu);
  if (it == t.end()) return true;
  bool ok = !it->second.failed;
  if (it->second.f) {
    if (std::ferror(it->second.f)) ok = false;
    if (std::fclose(it->second.f) != 0) ok = false;
  }
  t.erase(it);
  return ok;
}

void urewind(int iu) {
  auto& t = table();
  auto it = t.find(iu);
  if (it == t.end() || !it->second.f) return;
  std::fflush(it->second.f);
  std::rewind(it->second.f);
  it->second.fresh = true;
  it->second.writing = false;
}

bool uisopen(int iu) {
  if (iu == stdin_unit || iu == stdout_unit) return true;
  auto& t = table();
  auto it = t.find(iu);
  return it != t.end() && it->second.f;
}

std::string uname(int iu) {
  auto& t = table();
  auto it = t.find(iu);
  return it == t.end() ? std::string() : it->second.name;
}

rdst ureadline(int iu, std::string& line) {
  line.clear();
  if (iu == stdin_unit) {
    con_out->flush();
    con_toolong = false;
    std::istream& in = *con_in;
    bool any = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
      any = true;
      if (c == '\n') break;
      if (line.size() >= max_line) {   // the rest of the line is left unread
        con_toolong = true;
        return rdst::err;
      }
      line.push_back(static_cast<char>(c));
    }
    if (in.bad()) return rdst::err;
    if (!any) return rdst::eof;
  } else {
    auto& t = table();
    auto it = t.find(iu);
    if (it == t.end() || !it->second.f) return rdst::err;
    unit& u = it->second;
    if (u.writing) {  // switching from writing to reading needs a positioning
      std::fflush(u.f);
      std::fseek(u.f, 0, SEEK_CUR);
      u.writing = false;
    }
    u.fresh = false;
    u.toolong = false;
    int c;
    bool any = false;
    while ((c = std::fgetc(u.f)) != EOF) {
      any = true;
      if (c == '\n') break;
      if (line.size() >= max_line) {
        u.toolong = true;
        return rdst::err;
      }
      line.push_back(static_cast<char>(c));
    }
    if (!any) return std::ferror(u.f) ? rdst::err : rdst::eof;
    if (c == EOF && std::ferror(u.f)) return rdst::err;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return rdst::ok;
}

bool ulinetoolong(int iu) {
  if (iu == stdin_unit) return con_toolong;
  auto& t = table();
  auto it = t.find(iu);
  return it != t.end() && it->second.toolong;
}

void uwriteline(int iu, std::string_view line) {
  if (iu == stdout_unit) {
    con_out->write(line.data(), static_cast<std::streamsize>(line.size()));
    con_out->put('\n');
    return;
  }
  auto& t = table();
  auto it = t.find(iu);
  if (it == t.end() || !it->second.f) return;
  unit& u = it->second;
  if (u.fresh) {
    // A sequential write at the start of a file replaces its old contents.
    std::FILE* g = std::freopen(u.name.c_str(), "w+", u.f);
    u.f = g;
    if (!g) { u.failed = true; return; }
    u.fresh = false;
  } else if (!u.writing) {
    std::fseek(u.f, 0, SEEK_CUR);
  }
  u.writing = true;
  if (std::fwrite(line.data(), 1, line.size(), u.f) != line.size() || std::fputc('\n', u.f) == EOF)
    u.failed = true;
}

void uflush(int iu) {
  if (iu == stdout_unit) { con_out->flush(); return; }
  auto& t = table();
  auto it = t.find(iu);
  if (it != t.end() && it->second.f) std::fflush(it->second.f);
}

bool uwriteok(int iu) {
  auto& t = table();
  auto it = t.find(iu);
  if (it == t.end() || !it->second.f) return true;
  unit& u = it->second;
  if (std::fflush(u.f) != 0 || std::ferror(u.f)) u.failed = true;
  return !u.failed;
}

void uflushall() {
  con_out->flush();
  for (auto& [iu, u] : table())
    if (u.f) std::fflush(u.f);
}

void ucloseall() {
  con_out->flush();
  auto& t = table();
  for (auto& [iu, u] : t)
    if (u.f) std::fclose(u.f);
  t.clear();
}

}  // namespace qel::sys
