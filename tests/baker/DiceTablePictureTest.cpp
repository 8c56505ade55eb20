/*
 * Compares the numbers from which the dice tables are painted with the areas that the rules
 * define, so picture and game cannot drift apart. It reads the values section of the dice
 * catalogue and checks one list of rows for each variant, in the order in which the rules give
 * their areas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Json.h"
#include "rules/DiceAreas.h"

namespace {

using rules::dice::Area;
using rules::dice::Variant;

base::Json catalogueValues() {
  std::ifstream file(std::filesystem::path(PROJECT_FOLDER) / "assets/catalogue/dice.json", std::ios::binary);
  return base::Json::decode(std::string(std::istreambuf_iterator<char>(file), {}))["values"];
}

// The felts paint each area where its hit box lies, with the faces it names and the odds the server pays.
void expectPainted(const base::Json& painted, Variant variant, int oddsAt) {
  const auto areas = rules::dice::areasOf(variant);
  // Stops before rows are indexed past the end; the return leaves only this helper, so the other
  // variant is still checked.
  ASSERT_EQ(painted.size(), areas.size());
  for (std::size_t n = 0; n < areas.size(); ++n) {
    const Area& area = areas[n];
    const base::Json& row = painted[n];
    EXPECT_EQ(row[0].asInt(), area.dx) << area.name;
    EXPECT_EQ(row[1].asInt(), area.dy) << area.name;
    EXPECT_EQ(row[2].asInt(), area.width) << area.name;
    EXPECT_EQ(row[3].asInt(), area.height) << area.name;
    EXPECT_EQ(row[oddsAt].asInt(), area.net) << area.name;
    // Areas without faces skip the fifth column, whatever it holds.
    if (area.faceCount > 0) {
      ASSERT_EQ(row[4].size(), static_cast<std::size_t>(area.faceCount)) << area.name;
      for (int face = 0; face < area.faceCount; ++face) EXPECT_EQ(row[4][face].asInt(), area.faces[face]) << area.name;
    }
  }
}

TEST(DiceTablePicture, PaintsEveryAreaAtItsHitBoxWithItsFacesAndOdds) {
  const base::Json values = catalogueValues();
  // The odds stand in column 6 here and in column 5 for the other variant.
  expectPainted(values["hilo"], Variant::HiLo, 6);
  expectPainted(values["crabs"], Variant::FishPrawnCrab, 5);
}

}  // namespace
