/*
 * Builds winner rows from JSON in a list on the running scene and reads them back by node name.
 * The options give the layout and three callbacks; two of these record their arguments in local
 * vectors, so the test can check which rows got a prize or a claim. Two winners are enough, as one
 * has a claim and the other has none.
 */
#include "app/SignedIn.h"
#include "app/views/Avatar.h"
#include "app/views/WinnersTable.h"
#include "ui/UIListView.h"

namespace app {
namespace {

using base::Json;

class WinnersTableTest : public SignedIn {};

TEST_F(WinnersTableTest, NumbersTheRowsAndMovesTheNumberAsideForAClaim) {
  // The callbacks hold these by reference, so they must be declared before the options and outlive
  // the building of the rows.
  std::vector<std::string> claimed, prizes;
  const WinnersTableOptions options{
      .row = {600, 60},
      .rowName = "test.row",
      .position = {.at = {20, 0}, .name = "test.position"},
      .name = {.at = {200, 10}, .name = "test.name"},
      .uid = {.at = {200, -10}, .name = "test.uid"},
      .number = {.at = {500, 0}, .name = "test.number"},
      .numberBesideClaim = {420, 0},
      .avatarX = 120,
      .avatarDiameter = 40,
      .fit = [](std::string_view name) { return std::string(name.substr(0, 3)); },
      .addPrize =
          [&prizes](ui::Node&, ui::Node&, const Json& winner, int position) {
            // Joins the winner's own ranking to the position passed in, which counts from 1, so
            // the first row gives 1@1.
            prizes.push_back(winner["ranking"].asString() + "@" + std::to_string(position));
          },
      .claims = [](const Json& winner) { return winner["reward"].asInt() == 0; },
      .addClaim = [&claimed](ui::Node&, const Json& winner) { claimed.push_back(winner["id"].asString()); },
  };
  // A reward of 0 makes the first winner claimable, and 3 leaves the second without a claim.
  const Json winners = Json::decode(R"([
    {"id": 7, "ranking": 1, "uid": 11, "name": "Somchai", "luckyNumber": "123456", "reward": 0},
    {"id": 8, "ranking": 2, "uid": 12, "name": "Mali", "luckyNumber": "654321", "reward": 3}])");
  auto& list = qv().director.runningScene()->add<ui::UIListView>({.at = {640, 360}}, ui::Size{600, 300});
  addWinnerRows(list, winners.items(), options);

  ASSERT_EQ(player.all("test.row").size(), 2u);
  std::vector<std::string> positions, names, uids, numbers;
  for (engine::Node* shown : player.all("test.position")) positions.push_back(shown->shownText());
  for (engine::Node* shown : player.all("test.name")) names.push_back(shown->shownText());
  for (engine::Node* shown : player.all("test.uid")) uids.push_back(shown->shownText());
  EXPECT_THAT(positions, testing::ElementsAre("1", "2"));
  EXPECT_THAT(names, testing::ElementsAre("Som", "Mal"));
  EXPECT_THAT(uids, testing::ElementsAre("UID:11", "UID:12"));
  EXPECT_THAT(prizes, testing::ElementsAre("1@1", "2@2"));
  EXPECT_THAT(claimed, testing::ElementsAre("7"));
  const auto numberAt = player.all("test.number");
  // Stops the test here if a number is missing, because the lines below index both nodes.
  ASSERT_EQ(numberAt.size(), 2u);
  EXPECT_EQ(numberAt[0]->shownText(), "123456");
  // The row with a claim uses numberBesideClaim, x 420, and the other keeps the normal x of 500.
  EXPECT_FLOAT_EQ(numberAt[0]->position().x, 420);
  EXPECT_FLOAT_EQ(numberAt[1]->position().x, 500);
}

}  // namespace
}  // namespace app
