/*
 * Builds two help panels from the server's records, each placed relative to the centre of the
 * screen. One shows a page's rule title and scrolling text, the other a short table of ranks and
 * rewards above a rule text. Both lay out everything in their constructors and keep no record
 * afterwards.
 */
#include "features/activities/centre/ActivityHelp.h"

#include "app/Services.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "features/activities/centre/ActivityList.h"
#include "ui/Palette.h"
#include "ui/ScrollText.h"
#include "ui/UIButton.h"

namespace activities {
namespace {

using base::Json;
using ui::Vec2;

constexpr ui::Size kRule{731, 445}, kRuleText{640, 342};
constexpr Vec2 kRuleAt{102, -40}, kRuleTitleAt{0, 180}, kRuleTextAt{0, 150};

constexpr ui::Size kRanking{746, 416}, kRankingText{660, 80};
constexpr Vec2 kRankingAt{103, -72}, kHeadingAt{0, 168};
// Rows run down from 76 in steps of 40, so the fifth is at -84. A sixth would fall on -124, where
// the rule text sits, so kBands cannot grow without moving that text.
constexpr float kHeadsY = 118, kFirstRowY = 76, kRowPitch = 40, kRankX = -220, kRewardX = 90, kRuleY = -124;
constexpr float kRankingTextWrap = 580;
constexpr std::size_t kBands = 5;

constexpr engine::LabelStyle kTitleStyle{.size = 32, .color = ui::palette::kGold, .bold = true, .maxWidth = 560};
constexpr engine::LabelStyle kHeadStyle{.size = 24, .color = ui::palette::kGold, .bold = true, .maxWidth = 300};
constexpr engine::LabelStyle kCellStyle{.size = 22, .color = ui::palette::kBody, .maxWidth = 400};

// Panels are placed in screen coordinates, while the constants here count from the centre.
Vec2 onScreen(Vec2 fromCentre) { return engine::screen().size.center() + fromCentre; }

std::string text(std::string_view key) { return poker::text("ACTIVITY", key); }

}  // namespace

RulePanel::RulePanel(const Json& record, ui::Picture background)
    : Panel({.name = "RulePanel",
             .size = kRule,
             .background = background ? ui::Picture() : ui::Picture(Res::hall_activity_rule_popup_bg),
             .at = onScreen(kRuleAt),
             .modal = false}) {
  // A given background is added as a sprite and stretched to the panel's size, whatever its own;
  // the panel's built-in background is left empty in that case, so the two are not drawn over each
  // other.
  if (background) add<ui::Sprite>({.name = "rule.background"}, background).setSize(kRule);
  const int type = record["type"].asInt();
  const bool ownClose = type == kLuckyDrawDay || type == kLuckySummary;
  addClose({kRule.width / 2 - 36, kRule.height / 2 - 36},
           ownClose ? Res::hall_activity_close_1 : Res::hall_activity_rule_popup_close);
  add<ui::Label>({.at = kRuleTitleAt, .name = "rule.title"}, record["ruleTitle"].asString(), kTitleStyle);
  // The text hangs from its top edge: from 150 down by 342 it ends at -192, inside the panel's
  // lower edge at -222.5.
  add<ui::ScrollText>({.at = kRuleTextAt, .anchor = ui::anchors::kTop, .name = "rule.text"}, kRuleText,
                      record["ruleContent"].asString(),
                      engine::LabelStyle{.size = 24, .color = ui::palette::kBody, .wrapWidth = kRuleText.width});
}

// The ends are compared as numbers but shown as the server wrote them. Ends that are not numbers
// are joined even when they are alike: "a" and "a" give "a-a".
std::optional<std::string> RankingPanel::rankOf(const Json& band) {
  const Json& ends = band["ranking"];
  if (ends.size() < 2 || ends[0].isNull() || ends[1].isNull()) return std::nullopt;
  const std::string from = ends[0].asString(), to = ends[1].asString();
  if (ends[0].toDouble() && ends[0].toDouble() == ends[1].toDouble()) return from;
  return from + "-" + to;
}

RankingPanel::RankingPanel(Vec2 offset, const Json& details, std::string ruleContent)
    : Panel({.name = "RankingPanel",
             .size = kRanking,
             .background = Res::hall_activity_rule_popup_bg,
             .at = onScreen(kRankingAt + offset),
             .modal = false}) {
  add<ui::Label>({.at = kHeadingAt, .name = "ranking.heading"}, text("REWARD_DETAIL"), kTitleStyle);
  add<ui::Label>({.at = {kRankX, kHeadsY}}, text("RANK"), kHeadStyle);
  add<ui::Label>({.at = {kRewardX, kHeadsY}}, text("REWARD"), kHeadStyle);
  const Json::Array& bands = details["rewardList"].items();
  for (std::size_t row = 0; row < kBands && row < bands.size(); ++row) {
    const float y = kFirstRowY - kRowPitch * static_cast<float>(row);
    // A band without a readable rank keeps its row and still shows its reward.
    if (const auto rank = rankOf(bands[row]))
      add<ui::Label>({.at = {kRankX, y}, .name = "ranking.rank"}, *rank, kCellStyle);
    add<ui::Label>({.at = {kRewardX, y}, .name = "ranking.reward"}, bands[row]["desc"].asString(), kCellStyle);
  }
  add<ui::ScrollText>({.at = {0, kRuleY}, .name = "ranking.rule"}, kRankingText, std::move(ruleContent),
                      engine::LabelStyle{.size = 20, .color = ui::palette::kMuted, .wrapWidth = kRankingTextWrap});
}

}  // namespace activities
