#include "games/dice/views/History.h"

#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "room/popups/SidePanel.h"
#include "ui/UIButton.h"

namespace dice {
namespace {

using namespace engine::actions;
using room::Label;
using room::Sprite;

constexpr std::string_view kButton = "platform/image/diceyxxroom/history_bg.png";
constexpr std::string_view kPanel = "platform/image/diceyxxroom/history_popup_bg.png";
constexpr std::string_view kNewest = "image/diceyxxroom/dice_item_first_bg.png";
constexpr Vec2 kHiLoAt{-108, -48};  // from the top right corner
constexpr Vec2 kCrabsAt{-88, 52};   // from the bottom right corner
constexpr float kFaceGap = 49, kFaceLift = 0;
constexpr base::Seconds kSlide = 0.3s;
constexpr float kRowHeight = 60, kListTop = 130;
constexpr std::size_t kRows = 10;  // that fit the panel; the table keeps more
constexpr room::Color kSmall{102, 201, 246}, kBig{255, 255, 149}, kTitles{169, 179, 203};

Vec2 homeOf(const Variant& variant) {
  const auto& screen = engine::screen();
  if (variant.rules == rules::dice::Variant::HiLo) return Vec2{screen.right(), screen.top()} + kHiLoAt;
  return Vec2{screen.right(), 0} + kCrabsAt;
}

std::string sumWord(rules::dice::Roll roll) {
  if (roll.sum() == 11) return "11";
  return poker::text("DICE", roll.sum() < 11 ? "SMALL" : "BIG");
}

}  // namespace

History::History(const Variant& variant)
    : variant_(variant), button_(add<Sprite>({.at = homeOf(variant), .name = "dice.history"}, kButton)) {
  for (std::size_t n = 0; n < faces_.size(); ++n) {
    faces_[n] = &button_.add<Sprite>(
        {.at = button_.center() + Vec2{(static_cast<float>(n) - 1) * kFaceGap, kFaceLift}, .scale = 0.6f},
        facePicture(static_cast<int>(n) + 1));
  }
  button_.setTouchHandler([this](const engine::Touch& touch) {
    if (touch.phase == engine::Touch::Phase::Ended && button_.contains(touch.point)) open();
    return true;
  });
}

std::string History::facePicture(int face) const {
  return base::fill(
      variant_.rules == rules::dice::Variant::HiLo ? "image/diceroom/dice_%s.png" : "image/yxxroom/dice_%s.png",
      std::clamp(face, 1, 6));
}

void History::replace(const std::vector<rules::dice::Roll>& rolls) {
  rolls_.assign(rolls.begin(), rolls.end());
  showLast();
}

void History::record(rules::dice::Roll roll) {
  rolls_.push_back(roll);
  showLast();
}

void History::showLast() {
  if (rolls_.empty() || !rolls_.back().isValid()) return;
  const int faces[] = {rolls_.back().p1, rolls_.back().p2, rolls_.back().p3};
  for (std::size_t n = 0; n < faces_.size(); ++n) faces_[n]->setPicture(facePicture(faces[n]));
}

void History::open() {
  const float away = variant_.rules == rules::dice::Variant::HiLo ? engine::screen().top() + 60 : -60;
  button_.stopAllActions();
  button_.run(sequence(moveTo(kSlide, {homeOf(variant_).x, away}).eased(sineOut), vanish()));
  auto& panel = ui::show<room::SidePanel>(room::SidePanel::Options{
      .name = "dice.historyPanel", .background = kPanel, .onClosing = [self = presence(), this] {
        if (self.alive()) comeBack();
      }});
  panel.add<Label>({.at = {-75 * 1.f, 360 - 80}}, poker::text("DICE", "SUM"),
                   engine::LabelStyle{.size = 20, .color = kTitles});
  panel.add<Label>({.at = {25, 360 - 80}}, poker::text("DICE", "POINTS"),
                   engine::LabelStyle{.size = 20, .color = kTitles});
  std::vector<rules::dice::Roll> newestFirst(rolls_.rbegin(), rolls_.rend());
  if (newestFirst.empty()) newestFirst.push_back({1, 2, 3});
  for (std::size_t row = 0; row < newestFirst.size() && row < kRows; ++row) {
    const rules::dice::Roll roll = newestFirst[row];
    const float y = 360 - kListTop - kRowHeight * static_cast<float>(row);
    if (row == 0) panel.add<Sprite>({.at = {0, y}}, kNewest);
    const bool eleven = roll.sum() == 11;
    panel.add<Label>({.at = {-75, y}, .name = base::fill("dice.history.%s", row + 1)}, sumWord(roll),
                     engine::LabelStyle{.size = 22,
                                        .color = eleven            ? room::Color{255, 210, 82}
                                                 : roll.sum() < 11 ? kSmall
                                                                   : kBig,
                                        .bold = true,
                                        .maxWidth = 64});
    const int faces[] = {roll.p1, roll.p2, roll.p3};
    for (int n = 0; n < 3; ++n) panel.add<Sprite>({.at = {-24.f + 50.f * n, y}, .scale = 0.62f}, facePicture(faces[n]));
  }
}

void History::comeBack() {
  button_.stopAllActions();
  button_.setVisible(true);
  button_.run(sequence(moveTo(kSlide, homeOf(variant_)).eased(sineOut),
                       call([this] { button_.setPosition(homeOf(variant_)); })));
}

}  // namespace dice
