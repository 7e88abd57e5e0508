// Trimming and numbers written into fixed texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "general/conv.h"
#include "general/dialogue.h"

using namespace qel;
using qeltest::console;

TEST(Conv, Textlen) {
  struct row { const char* text; int i1, i2; };
  // Gives the 1-based first and last non-blank positions: "  ab  " gives 3 and 4. Six blanks give
  // 6 and 6, and "" gives 1 and 0. A tab is not treated as blank, so "\tx " gives 1 and 2.
  const row rows[] = {{"  ab  ", 3, 4}, {"      ", 6, 6}, {"a", 1, 1}, {"", 1, 0}, {"\tx ", 1, 2}};
  for (const auto& r : rows) {
    int i1 = -9, i2 = -9;
    textlen(i1, i2, r.text);
    EXPECT_EQ(i1, r.i1) << '"' << r.text << '"';
    EXPECT_EQ(i2, r.i2) << '"' << r.text << '"';
  }
  EXPECT_EQ(trimmed("  ab  "), "ab");
  // An all-blank text trims to one blank, while an empty text stays empty.
  EXPECT_EQ(trimmed("   "), " ");
  EXPECT_EQ(trimmed(""), "");
}

TEST(Conv, Integlen) {
  // Counts digits plus one for a minus sign: -10 gives 3, and the smallest int gives 10 digits
  // plus the sign, 11.
  const int rows[][2] = {{0, 1},       {9, 1},       {10, 2},      {-1, 2},
                         {-10, 3},     {999999, 6},  {-999999, 7}, {2147483647, 10},
                         {std::numeric_limits<int>::min(), 11}};
  for (const auto& r : rows) {
    int len = 0;
    integlen(len, r[0]);
    EXPECT_EQ(len, r[1]) << r[0];
  }
}

TEST(Conv, Intg2char) {
  qeltest::resetconsole();
  console con("\n");
  ftext<8> t("zzzzzzzz");
  int n = 0;
  // Written left-justified and padded with blanks in all 8 characters, and n counts the written
  // characters.
  intg2char(t, n, 8, 12345);
  EXPECT_EQ(t.str(), "12345   ");
  EXPECT_EQ(n, 5);
  carinm2(t, n, 8, -7);
  EXPECT_EQ(t.str(), "-7      ");
  EXPECT_EQ(n, 2);
  EXPECT_EQ(con.out(), "");
  t = "abcdefgh";
  // 12345 needs 5 digits but only 4 are allowed. The first 4 characters become nines and
  // characters 5 to 8 are kept.
  intg2char(t, n, 4, 12345);   // too long: report, four nines, the rest kept
  EXPECT_EQ(t.str(), "9999efgh");
  EXPECT_EQ(n, 4);
  const std::string out = con.out();
  EXPECT_NE(out.find("subroutine intg2char"), std::string::npos);
  EXPECT_NE(out.find(" Cannot write integer =                12345\n"), std::string::npos);
  EXPECT_NE(out.find(" with only                     4 digits\n"), std::string::npos);
  EXPECT_NE(out.find(" ==> fill with 9 and set nchar =                    4\n"), std::string::npos);
  EXPECT_NE(out.find("HIT RETURN"), std::string::npos);
}

TEST(Conv, IntgtextIsTheWrittenPartOnly) {
  qeltest::resetconsole();
  console con("\n");
  struct row { int i, m; const char* text; };
  const row rows[] = {{7, 2, "7"}, {12, 2, "12"}, {-5, 2, "-5"}, {0, 6, "0"}, {-99999, 6, "-99999"},
                      {100, 2, "99"}};   // too long: the nines of intg2char
  for (const auto& r : rows) EXPECT_EQ(intgtext(r.i, r.m), r.text) << r.i;
  EXPECT_EQ(qeltest::countsub(con.out(), "subroutine intg2char"), 1);
}

TEST(Conv, FixedAndExponentialRequests) {
  qeltest::resetconsole();
  ftext<12> t;
  {
    console con;
    // 3.14159 with width 6 and 2 decimals is right-justified as "  3.14", and the rest of the 12
    // characters is blank.
    careafmpn(t, 6, 2, 3.14159f);
    EXPECT_EQ(t.str(), "  3.14      ");
    careaempn(t, 7, 0, 1234.f);
    EXPECT_EQ(t.str(), " 0.E+04     ");
    EXPECT_EQ(con.out(), "");
  }
  struct bad { int kind, m, n; const char* line; };
  // A width of 100, decimals equal to the width, and two exponential requests are refused.
  const bad rows[] = {{0, 100, 2, "fm.n is not a valid format"},
                      {0, 6, 6, "fm.n is not a valid format"},
                      {1, 7, 1, "em.n is not a valid format"},
                      {1, 6, 0, "em.n is not a valid format"}};
  for (const auto& r : rows) {
    console con("\n");
    t = "something";
    if (r.kind == 0) careafmpn(t, r.m, r.n, 1.f);
    else careaempn(t, r.m, r.n, 1.f);
    // A refused format leaves one "X" and blanks the rest of the text.
    EXPECT_EQ(t.str(), "X           ");
    EXPECT_NE(con.out().find(r.line), std::string::npos);
    EXPECT_NE(con.out().find(" ===> fill with X"), std::string::npos);
  }
}

