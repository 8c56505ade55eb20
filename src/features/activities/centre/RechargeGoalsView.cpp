/*
 * Lays out a small table of top-up goals under three heads: what to reach, the bonus and the
 * status. The status of a goal is either its progress as text or a claim button, depending on its
 * reward field. A tap on an open button hands the goal's aim to the caller's callback by way of
 * claimOnTap.
 */
#include "app/Services.h"
#include "engine/Label.h"
#include "features/activities/centre/PageViews.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace activities {
namespace {

using base::Json;

constexpr std::size_t kShownGoals = 2;
constexpr float kAimX = -150, kBonusX = 110, kStatusX = 340;
constexpr float kRuleTitleY = 170, kHeadY = 124, kFirstGoalY = 56, kGoalPitch = 78, kTipY = -124;

constexpr engine::LabelStyle kHead{.size = 24, .color = ui::palette::kGold, .bold = true, .maxWidth = 220};
constexpr engine::LabelStyle kCell{.size = 24, .color = ui::palette::kBody, .maxWidth = 220};

std::string text(std::string_view section, std::string_view key) { return poker::text(section, key); }

}  // namespace

void addRechargeGoalsView(ui::Node& page, const Json& record, const Claim& claim) {
  if (record.has("ruleTitle")) {
    page.add<ui::Label>({.at = {kBonusX, kRuleTitleY}, .name = "recharge.ruleTitle"}, record["ruleTitle"].asString(),
                        kHead);
  }
  page.add<ui::Label>({.at = {kAimX, kHeadY}}, text("ACTIVITY", "RECHARGE"), kHead);
  page.add<ui::Label>({.at = {kBonusX, kHeadY}}, text("ACTIVITY", "BONUS"), kHead);
  page.add<ui::Label>({.at = {kStatusX, kHeadY}}, text("ACTIVITY", "STATUS"), kHead);
  // Centred between the outer columns: (-150 + 340) / 2 = 95.
  page.add<ui::Label>({.at = {(kAimX + kStatusX) / 2, kTipY}, .name = "recharge.tip"}, text("ACTIVITY", "TYPE_8_TIP"),
                      engine::LabelStyle{.size = 20, .color = ui::palette::kMuted, .maxWidth = 640});
  const Json::Array& goals = record["details"].items();
  // Goals past the second are left out, and with fewer than two the spare rows stay blank. The
  // rows stand at 56 and -22.
  for (std::size_t goal = 0; goal < kShownGoals && goal < goals.size(); ++goal) {
    const Json& shown = goals[goal];
    const float y = kFirstGoalY - kGoalPitch * static_cast<float>(goal);
    page.add<ui::Label>({.at = {kAimX, y}, .name = "recharge.aim"}, shown["aimDesc"].asString(), kCell);
    page.add<ui::Label>({.at = {kBonusX, y}, .name = "recharge.bonus"}, shown["desc"].asString(), kCell);
    // A reward of 0 gives no button, only the progress text; any other value leads on to the claim
    // button.
    if (shown["reward"].asInt() == 0) {
      page.add<ui::Label>({.at = {kStatusX, y}, .name = "recharge.progress"}, shown["processDesc"].asString(), kCell);
      continue;
    }
    // A goal claimed in this opening keeps its button grey when the page is drawn again.
    const bool claimed = shown["claimed"].asBool();
    auto& button = page.add<ui::UIButton>({.at = {kStatusX, y}, .name = "recharge.claim"},
                                          {.normal = Res::hall_activity_type8_btn,
                                           .disable = ui::Picture(Res::hall_activity_type8_btn).gray(),
                                           .text = text("LOTTERY", claimed ? "STATUS4" : "STATUS1"),
                                           .textSize = 22});
    button.setButtonEnabled(!claimed);
    // A claimed goal gets no tap handler, besides being disabled. The aim goes out as a string,
    // whatever its type in the record.
    if (!claimed) claimOnTap(button, Json{{"aim", shown["aim"].asString()}}, claim);
  }
}

}  // namespace activities
