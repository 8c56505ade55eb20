/*
 * Builds a plain screen with an error report in red on a light sheet, a title above it and a
 * button that ends the app. It does not derive from BaseScene, so it records the current place and
 * hooks up the back key itself. The nodes are added from back to front: background, sheet, texts,
 * button.
 */
#include "app/ErrorScene.h"

#include "app/KeypadManager.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "core/NodeHelpers.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace app {
namespace {

using namespace engine;

constexpr float kTitleFromTop = 50, kReportFromTop = 100, kBackFromCorner = 50;
// Red cannot be read on the background itself.
constexpr Color kSheetColor{255, 250, 240, 235};
constexpr float kSheetAboveReport = 10;
// Top alignment makes a short report start right under the title instead of in the middle of its
// box.
constexpr LabelStyle kReportStyle{
    .size = 20, .color = {255, 0, 0}, .box = {1200, 700}, .verticalAlign = VerticalAlign::Top};

}  // namespace

ErrorScene::ErrorScene(const std::string& report) {
  setName(kErrorScene);
  qv().app.name = kErrorScene;
  KeypadManager::addToScene(*this);

  poker::checkScaleBg(add<Sprite>({.at = center()}, Res::Login_bg));
  // The sheet reaches 10 above the report's top edge: at a height of 720 it is 630 tall, and the
  // report hangs down from 620.
  add<ColorLayer>({}, kSheetColor, Size{width(), height() - kReportFromTop + kSheetAboveReport});
  add<Label>({.at = {center().x, height() - kTitleFromTop}}, "恭喜你颜值爆表，成功使程序崩溃", LabelStyle{.size = 35});
  add<Label>({.at = {center().x, height() - kReportFromTop}, .anchor = anchors::kTop, .name = "error.report"}, report,
             kReportStyle);
  add<ui::UIButton>({.at = {kBackFromCorner, height() - kBackFromCorner}, .name = "error.exit"},
                    ui::ButtonOptions{.normal = Res::Common_room_back, .callback = [] { qv().director.end(); }});
}

}  // namespace app