TEST(Conv, Careafmp) {
  qeltest::resetconsole();
  struct row { float x; int m; int nt; const char* text; };
  // The output width nt follows the value: 9.991 gives " 9.99" (5 characters) and 0.5 gives "0.50"
  // (4). 12345.6 in 7 columns drops the decimals to give " 12346.".
  const row rows[] = {{9.991f, 10, 5, " 9.99"}, {0.5f, 10, 4, "0.50"}, {-0.5f, 10, 5, "-0.50"},
                      {-12.5f, 10, 6, "-12.50"}, {12345.6f, 7, 7, " 12346."}};
  for (const auto& r : rows) {
    console con;
    ftext<10> t;
    int nt = 0;
    careafmp(t, nt, 2, r.m, r.x);
    EXPECT_EQ(nt, r.nt) << r.x;
    EXPECT_EQ(t.trim(), r.text) << r.x;
    EXPECT_EQ(con.out(), "");
  }
  console con;
  ftext<10> t;
  int nt = 0;
  // 123456.7 does not fit 7 columns even without decimals, so the text is X and nt stays 7.
  careafmp(t, nt, 2, 7, 123456.7f);
  EXPECT_EQ(t.str(), "X         ");
  EXPECT_EQ(nt, 7);
  EXPECT_EQ(con.out(), " ***************************\n"
                       " *** ERROR in careafmp   ***\n"
                       " *** Cannot write x =                   123456.70313\n"   // the exact binary tie rounds away from zero
                       " *** with only  7 digits\n"
                       " *** => fill with X      ***\n"
                       " ***************************\n");
}

TEST(Conv, NotFiniteValuesGiveNoWidth) {
  qeltest::resetconsole();
  const float inf = std::numeric_limits<float>::infinity();
  // A value that is not finite has no valid fixed width. Each one reports an invalid format,
  // leaves nt below 1 and writes X.
  for (float x : {std::nanf(""), inf, -inf}) {
    console con("\n\n");
    ftext<10> t;
    int nt = 5;
    careafmp(t, nt, 2, 10, x);
    EXPECT_LT(nt, 1);
    EXPECT_EQ(t.str(), "X         ");
    EXPECT_NE(con.out().find("fm.n is not a valid format"), std::string::npos);
  }
  for (float x : {inf, -inf}) {
    console con("\n");
    ftext<10> t;
    int n = 5;
    real2charf1(t, n, 2, 10, x);
    EXPECT_LT(n, 1);
    EXPECT_EQ(t.str(), "X         ");
  }
}

TEST(Conv, Real2charf1) {
  qeltest::resetconsole();
  {
    console con;
    ftext<10> t;
    int n = 0;
    real2charf1(t, n, 2, 10, -12.5f);
    EXPECT_EQ(t.trim(), "-12.50");
    EXPECT_EQ(n, 6);
  }
  {
    console con("\n");   // not a number: reported, then written
    ftext<10> t;
    int n = 0;
    real2charf1(t, n, 2, 10, std::nanf(""));
    // NaN is reported once and then written right-justified as "NaN" in a 7-wide field.
    EXPECT_EQ(n, 7);
    EXPECT_EQ(t.str(), "    NaN   ");
    EXPECT_NE(con.out().find(" Watch for NaN or +/-Inf in output ?"), std::string::npos);
  }
  {
    console con("\n");   // too few columns: nines, the rest kept
    ftext<10> t("abcdefghij");
    int n = 0;
    // 12345 with 2 decimals needs 8 columns but has 4, so the first 4 become nines and the rest is
    // kept.
    real2charf1(t, n, 2, 4, 12345.f);
    EXPECT_EQ(t.str(), "9999efghij");
    EXPECT_EQ(n, 4);
    EXPECT_NE(con.out().find(" Cannot write real =                    12345.00000\n"), std::string::npos);
  }
}

TEST(Conv, Caream) {
  qeltest::resetconsole();
  struct row { float x; int m; const char* text; };
  // caream picks fixed or exponential form to fit m columns: 123.456 fits as " 123.456", 12345678
  // needs " 0.1E+08", and 3e-6 becomes " 0.3E-05".
  const row rows[] = {{0.f, 8, " 0.00000"},   {123.456f, 8, " 123.456"}, {12345678.f, 8, " 0.1E+08"},
                      {3e-6f, 8, " 0.3E-05"}, {0.5f, 8, " 0.50000"}, {-0.05f, 8, "-0.05000"},
                      {1234567.f, 8, "1234567."}};
  for (const auto& r : rows) {
    console con;
    ftext<9> t;
    caream(t, r.m, r.x);
    EXPECT_EQ(t.trim(), r.text) << r.x;
    EXPECT_EQ(con.out(), "");
  }
  for (int m : {2, 5}) {
    console con;
    ftext<9> t;
    // m 2 is refused outright. 1e7 in 5 columns is refused with a message naming carem.
    caream(t, m, m == 2 ? 1.f : 1e7f);
    EXPECT_EQ(t.str(), "X        ");
    EXPECT_NE(con.out().find(m == 2 ? " *** ERROR in caream     ***\n *** m = 2 need m > 2\n"
                                    : " *** ERROR in carem      ***\n *** m = 5 1+log10(x) > 8\n"),
              std::string::npos);
  }
  console con;
  ftext<8> t;
  // NaN is written right-justified as "NaN" in the 8 columns.
  caream(t, 8, std::nanf(""));
  EXPECT_EQ(t.str(), "     NaN");
}
