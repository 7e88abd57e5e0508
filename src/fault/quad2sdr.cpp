// Quadrant notation to A&R angles, degrees. The strike decides which letters
// name which side (exact comparisons at 0, 90, 180 and 270, where the
// letters along the strike line name no side); the fault type fixes the
// sense of slip along the line given by the pitch or the azimuth.
#include "fault/quad2sdr.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "fault/sdr2ap.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "system/fmt.h"

namespace qel {

using sys::fA;
using sys::fF;

namespace {

constexpr procid id_addh2ad{"addh2ad    ", " 1.1", "18-05-2007"};
constexpr procid id_arrhft2r{"arrhft2r   ", " 1.1", "14-01-2008"};
constexpr procid id_adaft2r{"adaft2r    ", " 1.1", "14-01-2008"};

constexpr int tablewidth = 34;   // rules of the repair table
constexpr int labelwidth = 12;   // its label field
constexpr int valuewidth = 6;    // its value fields

char first(std::string_view s) { return s.empty() ? ' ' : s[0]; }
bool oneof(char c, const char* set) {
  return std::string_view(set).find(c) != std::string_view::npos;
}
std::string letter(char c) { return std::string(1, c); }
std::string num(float v) { return fF(v, 8, 2); }

char compassof(float azd) {
  char c[1];
  azd2cp0(textref(c, 1), azd);
  return c[0];
}

// A box of message lines: a warning, or an error that sets ierr.
void openbox(const procid& id, bool error, int& ierr) {
  if (error) {
    ierr = 1;
    errorhead(id);
  } else {
    warninghead(id);
  }
}
void closebox(bool error) {
  if (error) {
    errortail00();
  } else {
    warningtail00();
  }
}

struct repairrow {
  std::string_view label;
  std::string in, out;   // values already in their 6 columns
};

std::string reprow(std::string_view label, const std::string& in, const std::string& out) {
  std::string l(label.substr(0, labelwidth));
  l.resize(labelwidth, ' ');
  return "| " + l + " | " + in + " | " + out + " |";
}
std::string realcell(float v) { return fF(v, valuewidth, 1); }
std::string lettercell(char c) { return fA(letter(c), valuewidth); }

// The repair table of a datum, in its own error box, after the procedure's
// own headings.
void repairtable(const procid& id, std::initializer_list<std::string_view> heads,
                 std::initializer_list<repairrow> rows) {
  errorhead(id);
  for (std::string_view h : heads) wito({h});
  wito({"INPUT FILE REQUIRES CORRECTION"});
  wito({"Continuing with altered data:"});
  rule(tablewidth);
  wito({reprow("DATA", fA("INPUT", valuewidth), fA("NEW", valuewidth))});
  for (const repairrow& r : rows) wito({reprow(r.label, r.in, r.out)});
  rule(tablewidth);
  errortail00();
}

// A value out of its range and its new value, in a box of three lines.
void rangebox(const procid& id, bool error, int& ierr, const char* head, const char* label,
              float asread, const char* reset, float now) {
  openbox(id, error, ierr);
  wito({head});
  wito({label, num(asread)});
  wito({reset, num(now)});
  closebox(error);
}

// An azimuth outside [0, 360) brought into it, shown in a warning box.
void azimuthrange(const procid& id, float& az, int& ierr, const char* head, const char* label,
                  const char* reset) {
  if (!(az < 0.0f || az >= 360.0f)) return;
  const float asread = az;
  na360(az);
  rangebox(id, false, ierr, head, label, asread, reset, az);
}

// A fault type other than N, I, S, D replaced, shown in an error box.
void faulttypebox(const procid& id, char asread, char t, int& ierr) {
  openbox(id, true, ierr);
  wito({"input fault type =", letter(asread)});
  wito({"==> fault type reset to:", letter(t)});
  closebox(true);
}

// Sectors of the strike: 0 exactly, (0, 90), 90, (90, 180), 180,
// (180, 270), 270, above 270.
int strikesector(float s) {
  if (s == 0.0f) return 0;
  if (s < 90.0f) return 1;
  if (s == 90.0f) return 2;
  if (s < 180.0f) return 3;
  if (s == 180.0f) return 4;
  if (s < 270.0f) return 5;
  if (s == 270.0f) return 6;
  return 7;
}

// The letters that take the first and the second meaning in each sector;
// at the exact strikes any other letter becomes the first of `second`.
struct lettersplit {
  const char* first;
  const char* second;
};
// Dip quadrant: strike + 180 / strike unchanged.
constexpr lettersplit dipsides[8] = {{"W", "E"},  {"NW", "ES"}, {"N", "S"},  {"NE", "SW"},
                                     {"E", "W"},  {"ES", "NW"}, {"S", "N"},  {"SW", "NE"}};
// Pitch quadrant: rake = -pitch / rake = +pitch.
constexpr lettersplit pitchends[8] = {{"N", "S"},  {"NE", "SW"}, {"E", "W"},  {"SE", "NW"},
                                      {"S", "N"},  {"WS", "NE"}, {"W", "E"},  {"NW", "SE"}};

}  // namespace

void addh2ad(float& azad, float& dipad, int& ierr, float azed, float diped, std::string_view dhe) {
  ierr = 0;
  azad = azed;
  dipad = diped;
  const char q0 = first(dhe);
  char q = q0;
  azimuthrange(id_addh2ad, azad, ierr, "input strike out of [0,360[", "input strike =",
               "==> strike reset to :");
  if (dipad < 0.0f || dipad > 90.0f) {
    dipad = 90.0f;
    rangebox(id_addh2ad, true, ierr, "input dip out of [0,90]", "input dip =", diped,
             "==> dip reset to:", dipad);
  }
  if (!oneof(q, "NESW")) {
    q = compassof(azad + 90.0f);
    const bool vertical = dipad == 90.0f;
    openbox(id_addh2ad, !vertical, ierr);
    wito({"incorrect dip quadrant"});
    wito({"input dip quadrant =", letter(q0)});
    wito({"dip                =", num(dipad)});
    if (vertical) {
      wito({"strike             =", num(azad)});
      wito({" ==> dip quadrant reset to:", letter(q)});
    } else {
      wito({"==> dip quadrant reset to:", letter(q)});
    }
    closebox(!vertical);
  }
  const lettersplit& sides = dipsides[strikesector(azad)];
  if (oneof(q, sides.first)) {
    azad = azad + 180.0f;
    na360(azad);
  } else if (!oneof(q, sides.second)) {
    const char was = q;
    q = sides.second[0];
    openbox(id_addh2ad, true, ierr);
    wito({"inconsistent strike & dip quadrant"});
    wito({"strike       =", num(azad)});
    wito({"dip quadrant =", letter(was)});
    wito({"==> dip quadrant reset to:", letter(q)});
    closebox(true);
  }
  if (ierr == 0) return;
  repairtable(id_addh2ad, {"INCONSISTENT STRIKE & DIP DATA !"},
              {{"strike", realcell(azed), realcell(azad)},
               {"dip", realcell(diped), realcell(dipad)},
               {"dip quadrant", lettercell(q0), lettercell(q)}});
}

void arrhft2r(float& rakead, int& ierr, float azad, float rakeed, std::string_view rhe,
              std::string_view ftypee) {
  ierr = 0;
  float pitch = rakeed;
  const char r0 = first(rhe), t0 = first(ftypee);
  char r = r0, t = t0;
  if (pitch < 0.0f || pitch > 90.0f) {
    pitch = 0.0f;
    rangebox(id_arrhft2r, true, ierr, "input rake out of [0,90[", "input rake =", rakeed,
             "==> input rake reset to:", pitch);
  }
  if (!oneof(r, "NESW")) {
    r = compassof(azad);
    const bool vertical = pitch == 90.0f;
    openbox(id_arrhft2r, !vertical, ierr);
    wito({"input rake hemis =", letter(r0)});
    wito({"rake             =", num(pitch)});
    if (vertical) {
      wito({"strike           =", num(azad)});
      wito({"==> rake hemis reset to:", letter(r)});
    } else {
      pitch = 90.0f;
      wito({"==> rake hemis reset to:", letter(r)});
      wito({"==> rake reset to :", num(pitch)});
    }
    closebox(!vertical);
  }
  if (!oneof(t, "NISD")) {
    t = pitch == 0.0f ? 'S' : 'I';
    faulttypebox(id_arrhft2r, t0, t, ierr);
  }
  // Sign: minus the pitch when r names the strike end of the strike line
  // (0 - pitch, so a pitch of 0 stays +0).
  float rake;
  const lettersplit& ends = pitchends[strikesector(azad)];
  if (oneof(r, ends.first)) {
    rake = 0.0f - pitch;
  } else {
    if (!oneof(r, ends.second)) {
      const char was = r;
      r = ends.second[0];
      openbox(id_arrhft2r, true, ierr);
      wito({"strike           =", num(azad)});
      wito({"input rake hemis =", letter(was)});
      wito({"==> rake hemis reset to:", letter(r)});
      closebox(true);
    }
    rake = pitch;
  }
  // Sense.
  if (rake <= 0.0f && oneof(t, "ID")) {
    rake = rake + 180.0f;
  } else if (rake > 0.0f && oneof(t, "ND")) {
    rake = rake - 180.0f;
  }
  rakead = rake;
  if (ierr == 0) return;
  repairtable(id_arrhft2r, {"INCONSISTENT SLIP DATA !", "CASE 1: SLIP GIVEN BY RAKE"},
              {{"rake", realcell(rakeed), realcell(rake)},
               {"strike", realcell(azad), realcell(azad)},
               {"rake quadrant", lettercell(r0), lettercell(r)},
               {"fault type", lettercell(t0), lettercell(t)}});
}

// The azimuth fixes the line of slip, d its horizontal angle from the strike
// in [0, 180]; rake of the line's downward sense:
// -acos(cos d / sqrt(1 + tan^2(dip) sin^2 d)) (0 - acos, so a horizontal
// line gives +0); the fault type gives the sense.
void adaft2r(float& rakead, float& dipad, int& ierr, float azad, float azslede,
             std::string_view ftypee) {
  ierr = 0;
  float a = azslede;
  const float dip0 = dipad;
  const char t0 = first(ftypee);
  char t = t0;
  azimuthrange(id_adaft2r, a, ierr, "input slip azimuth out of [0,360[:", "input slip azimuth =",
               "==> slip azimuth reset to :");
  if (!oneof(t, "NISD")) {
    float back = azad + 180.0f;
    na360(back);
    t = (a == azad || a == back) ? 'S' : 'I';
    faulttypebox(id_adaft2r, t0, t, ierr);
  }
  if (dipad == 90.0f) {
    dipad = 89.0f;
    openbox(id_adaft2r, true, ierr);
    wito({"fault plane dip =", num(dip0)});
    wito({"Cannot define slip by azimuth"});
    wito({"if plane dip = 90"});
    wito({"==> THIS DATA NEED BE ENTERED AS RAKE"});
    wito({"==> dip reset to:", num(dipad)});
    closebox(true);
  }
  float d = a - azad;
  fold180(d);
  if (d < 0.0f) d = d + 180.0f;
  const bool alongstrike = d == 0.0f || d == 180.0f;
  const bool downdip = d == 90.0f;
  if ((alongstrike && !oneof(t, "SD")) || (downdip && !oneof(t, "NI"))) {
    const char was = t;
    t = alongstrike ? 'S' : 'N';
    openbox(id_adaft2r, true, ierr);
    wito({"input slip azimuth =", num(azslede)});
    wito({"fault strike =", num(azad)});
    wito({"fault type =", letter(was)});
    wito({alongstrike ? "strike slip movement" : "dip slip movement"});
    wito({alongstrike ? "fault type must be either S or D" : "fault type must be either N or I"});
    wito({"==> fault type reset to:", letter(t)});
    closebox(true);
  }
  const float dr = rad(d);
  const float tn = std::tan(rad(dipad)), sd = std::sin(dr);
  float rake = 0.0f - deg(std::acos(std::cos(dr) / std::sqrt(1.0f + tn * tn * (sd * sd))));
  if (rake > -90.0f && oneof(t, "ID")) {
    rake = rake + 180.0f;
  } else if (rake <= -90.0f && oneof(t, "IS")) {
    rake = rake + 180.0f;
  }
  rakead = rake;
  if (ierr == 0) return;
  repairtable(id_adaft2r, {"INCONSISTENT SLIP DATA !", "CASE 2: SLIP GIVEN BY AZIMUTH"},
              {{"rake", realcell(rake), realcell(rake)},
               {"slip azimuth", realcell(azslede), realcell(a)},
               {"strike", realcell(azad), realcell(azad)},
               {"dip", realcell(dip0), realcell(dipad)},
               {"fault type", lettercell(t0), lettercell(t)}});
}

}  // namespace qel
