/*
 * Keeps the table's rolls, oldest first, and shows the last one on a corner button. replace() sets
 * the whole list and record() appends to it; both then refresh the button's faces. A tap slides
 * the button off the screen and builds a side panel with one row per roll, and closing the panel
 * brings the button back. The rows are built from a copy at opening, so a roll recorded while the
 * panel is open changes the button but not the rows.
 */
#include "games/dice/views/History.h"

#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "room/popups/SidePanel.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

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
constexpr std::string_view kCrabTitle = "image/yxxroom/history_title.png";
constexpr std::string_view kNewMark = "image/diceyxxroom/history_new.png";
constexpr std::string_view kElevenMark = "image/diceyxxroom/dice_11.png";
constexpr base::Seconds kSlide = 0.3s;
constexpr float kRowHeight = 60, kHiLoWidth = 220, kCrabWidth = 258, kHiLoMargin = 12;
constexpr room::Color kSmall{102, 201, 246}, kBig{255, 255, 149}, kTitles{169, 179, 203};

// Worked out from the screen's edges at each call, so the slides out and back use the same rule as
// the first placing.
Vec2 homeOf(const Variant& variant) {
  const auto& screen = engine::screen();
  if (variant.rules == rules::dice::Variant::HiLo) return Vec2{screen.right(), screen.top()} + kHiLoAt;
  return Vec2{screen.right(), 0} + kCrabsAt;
}

// Below 11 is small, as 1 + 2 + 3 = 6, and the rest is big, as 4 + 4 + 4 = 12. An 11 would read as
// big too, so open() must test for it first.
std::string sumWord(rules::dice::Roll roll) { return poker::text("DICE", roll.sum() < 11 ? "SMALL" : "BIG"); }

}  // namespace

History::History(const Variant& variant)
    : variant_(variant), button_(add<Sprite>({.at = homeOf(variant), .name = "dice.history"}, kButton)) {
  // Hi-Lo's faces stand evenly above the centre; fish-prawn-crab's lean right.
  const bool hiLo = variant.rules == rules::dice::Variant::HiLo;
  const std::array<Vec2, 3> places =
      hiLo ? std::array<Vec2, 3>{{{-49, 20}, {0, 20}, {49, 20}}} : std::array<Vec2, 3>{{{-48, 11}, {2, 11}, {52, 11}}};
  for (std::size_t n = 0; n < faces_.size(); ++n) {
    faces_[n] =
        &button_.add<Sprite>({.at = button_.center() + places[n], .scale = 0.6f}, facePicture(static_cast<int>(n) + 1));
  }
  button_.setTouchHandler([this](const engine::Touch& touch) {
    // Opens only when the finger lifts over the button, so sliding off it first cancels the tap.
    if (touch.phase == engine::Touch::Phase::Ended && button_.contains(touch.point)) open();
    return true;
  });
}

std::string History::facePicture(int face) const {
  return base::fill(
      variant_.rules == rules::dice::Variant::HiLo ? "image/diceroom/dice_%s.png" : "image/yxxroom/dice_%s.png",
      std::clamp(face, 1, 6));
}

// The rolls must come oldest first, since the back of the list is taken as the last roll.
void History::replace(const std::vector<rules::dice::Roll>& rolls) {
  rolls_.assign(rolls.begin(), rolls.end());
  showLast();
}

void History::record(rules::dice::Roll roll) {
  rolls_.push_back(roll);
  showLast();
}

void History::showLast() {
  // With no roll, or an invalid last one, the button keeps the faces it had; an invalid roll still
  // stays in the list.
  if (rolls_.empty() || !rolls_.back().isValid()) return;
  const int faces[] = {rolls_.back().p1, rolls_.back().p2, rolls_.back().p3};
  for (std::size_t n = 0; n < faces_.size(); ++n) faces_[n]->setPicture(facePicture(faces[n]));
}

