/*
 * Keeps the chosen lines and bet step and redraws the fields that depend on them. setBetChips only
 * stores the steps; initBetNumber then chooses one, and until both have happened getBetNum gives
 * nothing and the total stays as it was. Changes of lines or step end in updateBetTotalNumber,
 * which works out the total and reports changed lines to the owner.
 */
#include "games/slot/BetChipBar.h"
#include "engine/Sprite.h"

#include "app/MoneyUtil.h"
#include "base/Json.h"
#include "base/Saturating.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "games/slot/SlotRes.h"
#include "room/slots/SlotDigits.h"

namespace slot {
namespace {

// The four fields' centres from the bar's centre.
constexpr float kFieldX[] = {-336, -112, 112, 336};
constexpr float kCaptionY = 28, kNumberY = -10;
constexpr float kDigitScale = 0.5f, kGap = 2;

std::string grouped(std::int64_t amount) { return app::MoneyUtil::splitMoneyForThree({amount, false}); }

// A part of the text that is not a whole number makes the whole text invalid.
std::optional<std::int64_t> amountOf(std::string_view part) {
  const auto amount = base::Json(std::string(part)).toInt64();
  // The digit test refuses signs, points and spaces, such as "-5" or "1.5", whatever the number
  // parser makes of them.
  if (!amount || part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return amount;
}

}  // namespace

ui::NumberImage::Glyphs slotGlyphs(std::string_view pattern) {
  return room::slotDigits(pattern, {{',', "d"}, {'.', "x"}});
}

BetChipBar::BetChipBar(std::function<void(int lines)> callback) : callback_(std::move(callback)) {
  lines_ = &addField(0, "LINES", "slot.lines");
  bet_ = &addField(1, "BET", "slot.bet");
  total_ = &addField(2, "TOTAL BET", "slot.totalBet");
  win_ = &addField(3, "WIN", "slot.win");
  lines_->setNumber(linenum_, kGap);
  for (ui::NumberImage* number : {bet_, total_, win_}) number->setNumber("0", kGap);
}

ui::NumberImage& BetChipBar::addField(int index, std::string_view caption, std::string_view name) {
  auto& field = add<Sprite>({.at = {kFieldX[index], 0}}, SlotRes::numBottom);
  field.add<Label>({.at = field.center() + Vec2{0, kCaptionY}}, std::string(caption),
                   engine::LabelStyle{.size = 22, .color = {255, 230, 160}, .bold = true});
  auto& number = field.add<ui::NumberImage>(
      {.at = field.center() + Vec2{0, kNumberY}, .anchor = anchors::kCenter, .scale = kDigitScale, .name = name},
      slotGlyphs(SlotRes::purpleDigits));
  return number;
}

void BetChipBar::setBetChips(std::optional<std::string_view> chips) {
  if (!chips) return;
  // Amounts gather in a local list, so a bad part further on leaves betChips_ untouched.
  // "100,200," fails, as the end after the last comma is an empty part.
  std::vector<std::int64_t> steps;
  for (std::string_view text = *chips;;) {
    const auto comma = text.find(',');
    const auto amount = amountOf(text.substr(0, comma));
    if (!amount) return;
    steps.push_back(*amount);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (steps.size() == kSteps) betChips_ = std::move(steps);
}

void BetChipBar::initBetNumber() {
  // Steps count from 1, so this is the second: with 100,200,500,1000 and 9 lines the bet is 200
  // and the total 1800.
  betIndex_ = 2;
  showBet();
  updateBetTotalNumber(false);
}

std::optional<std::int64_t> BetChipBar::getBetNum() const {
  if (betIndex_ < 1 || betIndex_ > static_cast<int>(betChips_.size())) return std::nullopt;
  return betChips_[betIndex_ - 1];
}

void BetChipBar::showBet() {
  const auto bet = getBetNum();
  bet_->setNumber(grouped(bet.value_or(0)), kGap);
}

void BetChipBar::updateLineNumber(int changeValue) {
  linenum_ += changeValue;
  // Passing an end lands on the other end, whatever the overshoot: 9 + 1 gives 1, and 1 - 1 gives
  // 9.
  if (linenum_ < 1) linenum_ = kMostLines;
  if (linenum_ > kMostLines) linenum_ = 1;
  lines_->setNumber(linenum_, kGap);
  updateBetTotalNumber(true);
}

void BetChipBar::updateBetNumber(int changeValue) {
  betIndex_ += changeValue;
  if (betIndex_ < 1) betIndex_ = kSteps;
  if (betIndex_ > kSteps) betIndex_ = 1;
  showBet();
  updateBetTotalNumber(false);
}

void BetChipBar::updateBetTotalNumber(bool callsBack) {
  const auto bet = getBetNum();
  if (!bet) return;
  // The product stops at the limit of the type instead of overflowing. It is stored before the
  // callback, so an owner that asks getTotalBet there reads the new total.
  totalNum_ = base::saturatingMul(*bet, linenum_);
  if (callsBack && callback_) callback_(linenum_);
  total_->setNumber(grouped(totalNum_), kGap);
}

void BetChipBar::updateWinNumber(std::int64_t amount) {
  winNum_ = amount;
  win_->setNumber(amount, kGap);
}

}  // namespace slot
