/*
 * Shows the amount won and takes the player through a share in steps. Once the popup is up,
 * onShowed asks whether a share earns points, and showOffer marks the offer. A tap on the button
 * makes share fetch a link from the server and hand it to the native side, which reports back to
 * onPosted. A successful post closes the popup and, if points were offered, claims them.
 */
#include "room/popups/GameSharePopup.h"

#include "app/Const.h"
#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/Umeng.h"
#include "app/UserInfo.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "app/views/GetRewardPopup.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace room {
namespace {

using base::Json;
using engine::LabelStyle;

constexpr std::string_view kShareType = "winMoneyShare";

constexpr Size kSize{997, 583};
constexpr float kAvatarSize = 74;
constexpr Vec2 kAvatarAt{-176, 20}, kAmountAt{42, 20}, kGameIconAt{-404, 198}, kCloseAt{452, 246};
constexpr Vec2 kButtonAt{0, -190}, kShareIconAt{46, 46}, kPointsIconAt{190, -188}, kPointsAt{212, -188};
constexpr LabelStyle kAmountStyle{.size = 72, .color = ui::palette::kGold, .bold = true, .maxWidth = 320};

void tip(std::string_view key) { qv().tips.showTopTip(poker::text("GAMESHARE", key)); }

// Uses no member of the popup, since it is called after hide() and its answer may come when the
// popup is gone.
void claimReward() {
  qv().web.call("Share-reward", {{"type", kShareType}}).apply([](const Json& info) {
    // Takes the points alone from the reply; any other part of a reward in it is dropped.
    const app::Reward reward{.points = app::Reward::from(info).points};
    // Nothing is added or celebrated unless the server granted points.
    if (reward.points.added <= 0) return;
    qv().player.addReward(reward);
    app::celebrate({.points = reward.points.added});
  });
}

}  // namespace

GameSharePopup::GameSharePopup(std::int64_t winMoney)
    : Panel({.name = "GameSharePopup", .size = kSize, .background = Res::gameshare_bg}), winMoney_(winMoney) {
  add<app::Avatar>({.at = kAvatarAt}, kAvatarSize).show(app::UserInfo::own());
  add<Sprite>({.at = kGameIconAt}, base::fill(Res::gameshare_game_icon, qv().consts.GID));
  add<Label>({.at = kAmountAt, .name = "share.amount"}, app::MoneyUtil::splitMoney(winMoney), kAmountStyle);
  add<ui::UIButton>({.at = kButtonAt, .name = "share.post"}, {.normal = Res::Common_blue_btn_huge,
                                                              .text = poker::text("GAMESHARE", "SHARETEXT"),
                                                              .textSize = 34,
                                                              .callback = [this] { share(); }})
      .add<Sprite>({.at = kShareIconAt}, Res::gameshare_share_icon);
  addClose(kCloseAt);
}

void GameSharePopup::onShowed() {
  qv().web.call("Share-rewardConfig", {{"type", kShareType}}).then(*this, [this](const Json& info) {
    // Without a positive number there is no offer, and a later post claims nothing.
    if (const auto points = info["addPoint"].asInt64(); points > 0) showOffer(points);
  });
}

void GameSharePopup::showOffer(std::int64_t points) {
  expectsReward_ = true;
  add<Sprite>({.at = kPointsIconAt}, Res::Common_points);
  add<Label>({.at = kPointsAt, .anchor = anchors::kLeft, .name = "share.points"}, "+" + std::to_string(points),
             LabelStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 64});
}

void GameSharePopup::share() {
  qv().umeng.report(app::KUmengWinShareClicked);
  // A tap while the link is still being fetched is counted in the statistics but sends no second
  // request.
  if (std::exchange(requesting_, true)) return;
  qv().web.call("Share-winMoneyShare", {{"winMoney", winMoney_}})
      .withSpinner(app::Spinner::blocking)
      .settled(*this, [this] { requesting_ = false; })
      .then(*this, [this](const Json& info) {
        const std::string title = poker::text("GAMESHARE", "FB_SHARE_TITLE");
        qv().native.shareFeed({.name = title, .caption = title, .link = info["url"].asString(), .message = title},
                              *this, [this](const std::string& result) { onPosted(result); });
      });
}

void GameSharePopup::onPosted(const std::string& result) {
  // Any result but success leaves the popup open, so the player may try again.
  if (result != "success") return tip("SHARE_FAILED");
  hide();
  tip("SHARE_SUCCESS");
  if (expectsReward_) claimReward();
}

}  // namespace room
