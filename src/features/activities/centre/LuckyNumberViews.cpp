/*
 * Fills the pages of the lucky-number activities from the record's details. The type picks the
 * path: the summary type gets three large values and nothing else, while the others first get
 * their own captions, banners or values, then the player's numbers and the prize table. The
 * opening day, its banner and the bottom text are measured once built, then scaled and centred on
 * the table's middle column. The day and the banner are fitted together afterwards, since the
 * height of one decides the place of the other.
 */
#include "app/Services.h"
#include "engine/Label.h"
#include "features/activities/centre/ActivityList.h"
#include "features/activities/centre/PageViews.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/RichLabel.h"
#include "ui/ScrollText.h"

namespace activities {
namespace {

using base::Json;
using ui::Vec2;

constexpr std::size_t kPrizeRows = 4;
// The table's three columns, its first row and the distance between rows.
constexpr float kRankX = 70, kPrizeX = 220, kNumberX = 360, kHeadY = 120, kFirstRowY = 76, kRowPitch = 42;
constexpr float kTableAxis = kPrizeX;
constexpr Vec2 kNumbersAt{-150, 66}, kNumbersCaptionAt{-160, 112}, kNumbersNoteAt{-160, 86};
constexpr ui::Size kNumbers{200, 70}, kWideNumbers{240, 90};
constexpr Vec2 kFirstNumberAt{-220, -92}, kPayNumAt{-90, -92};
constexpr float kOpenDayY = 182, kBannerY = 162, kBottomY = -116;
// Between the rows beside the rule button and the button.
constexpr float kRuleButtonGap = 8;
// Between the opening day and the banner, and the lowest that the two reach: clear of the column heads' tops.
constexpr float kStackGap = 4, kStackFloorY = kHeadY + 18;
constexpr Vec2 kWideBannerAt{-264, 176};
constexpr float kWideBannerWidth = 740;  // the page's width
constexpr float kSummaryX = -50, kSummaryTopY = 70, kSummaryPitch = 66;

constexpr ui::Color kAccent = ui::palette::kGold;
constexpr engine::LabelStyle kCell{.size = 22, .color = ui::palette::kBody, .maxWidth = 150};
constexpr engine::LabelStyle kHead{.size = 22, .color = ui::palette::kGold, .bold = true, .maxWidth = 150};
constexpr engine::LabelStyle kValue{.size = 30, .color = kAccent, .bold = true, .maxWidth = 130};

std::string text(std::string_view key) { return poker::text("ACTIVITY", key); }

// "12, 345, ": every number followed by a comma.
std::string numbersOf(const Json& numbers) {
  std::string shown;
  for (const Json& number : numbers.items()) shown += number.asString() + ", ";
  return shown;
}

void addNumbers(ui::Node& page, const Json& details, ui::Size size) {
  // The box is anchored at its top, so the taller size grows downwards and leaves the caption
  // above it alone.
  page.add<ui::ScrollText>({.at = kNumbersAt, .anchor = ui::anchors::kTop, .name = "activity.myNumbers"}, size,
                           numbersOf(details["myLuckNumber"]),
                           engine::LabelStyle{.size = 22, .color = ui::palette::kBody, .wrapWidth = size.width});
}

// Rows appear only when rewardList has exactly four entries; three or five leave them all out. The
// heads normally go with the rows, but the banner type shows them even without.
void addTable(ui::Node& page, const Json& details, int type) {
  const Json::Array& rows = details["rewardList"].items();
  const bool drawn = rows.size() == kPrizeRows;
  if (drawn || type == kLuckyBanner) {
    page.add<ui::Label>({.at = {kPrizeX, kHeadY}, .name = "activity.columnHead"}, text("PAYREWARD"), kHead);
    page.add<ui::Label>({.at = {kNumberX, kHeadY}, .name = "activity.columnHead"},
                        text(type == kLuckyDraw ? "LUCKY_CODE" : "TYPE_5_NUM"), kHead);
  }
  if (!drawn) return;
  // The banner type keeps its number in another field, and its first row gets no accent.
  const char* numberField = type == kLuckyBanner ? "num" : "luckNumber";
  for (std::size_t row = 0; row < kPrizeRows; ++row) {
    const float y = kFirstRowY - kRowPitch * static_cast<float>(row);
    engine::LabelStyle style = kCell;
    if (row == 0 && type != kLuckyBanner) style.color = kAccent;
    page.add<ui::Label>({.at = {kRankX, y}, .name = "activity.prizeRank"}, rows[row]["rankingDesc"].asString(), style);
    page.add<ui::Label>({.at = {kPrizeX, y}, .name = "activity.prize"}, rows[row]["desc"].asString(), style);
    page.add<ui::Label>({.at = {kNumberX, y}, .name = "activity.prizeNumber"}, rows[row][numberField].asString(),
                        style);
  }
}

// Shrunk, when it is wider than `room`, so that it stays as wide on each side of the table's axis.
ui::RichLabel* addCentredRichText(ui::Node& page, const Json& markup, float top, float fontSize, float rowWidth,
                                  float room, std::string_view name) {
  // Empty markup makes no label, so callers must expect a null pointer, as stackDayAndBanner does.
  if (markup.asString().empty()) return nullptr;
  auto& label = page.add<ui::RichLabel>({.name = name}, ui::RichLabel::Options{
                                                            .str = markup.asString(),
                                                            .fontSize = fontSize,
                                                            .rowWidth = rowWidth,
                                                        });
  // The width from widestRow is the one before scaling. In a room of 240, a row of 300 scales by
  // 0.8 to 240, so x is 220 - 120 = 100; a row of 200 keeps scale 1 and starts at 120.
  label.setScale(std::min(1.0f, room / label.widestRow()));
  label.setPosition({kTableAxis - label.widestRow() * label.scaleX() / 2, top});
  return &label;
}

// The opening day over the banner, both above the column heads: a day that wraps pushes the banner down, and when
// the two would reach the heads they shrink together.
void stackDayAndBanner(ui::RichLabel* day, ui::RichLabel* banner) {
  const auto heightOf = [](const ui::RichLabel* label) {
    return label == nullptr ? 0.0f : label->fullHeight() * label->scaleY();
  };
  const float gap = day != nullptr && banner != nullptr ? kStackGap : 0;
  float shrink = 1;
  // The two share 182 - 4 - 138 = 40. A day 20 high over a banner 30 high gives 40 / 50 = 0.8, so
  // they become 16 and 24, and the banner's foot lands on 138.
  if (day != nullptr) shrink = std::min(shrink, (kOpenDayY - gap - kStackFloorY) / (heightOf(day) + heightOf(banner)));
  // Under a short day the banner still starts no higher than 162, only 24 above the floor, so it
  // has a limit of its own. With a day of 10 and a banner of 28 the first quotient is above 1, but
  // this one is about 0.86.
  if (banner != nullptr) shrink = std::min(shrink, (kBannerY - kStackFloorY) / heightOf(banner));
  for (ui::RichLabel* label : {day, banner}) {
    if (label == nullptr || shrink == 1) continue;
    label->setScale(label->scaleX() * shrink);
    // A new scale changes the width, so x is worked out again to keep the label centred on the
    // axis.
    label->setX(kTableAxis - label->widestRow() * label->scaleX() / 2);
  }
  // Must follow the scaling, as heightOf reads the current scale. A day 28 high over a banner 14
  // high shrinks to about 26.7, which puts the banner at about 151.3 instead of 162.
  if (day != nullptr && banner != nullptr) banner->setY(std::min(kBannerY, kOpenDayY - heightOf(day) - gap));
}

void addSummary(ui::Node& page, const Json& details) {
  const char* fields[] = {"myLuckNumber", "luckNumber", "payNum"};
  float y = kSummaryTopY;
  for (const char* field : fields) {
    page.add<ui::Label>({.at = {kSummaryX, y}, .anchor = ui::anchors::kLeft, .name = "activity.summary"},
                        details[field].asString(), kValue);
    y -= kSummaryPitch;
  }
}

}  // namespace

void addLuckyNumberView(ui::Node& page, const Json& record, float ruleButtonLeft) {
  const Json& details = record["details"];
  const int type = record["type"].asInt();
  // Leaves early, as the summary shows neither the scrolling numbers nor the table that the code
  // after the switch adds.
  if (type == kLuckySummary) return addSummary(page, details);
  switch (type) {
    case kLuckyDraw:
      page.add<ui::Label>({.at = kFirstNumberAt, .name = "activity.firstNumber"},
                          details["firstLuckyNumber"].asString(), kValue);
      page.add<ui::Label>({.at = kPayNumAt, .name = "activity.payNum"}, details["payNum"].asString(), kValue);
      break;
    case kLuckyDrawDay: {
      page.add<ui::Label>({.at = kNumbersCaptionAt}, text("MY_WIN_CODE"), kHead);
      page.add<ui::Label>({.at = kNumbersNoteAt}, text("MY_WIN_CODE_MAX"),
                          engine::LabelStyle{.size = 14, .color = ui::palette::kMuted, .maxWidth = 200});
      // The date and the banner stand beside the rule button, the bottom text far below it.
      const float beside = 2 * (ruleButtonLeft - kRuleButtonGap - kTableAxis);
      // The room is centred on the axis and ends 8 short of the button: with the button's left
      // edge at 400 it is 2 * (400 - 8 - 220) = 344, from 48 to 392.
      stackDayAndBanner(addCentredRichText(page, details["openday"], kOpenDayY, 12, 400, beside, "activity.openDay"),
                        addCentredRichText(page, details["bannerText"], kBannerY, 18, 600, beside, "activity.banner"));
      addCentredRichText(page, details["bottomText"], kBottomY, 18, 600, 600, "activity.bottom");
      break;
    }
    case kLuckyBanner:
      page.add<ui::Label>({.at = kNumbersCaptionAt}, text("TYPE_10_MY_CODE"), kHead);
      page.add<ui::RichLabel>(
          {.at = kWideBannerAt, .name = "activity.banner"},
          ui::RichLabel::Options{
              .str = details["bannerText"].asString(), .fontSize = 16, .rowWidth = kWideBannerWidth, .rowSpace = 0});
      break;
    default:
      break;
  }
  // A type that no case names still gets the numbers and the table.
  addNumbers(page, details, type == kLuckyBanner ? kWideNumbers : kNumbers);
  addTable(page, details, type);
}

}  // namespace activities
