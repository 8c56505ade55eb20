#pragma once

#include "support/app/Journey.h"

namespace support {

// A journey that looks at its screens. Write it as TEST_P and follow the suite with TOUR_EVERY_MARKET(Suite).
//
// As a test it runs once, in English, and draws each shot. With PARLOR_TOUR set to a folder it runs in each market at
// 16:9 and 2:1 (instances en, th_wide, ...) and writes <folder>/<market>/<shot>[_wide].png.
class Tour : public Journey, public testing::WithParamInterface<WorldOptions> {
 public:
  static std::vector<WorldOptions> variants();
  // For a game that only one market offers.
  static std::vector<WorldOptions> variantsOf(const char* market);
  static std::string variantName(const testing::TestParamInfo<WorldOptions>& variant);

 protected:
  Tour() : Journey(GetParam()) {}

  void shoot(std::string_view name);
};

inline void PrintTo(const WorldOptions& options, std::ostream* out) { *out << options.market; }

}  // namespace support

#define TOUR_EVERY_MARKET(Suite) \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(support::Tour::variants()), support::Tour::variantName)
#define TOUR_ONE_MARKET(Suite, market) \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(support::Tour::variantsOf(market)), support::Tour::variantName)
