// The plot file: settings file and dialogue, prologs, page breaks, trailer.
#include <gtest/gtest.h>

#include "pstest.h"

namespace qeltest {
namespace {

using psfile = psfixture;

TEST_F(psfile, DefaultOpenAndCloseWritesTypeTwoFileAndCreatesSettings) {
  std::string con = open("\n");
  std::printf("%s", con.c_str());
  EXPECT_NE(con.find(" (vendra) Use default settings ?\n"), std::string::npos);
  EXPECT_NE(con.find(" kalvo7_ini.txt updated or created\n"), std::string::npos);
  std::string con2 = close();
  std::printf("%s", con2.c_str());
  EXPECT_EQ(file(),
            "%!\n"
            "% Initialize coordinate system and scales\n"
            "%%Pages: (atend)\n"
            "%%BoundingBox: 0 0 595 842\n"
            " 0.000  0.000  0.000 setrgbcolor\n"
            "% Ready to go\n"
            "%%Page:   1   1\n"
            "showpage\n"
            "%%End Page\n"
            "%%Trailer\n"
            "%%Pages:   1\n"
            "%%EOF\n");
  EXPECT_EQ(file("kalvo7_ini.txt"), "  F   1 P    2\n              \n");
  EXPECT_EQ(checkps(), "");
}

}  // namespace
}  // namespace qeltest
