/*
 * Draws the shared buttons, cards, dominoes, chips, frames, icons, fonts and number images on a
 * single scene and takes one picture of it per market. The scene builds itself in its constructor,
 * placing rows on a centred page node. The test swaps it in for the running scene, checks that the
 * number image reads back its amount, and shoots.
 */
#include "base/Text.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sheet.h"
#include "engine/Sprite.h"
#include "support/app/Tour.h"
#include "ui/NumberImage.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace {

using engine::Sprite;
using engine::Vec2;

// Five captions at a step of 240 from -480 end at 480, so the row is centred; a sixth needs a new
// start or step.
constexpr std::pair<std::string_view, const char*> kButtons[] = {{Res::Common_btn_green_big, "Call"},
                                                                 {Res::common_btn_blue_big, "Check"},
                                                                 {Res::Common_btn_yellow_big_btn, "Raise"},
                                                                 {Res::room_red_btn, "Fold"},
                                                                 {Res::Common_btn_gray_big, "Off"}};
constexpr engine::Size kButtonSize{220, 80};
// Shared by the scene and the test's expectation, so both change together.
constexpr std::string_view kAmount = "+1,234,567,890k";

// The shared kit on one screen, drawn with the nodes that the screens use.
class KitSheet : public engine::Scene {
 public:
  KitSheet() {
    add<Sprite>({.at = center(), .scale = size().width / 1280, .z = -1}, "image/common/night.png");
    addButtons();
    addRow("#card_%s.png", {"10", "27", "44", "61", "62"}, {-535, 130}, 108);
    addRow("#domino_%s.png", {"06", "16", "26", "36", "46", "56", "66"}, {80, 130}, 78);
    addRow("#roomchip%s.png", {"50", "500", "5000", "50000", "500000", "5000000"}, {-555, -5}, 58);
    addRow(Res::vip_frame, {"1", "2", "3", "4"}, {85, -20}, 150);
    addRow(Res::vip_icon, {"1", "8"}, {-180, -10}, 110);
    addRow("image/hddj/hddj_%s.png", {"1", "2", "3", "4", "5", "6"}, {-535, -150}, 100);
    // The faces use the same start and step as the `vip_frame` row, 85, 235, 385 and 535, and lie
    // at z -1 so that the frames cover their edges. Move both rows together.
    for (int seat = 0; seat < 4; ++seat) {
      const engine::Picture face = seat % 2 ? Res::Common_default_woman : Res::Common_default_man;
      page_.add<Sprite>({.at = {85 + 150.f * seat, -20}, .z = -1}, face.round(113));
    }
    // Latin, Thai, Chinese and an emoji in one label, so that a script without glyphs shows up in
    // the picture.
    page_.add<engine::Label>({.at = {310, -150}}, "Chips · ชิปของคุณ · 筹码 🎁", engine::LabelStyle{.size = 34});
    page_.add<ui::NumberImage>({.at = {0, -275}, .anchor = {0.5f, 0.5f}, .name = "kit.amount"}, "#score_%s.png")
        .setNumber(kAmount);
  }

 private:
  void addButtons() {
    float x = -480;
    for (const auto& [picture, caption] : kButtons) {
      page_.add<ui::UIButton>({.at = {x, 278}},
                              {.normal = picture, .size = kButtonSize, .text = caption, .textSize = 30});
      x += 240;
    }
  }

  // Places the first member at `at` and moves right by `step` for the next. The seven dominoes
  // start at 80 with a step of 78, so the last stands at 80 + 6 * 78 = 548.
  void addRow(std::string_view pattern, std::initializer_list<const char*> members, Vec2 at, float step) {
    for (const char* member : members) {
      page_.add<Sprite>({.at = at}, base::fill(pattern, member));
      at.x += step;
    }
  }

  // Members are built before the constructor's body runs, so the sheets and the page exist when
  // the rows are added. The sheets stay held as long as the scene lives.
  engine::Sheet dominoes_{"gaple_texture.sheet"}, chips_{"roomchip.sheet"};
  // Positions on the page are offsets from the middle of the screen.
  Node& page_ = add({.at = center()});
};

class KitTour : public support::Tour {};

TEST_P(KitTour, TheKitSheet) {
  phone.advance(3s);
  engine::services().director.replaceScene(std::make_unique<KitSheet>());
  phone.advance(0.2s);

  EXPECT_EQ(player.reads("kit.amount"), kAmount);
  shoot("kit");
}

TOUR_EVERY_MARKET(KitTour);

}  // namespace
