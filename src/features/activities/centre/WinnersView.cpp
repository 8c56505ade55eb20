/*
 * Shows the winners as a list under fixed column heads. The shared winners' table builds the rows,
 * and this code gives it the layout and the functions that add the stripe, the prize and the
 * player's claim button. Those pictures come from the server and may arrive after the page is
 * drawn, so the functions hold their own copies of the record and the claim, and name a row's node
 * as the owner of each load.
 */
#include "app/Const.h"
#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "app/views/WinnersTable.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/activities/centre/PageViews.h"
#include "features/activities/centre/ServerPicture.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace activities {
namespace {

using base::Json;
using ui::Vec2;

enum WinnerReward { kUnclaimed = 0, kNoPrize = 1, kPending = 2, kTaken = 3 };

constexpr float kHeadY = 150;
constexpr Vec2 kListAt{103, -60};
constexpr ui::Size kList{740, 370}, kRow{740, 100};
// Along a row, from its left end; the headers stand over them.
constexpr float kListLeft = kListAt.x - kList.width / 2;
constexpr float kPositionX = 40, kPrizeX = 150, kAvatarX = 270, kNameX = 325, kLuckyX = 620;
// On the player's own row the number moves up by 20 and the button down by 24, so that both fit
// one column of a row 100 high.
constexpr float kAvatar = 76, kOwnNumberRise = 20, kOwnButtonDrop = 24;

constexpr engine::LabelStyle kHead{.size = 22, .color = ui::palette::kGold, .bold = true, .maxWidth = 170};
constexpr engine::LabelStyle kName{.size = 28, .color = ui::palette::kBody, .maxWidth = 230};
constexpr engine::LabelStyle kUid{.size = 20, .color = ui::palette::kMuted, .maxWidth = 230};
constexpr engine::LabelStyle kNumber{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 150};

std::string text(std::string_view section, std::string_view key) { return poker::text(section, key); }

std::string stateText(const Json& reward) {
  // A reward that is no number becomes -1 and takes the default label, as kUnclaimed does.
  switch (reward.toInt().value_or(-1)) {
    case kNoPrize:
      return text("LOTTERY", "STATUS2");
    case kPending:
      return text("LOTTERY", "STATUS3");
    case kTaken:
      return text("LOTTERY", "STATUS4");
    default:
      return text("LOTTERY", "STATUS1");
  }
}

std::string fitted(std::string_view name) {
  return app::NameUtil::getNewSplitName(name, app::Const::NAME_SPLIT_LENGTH_IN_FRIEND, 28);
}

void addClaimButton(ui::Node& line, ui::Picture picture, const Json& result, const Claim& claim) {
  auto& button = line.add<ui::UIButton>(
      {.at = {kLuckyX, -kOwnButtonDrop}, .name = "winners.claim"},
      {.normal = picture, .disable = picture.gray(), .text = stateText(result["reward"]), .textSize = 22});
  // Only an actual 0 opens the button: a missing reward is an empty optional, which equals no
  // number.
  const bool open = result["reward"].toInt() == kUnclaimed;
  button.setButtonEnabled(open);
  if (open) claimOnTap(button, Json{{"id", result["id"]}, {"ranking", result["ranking"]}}, claim);
}

app::WinnersTableOptions rows(const Json& record, const Claim& claim) {
  const auto own = [](const Json& result) { return result["uid"].asInt() == qv().player.getUid(); };
  return {
      .row = kRow,
      .rowName = "winners.row",
      .position = {.at = {kPositionX, 0}, .style = kNumber, .name = "winners.position"},
      .name = {.at = {kNameX, 16}, .style = kName, .anchor = ui::anchors::kLeft, .name = "winners.name"},
      .uid = {.at = {kNameX, -20}, .style = kUid, .anchor = ui::anchors::kLeft, .name = "winners.uid"},
      .number = {.at = {kLuckyX, 0}, .style = kNumber, .name = "winners.number"},
      .numberBesideClaim = {kLuckyX, kOwnNumberRise},
      .avatarX = kAvatarX,
      .avatarDiameter = kAvatar,
      .avatarName = "winners.avatar",
      .fit = fitted,
      .fitsUid = true,
      .showAvatar = [](app::Avatar& avatar,
                       const Json& result) { avatar.show(result, app::Avatar::IconRule::socialIfLid1); },
      .addPrize =
          [record](ui::Node& row, ui::Node& line, const Json& result, int position) {
            if (position % 2 == 1) {
              loadServerPicture(row, record["details"]["barImg"], [&row](ui::Picture stripe) {
                // The stripe may arrive after the rest of the row is built, so z -1 puts it
                // behind.
                row.add<ui::Sprite>({.at = row.center(), .z = -1}, stripe).setSize(kRow);
              });
            }
            // Prizes are keyed by the ranking as text, so ranking 2 reads the entry "2".
            const Json& prize = record["details"]["reward"][result["ranking"].asString()];
            loadServerPicture(line, prize["img"], [&line](ui::Picture picture) {
              line.add<ui::Sprite>({.at = {kPrizeX, 0}, .name = "winners.prize"}, picture);
            });
            line.add<ui::Sprite>({.at = {kAvatarX, 0}}, Res::hall_activity_item_header_bg);
          },
      .claims = own,
      .addClaim =
          [record, claim](ui::Node& line, const Json& result) {
            // The button is made only once its picture has loaded, so an empty path or a failed
            // load leaves the row without one. The result is captured by value, as the callback
            // can run after this function has returned.
            loadServerPicture(line, record["button"], [&line, result, claim](ui::Picture picture) {
              addClaimButton(line, picture, result, claim);
            });
          },
  };
}

}  // namespace

void addWinnersView(ui::Node& page, const Json& record, const Claim& claim) {
  // Heads are placed on the page, so the list's left end, -267, is added to each x: the first
  // stands at -227. Names are left-aligned in their rows, so the head over them is moved 60 to the
  // right.
  const std::pair<float, const char*> heads[] = {
      {kPositionX, "NUMBER"}, {kPrizeX, "REWARD"}, {kNameX + 60, "WIN_THE_PRIZE"}, {kLuckyX, "LUCKY_CODE"}};
  for (const auto& [x, key] : heads) page.add<ui::Label>({.at = {kListLeft + x, kHeadY}}, text("ACTIVITY", key), kHead);
  const Json::Array& results = record["details"]["results"].items();
  // Without results the heads stay and no list is made.
  if (results.empty()) return;
  auto& list = page.add<ui::UIListView>({.at = kListAt, .name = "winners.list"}, kList);
  app::addWinnerRows(list, results, rows(record, claim));
}

}  // namespace activities
