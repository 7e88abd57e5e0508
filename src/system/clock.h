// Clock, user and host texts of the platform. With SOURCE_DATE_EPOCH set in
// the environment, the clock reads that time (UTC) so runs are reproducible.
#pragma once
#include <string>

namespace qel::sys {

struct datetime {
  int year, month, day, hour, minute, second;
};

datetime now();
// The fixed user and host texts of this build.
std::string username();
std::string hostname();

}  // namespace qel::sys
