/*
 * Lets the player type a gift code and exchange it, and offers help and a link beside it. The
 * exchange button sends the trimmed code; a refusal becomes a tip chosen by its number, and a
 * reward goes into the balances before it is celebrated. The help texts are fetched when first
 * asked for and kept in the page for later taps.
 */
#include "features/activities/centre/GiftCodePage.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/Services.h"
#include "app/Util.h"
#include "app/player/PlayerManager.h"
#include "app/views/GetRewardPopup.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/EditBox.h"
#include "ui/HelpBubble.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace activities {
namespace {

using base::Json;
using ui::Vec2;

constexpr Vec2 kBackgroundAt{103, -36}, kFieldAt{20, -20}, kExchangeAt{290, -20}, kHelpAt{445, 170};
constexpr Vec2 kFansAt{103, -160}, kCaptionAt{103, 120};
constexpr ui::Size kField{300, 64};
constexpr float kFieldInset = 16;  // between the frame and the text
// Where the spinner of a request turns: over the page, right of the screen's centre.
constexpr Vec2 kSpinnerAt{130, 0};

enum Refusal { kUsedByYou = 2, kUsedUp = 3, kNoSuchCode = 4, kExpired = 7 };

std::string text(std::string_view key) { return poker::text("ACTIVITY", key); }

std::string refusalText(int ret, const Json&) {
  // Numbers outside the four known ones share one general text.
  switch (ret) {
    case kUsedByYou:
      return text("CODELIMITED1");
    case kUsedUp:
      return text("CODELIMITED2");
    case kNoSuchCode:
      return text("CODEERRORTIPS");
    case kExpired:
      return text("CODELIMITED3");
    default:
      return text("CODEFAIL");
  }
}

void grant(const Json& info) {
  // An answer without data changes no balance and celebrates nothing.
  if (info.isNull()) return;
  const app::Reward reward = app::Reward::from(info);
  qv().player.storeReward(reward);
  qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
  app::celebrate({.money = reward.money.added, .points = reward.points.added, .gold = reward.gold.added});
}

}  // namespace

// The field stands left of the frame's centre, at 20 - (150 - 16) = -114, so that its text begins
// 16 inside the frame. `imageOffset` moves the frame picture back by the same 134, to 20, and the
// text gets 300 - 2 x 16 = 268 of width.
GiftCodePage::GiftCodePage(app::TimeoutFlag timeouts)
    : timeouts_(std::move(timeouts)),
      code_(add<ui::EditBox>({.at = kFieldAt - Vec2{kField.width / 2 - kFieldInset, 0}, .name = "giftCode.field"},
                             ui::EditBox::Options{.fontSize = 24,
                                                  .size = {kField.width - 2 * kFieldInset, kField.height},
                                                  .placeHolder = text("CODETIPS"),
                                                  .maxLength = kCodeLength,
                                                  .image = Res::hall_activity_exchange_edit,
                                                  .imageOffset = {kField.width / 2 - kFieldInset, 0}})) {
  // The edit box was added in the initialiser list, before this picture; the `z` of -1 keeps the
  // background behind it.
  add<ui::Sprite>({.at = kBackgroundAt, .z = -1}, Res::hall_activity_exchange_bg);
  add<ui::Label>(
      {.at = kCaptionAt, .name = "giftCode.caption"}, text("EXCHANGE"),
      engine::LabelStyle{.size = 34, .color = ui::palette::kGold, .bold = true, .outline = engine::TextOutline{}});
  add<ui::UIButton>({.at = kExchangeAt, .name = "giftCode.exchange"},
                    {.normal = Res::hall_activity_exchange_btn, .callback = [this] { redeem(); }});
  add<ui::UIButton>({.at = kHelpAt, .name = "giftCode.help"},
                    {.normal = Res::hall_activity_help, .callback = [this] { showHelp(); }});
  add<ui::UIButton>({.at = kFansAt, .name = "giftCode.fans"}, {.normal = Res::hall_activity_fans_btn, .callback = [] {
                                                                 qv().player.uploadClickEvent("giftcodeToFbIndex",
                                                                                              Json::object());
                                                                 app::Util::openLink(qv().consts.fbIndex);
                                                               }});
}

void GiftCodePage::redeem() {
  // Blanks around the code are cut, so " AB12 " is sent as "AB12", and a field of blanks alone
  // gets the tip and no request.
  const std::string code(base::trim(code_.getText()));
  if (code.empty()) return qv().tips.showTopTip(text("CODENULLTIPS"));
  qv().web.call("Activity-giftcodeReward", {{"code", code}})
      .withSpinner(app::Spinner::blocking, kSpinnerAt)
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .withRefusalTip(refusalText)
      .apply(grant);
}

void GiftCodePage::showHelp() {
  // One text is enough to count as loaded; if both came empty, the next tap asks the server again.
  if (!helpTitle_.empty() || !helpText_.empty()) return ui::showHelp(helpTitle_, helpText_);
  qv().web.call("Activity-giftcodeConfig")
      .withSpinner(app::Spinner::blocking, kSpinnerAt)
      .then(*this, [this](const Json& info) {
        helpTitle_ = info["ruleTitle"].asString();
        helpText_ = info["ruleContent"].asString();
        ui::showHelp(helpTitle_, helpText_);
      });
}

}  // namespace activities