void History::open() {
  const bool hiLo = variant_.rules == rules::dice::Variant::HiLo;
  // Just past the nearer edge: 60 above the top at Hi-Lo, while fish-prawn-crab's button goes from
  // 52 above the bottom to 52 below it.
  const float away = hiLo ? engine::screen().top() + 60 : -homeOf(variant_).y;
  button_.stopAllActions();
  button_.run(sequence(moveTo(kSlide, {homeOf(variant_).x, away}).eased(sineOut), vanish()));
  auto& panel = ui::show<room::SidePanel>(room::SidePanel::Options{.name = "dice.historyPanel",
                                                                   .width = hiLo ? kHiLoWidth : kCrabWidth,
                                                                   .background = kPanel,
                                                                   .margin = hiLo ? kHiLoMargin : 0,
                                                                   .onClosing = [self = presence(), this] {
                                                                     // The panel may close after this view is gone, so
                                                                     // presence is checked before any member is touched.
                                                                     if (self.alive()) comeBack();
                                                                   }});
  // Heights in the panel count from its middle, so distances from the upper edge are taken off
  // half the design height.
  const float top = engine::kDesignHeight / 2;
  if (hiLo) {
    panel.add<Label>({.at = {-75, top - 80}}, poker::text("DICE", "SUM"),
                     engine::LabelStyle{.size = 20, .color = kTitles});
    panel.add<Label>({.at = {25, top - 80}}, poker::text("DICE", "POINTS"),
                     engine::LabelStyle{.size = 20, .color = kTitles});
  } else {
    panel.add<Sprite>({.at = {0, top - 55}}, kCrabTitle);
  }
  const room::Size list = hiLo ? room::Size{kHiLoWidth, 600} : room::Size{kCrabWidth, 640};
  auto& rows = panel.add<ui::UIListView>(
      {.at = {0, hiLo ? -35.f : top - 87 - list.height / 2}, .name = "dice.history.list"}, list);
  std::vector<rules::dice::Roll> newestFirst(rolls_.rbegin(), rolls_.rend());
  // Gives an empty history one row to show; it goes into the copy only, never into rolls_.
  if (newestFirst.empty()) newestFirst.push_back({1, 2, 3});
  const std::array<float, 3> faceX = hiLo ? std::array{86.f, 136.f, 186.f} : std::array{80.f, 140.f, 200.f};
  for (std::size_t n = 0; n < newestFirst.size(); ++n) {
    const rules::dice::Roll roll = newestFirst[n];
    // Names count from the newest: dice.history.1 is the last roll.
    room::Node& row = rows.addRow({list.width, kRowHeight}, base::fill("dice.history.%s", n + 1));
    if (n == 0 && hiLo) row.add<Sprite>({.at = {list.width / 2, kRowHeight / 2}}, kNewest);
    if (n == 0) row.add<Sprite>({.at = {24, kRowHeight - 10}, .z = 2, .name = "dice.history.new"}, kNewMark);
    // Hi-Lo's 11 is neither small nor big and gets a mark of its own instead of a word.
    // Fish-prawn-crab's rows take neither branch and show faces alone.
    if (hiLo && roll.sum() == 11) {
      row.add<Sprite>({.at = {35, kRowHeight / 2}}, kElevenMark);
    } else if (hiLo) {
      row.add<Label>(
          {.at = {35, kRowHeight / 2}}, sumWord(roll),
          engine::LabelStyle{.size = 22, .color = roll.sum() < 11 ? kSmall : kBig, .bold = true, .maxWidth = 64});
    }
    const int faces[] = {roll.p1, roll.p2, roll.p3};
    // Unlike the button, a row draws an invalid roll too, with each face clamped to 1 to 6.
    for (std::size_t face = 0; face < faceX.size(); ++face)
      row.add<Sprite>({.at = {faceX[face], kRowHeight / 2}, .scale = 0.62f}, facePicture(faces[face]));
  }
}

void History::comeBack() {
  // On a quick close the slide out may still be running, and its vanish() would hide the button
  // again after it came back.
  button_.stopAllActions();
  button_.setVisible(true);
  button_.run(sequence(moveTo(kSlide, homeOf(variant_)).eased(sineOut),
                       call([this] { button_.setPosition(homeOf(variant_)); })));
}

}  // namespace dice
