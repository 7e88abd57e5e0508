// The published catalogue files of the shared test data, read here by
// splitting lines at blanks (not by columns, as the readers do), so that the
// readers are checked against an independent reading of the same files.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qeltest {

inline std::string shareddir(const std::string& sub) { return std::string(QEL_SHARED_TESTDATA) + "/" + sub + "/"; }
inline bool hasshared() { return std::filesystem::exists(QEL_SHARED_TESTDATA); }

inline std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

inline std::vector<std::string> filelines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

struct axis {
  float pl, az;
};
// One GCMT event: the date and time of line 1, the location, the name of
// line 2, the T, N, P axes and the two nodal planes of line 5.
struct ndkevent {
  std::string when;   // "yyyy/mm/dd hh:mm:ss.s"
  float lat, lon, depth;
  std::string name;
  axis t, n, p;
  float np[6];        // strike, dip, rake of plane 1, then of plane 2
};

inline std::vector<ndkevent> ndkevents(const std::string& path) {
  const auto l = filelines(path);
  std::vector<ndkevent> ev;
  for (std::size_t k = 0; k + 5 <= l.size(); k += 5) {
    const auto w1 = words(l[k]), w2 = words(l[k + 1]), w5 = words(l[k + 4]);
    ndkevent e{};
    e.when = w1[1] + " " + w1[2];
    e.lat = std::stof(w1[3]);
    e.lon = std::stof(w1[4]);
    e.depth = std::stof(w1[5]);
    e.name = w2[0];
    e.t = {std::stof(w5[2]), std::stof(w5[3])};
    e.n = {std::stof(w5[5]), std::stof(w5[6])};
    e.p = {std::stof(w5[8]), std::stof(w5[9])};
    for (int j = 0; j < 6; ++j) e.np[j] = std::stof(w5[11 + j]);
    ev.push_back(e);
  }
  return ev;
}

// The five files of well-formed events.
inline const char* const ndkgood[] = {"obspy_C200604092050A.ndk", "obspy_multiple_events.ndk",
                                      "oqmbtk_gcmt_sample.ndk", "strec_test.ndk", "gcmt3d_qcmt.ndk"};

// Reference events of the data's notes: name, T, N, P (plunge, azimuth) and
// the nodal planes.
struct refevent {
  const char* name;
  axis t, n, p;
  float np[6];
};
inline const refevent ndkrefs[] = {
    {"C200604092050A", {73, 100}, {8, 216}, {15, 308}, {49, 30, 106, 211, 61, 81}},
    {"S201701011412A", {84, 264}, {1, 1}, {6, 91}, {182, 39, 91, 1, 51, 89}},
    {"M010176A", {75, 283}, {2, 19}, {15, 110}, {202, 30, 93, 18, 60, 88}},
    {"C011376A", {11, 82}, {79, 255}, {1, 352}, {127, 82, 173, 218, 83, 9}},
    {"C201802162339A", {57, 31}, {1, 299}, {33, 208}, {293, 12, 84, 119, 78, 91}},
    {"C201802251744A", {74, 351}, {9, 114}, {14, 206}, {308, 32, 107, 108, 59, 79}},
    {"C201303011253A", {78, 300}, {0, 30}, {12, 120}, {210, 33, 90, 30, 57, 90}},
};

}  // namespace qeltest
