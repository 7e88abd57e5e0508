// Free-format reading: separators, quotes, slash, empty values, repeats,
// continuation over lines, refusals.
#include <gtest/gtest.h>

#include <vector>

#include "system/freeread.h"

using namespace qel;
using namespace qel::sys;

TEST(FreeRead, SeparatorsAndTypes) {
  int i = 0; float x = 0; ftext<8> t; bool l = false;
  EXPECT_EQ(freeread(" 5 ,\t2.5e1 'a b' .true.", {i, x, t, l}), rdst::ok);
  EXPECT_EQ(i, 5); EXPECT_FLOAT_EQ(x, 25.f); EXPECT_EQ(t.view(), "a b     "); EXPECT_TRUE(l);
  EXPECT_EQ(freeread("5,7", {i}), rdst::ok);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(freeread("word rest", {t}), rdst::ok);
  EXPECT_EQ(t.view(), "word    ");
  EXPECT_EQ(freeread("1.5d2 -3+2", {x, x}), rdst::ok);
  EXPECT_FLOAT_EQ(x, -300.f);
}

TEST(FreeRead, EmptyValuesSlashAndRepeats) {
  int a = 1, b = 2, c = 3;
  EXPECT_EQ(freeread("7,,9", {a, b, c}), rdst::ok);
  EXPECT_EQ(a, 7); EXPECT_EQ(b, 2); EXPECT_EQ(c, 9);
  a = 1; b = 2; c = 3;
  EXPECT_EQ(freeread(",8 /", {a, b, c}), rdst::ok);
  EXPECT_EQ(a, 1); EXPECT_EQ(b, 8); EXPECT_EQ(c, 3);
  EXPECT_EQ(freeread("3*4", {a, b, c}), rdst::ok);
  EXPECT_EQ(a + b + c, 12);
  a = 1; b = 2; c = 3;
  EXPECT_EQ(freeread("2* 6", {a, b, c}), rdst::ok);
  EXPECT_EQ(a, 1); EXPECT_EQ(b, 2); EXPECT_EQ(c, 6);
  // A repeated quoted text is the text without its quotes, blanks included.
  ftext<6> n1, n2, n3;
  EXPECT_EQ(freeread("2*'no name' 'x'", {n1, n2, n3}), rdst::ok);
  EXPECT_EQ(n1.view(), "no nam"); EXPECT_EQ(n2.view(), "no nam"); EXPECT_EQ(n3.view(), "x     ");
}

TEST(FreeRead, ContinuesOverLines) {
  std::vector<std::string> lines{"3", "4 99"};
  std::size_t k = 0;
  linesource more = [&](std::string& l) {
    if (k >= lines.size()) return rdst::eof;
    l = lines[k++];
    return rdst::ok;
  };
  int a = 0, b = 0, c = 0;
  EXPECT_EQ(freeread("1 2,", more, {a}), rdst::ok);   // rest of the line ignored
  EXPECT_EQ(freeread("1", more, {a, b, c}), rdst::ok);
  EXPECT_EQ(a, 1); EXPECT_EQ(b, 3); EXPECT_EQ(c, 4);
  EXPECT_EQ(freeread("1", more, {a, b}), rdst::eof);
  // A comma opening a line closes the value that ended the line before; after
  // a comma that ended the line before, it gives an empty value.
  lines = {",7 8", ",9"};
  k = 0;
  b = 2;
  EXPECT_EQ(freeread("5", more, {a, b, c}), rdst::ok);
  EXPECT_EQ(a, 5); EXPECT_EQ(b, 7); EXPECT_EQ(c, 8);
  k = 1;
  EXPECT_EQ(freeread("5,", more, {a, b, c}), rdst::ok);
  EXPECT_EQ(a, 5); EXPECT_EQ(b, 7); EXPECT_EQ(c, 9);
  EXPECT_EQ(freeread("", {a}), rdst::eof);
}

TEST(FreeRead, Refusals) {
  int i = 0; float x = 0;
  const char* bad_reals[] = {"nan", "inf", "-Infinity", "1e39", "abc", ".", "1.5e", "1..2"};
  for (auto s : bad_reals) EXPECT_EQ(freeread(s, {x}), rdst::err) << s;
  const char* bad_ints[] = {"5.5", "2147483648", "x", "'5'"};
  for (auto s : bad_ints) EXPECT_EQ(freeread(s, {i}), rdst::err) << s;
  EXPECT_EQ(freeread("-2147483648", {i}), rdst::ok);
  EXPECT_EQ(i, -2147483647 - 1);
}
