/*
 * Shows the log of past broadcasts and lets the player send a new one at the cost of a loudspeaker
 * prop. The constructor builds the input row, the count and an empty list; opening the popup then
 * requests the count and the log separately, so either may arrive first. `send` checks the text
 * and the count before it posts, and closes the popup on success.
 */
#include "app/speaker/SendLabaPopup.h"

#include <ranges>

#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/speaker/LoudspeakerProp.h"
#include "app/speaker/SpeakerLine.h"
#include "base/Utf8.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"
#include "ui/UIButton.h"

namespace app {
namespace {

using base::Json;
using ui::Size;
using ui::Vec2;

constexpr std::size_t kLongestText = 50;

// Positions are measured from the panel's centre. The row's centre at (407 - 86) / 2 = 160.5 puts
// its upper edge at 203.5, which is the top of the panel.
constexpr float kHeight = 407, kInputRowHeight = 86, kInputY = (kHeight - kInputRowHeight) / 2;
constexpr Size kField{900, 60}, kList{1280, 315}, kRow{1280, 62};
constexpr Vec2 kIconAt{-560, kInputY}, kCountAt{-527, kInputY - 20}, kFieldAt{-30, kInputY}, kSendAt{530, kInputY};
constexpr Vec2 kListAt{0, -44};
constexpr float kFieldPadding = 20, kRowIndent = 73;
constexpr ui::Color kHintColor{160, 160, 160}, kPlayerColor{255, 255, 159}, kSystemColor{130, 154, 202};

void tip(std::string_view key) { qv().tips.showTopTip(poker::text("SPEAKER", key)); }

// In the popup's own units, which are smaller on a narrow screen.
float fullWidth() { return std::max(engine::screen().size.width, engine::kDesignWidth); }

}  // namespace

// `addInputRow` places the background of the count, so it has to run before `count_` is added at
// the same spot.
SendLabaPopup::SendLabaPopup()
    : Panel({.name = "SendLabaPopup",
             .size = {fullWidth(), kHeight},
             .background = Res::speaker_record_bg,
             .at = Vec2{engine::screen().center().x, kHeight / 2},
             .animated = false}),
      input_(addInputRow()),
      count_(add<ui::Label>({.at = kCountAt, .name = "speaker.count"}, "0",
                            engine::LabelStyle{.size = 16, .bold = true, .maxWidth = 28})),
      list_(add<ui::ListView>({.at = kListAt, .name = "speaker.log"}, kList)) {
  // Keeps a scaled panel on the lower edge of the screen: at a scale of 0.8 it is 325.6 high, and
  // its centre moves from 203.5 to 162.8.
  setY(y() * restingScale());
  // Rows are filled from `log_` by index, so `log_` must hold an entry before the list's length
  // includes it.
  list_.addNodes(kRow, [this](Node& row, std::size_t index) { fillRow(row, log_[index]); });
}

ui::EditBox& SendLabaPopup::addInputRow() {
  add<ui::NineSlice>({.at = {0, kInputY}}, Res::speaker_input_bg, Size{fullWidth(), kInputRowHeight});
  add<ui::NineSlice>({.at = kFieldAt}, Res::speaker_input_frame, kField);
  add<ui::Sprite>({.at = kIconAt}, Res::speaker_icon);
  add<ui::Sprite>({.at = kCountAt}, Res::speaker_num_bg);
  add<ui::UIButton>({.at = kSendAt, .name = "speaker.send"}, {.normal = Res::Common_blue_btn,
                                                              .text = poker::text("GAPLE", "SEND"),
                                                              .textSize = 32,
                                                              .callback = [this] { send(); }});
  // The text starts 20 inside the frame: the frame's left edge is at -30 - 450 = -480, and the box
  // begins at -460. Its width of 860 leaves the same gap on the right.
  return add<ui::EditBox>({.at = kFieldAt - Vec2{kField.width / 2 - kFieldPadding, 0}, .name = "speaker.input"},
                          {.size = {kField.width - 2 * kFieldPadding, kField.height},
                           .holderColor = kHintColor,
                           .placeHolder = poker::text("SPEAKER", "EDITTIPS"),
                           .maxLength = kLongestText});
}

void SendLabaPopup::onShowPopUp() {
  requestCount();
  qv().web.call("Broadcast-sendLog").withSpinner().then(*this, [this](const Json& rows) { showLog(rows); });
}

void SendLabaPopup::requestCount() {
  requestLoudspeakerCount(*this, [this](std::int64_t count) {
    labaNum_ = count;
    count_.setText(std::to_string(labaNum_));
  });
}

void SendLabaPopup::showLog(const Json& rows) {
  for (const Json& row : rows.items() | std::views::take(kMostRows)) {
    // Name and text are joined before they are shortened, so the limit covers both and a long name
    // leaves less room for the text.
    const std::string text = "【" + row["name"].asString() + "】: " + row["text"].asString();
    log_.push_back({base::utf8::oneLine(text, SpeakerLine::kMostCharacters), row["uid"].asInt()});
  }
  // Comes after the loop, because setting the length makes the list ask for rows.
  list_.setLengthAndJump(log_.size());
}

void SendLabaPopup::fillRow(Node& row, const LogRow& entry) {
  const float width = kRow.width - 2 * kRowIndent;
  // A row without a positive uid comes from the system: it gets the other colour and no button.
  const bool byPlayer = entry.uid > 0;
  row.add<ui::NineSlice>({.at = {kRow.width / 2, 1}}, Res::Common_line_2, Size{width, 2}).setOpacity(110);
  const auto& label = row.add<ui::Label>(
      {.at = {kRowIndent, kRow.height / 2}, .anchor = ui::anchors::kLeft}, entry.text,
      engine::LabelStyle{.size = 24, .color = byPlayer ? kPlayerColor : kSystemColor, .maxWidth = width});
  if (!byPlayer) return;
  // The button takes its place and width from the finished label, so only the text responds, over
  // the full height of the row. The uid is captured by value, so the callback does not depend on
  // `entry`.
  row.add<ui::UIButton>({.at = label.box().center(), .name = "speaker.sender"},
                        {.size = Size{label.width(), kRow.height},
                         .callback = [uid = entry.uid] { qv().routes.openPlayerCard(uid, CardAvatar::inert); }});
}

void SendLabaPopup::send() {
  // Trimming serves only this test; the text is sent as it was typed.
  if (base::trim(input_.getText()).empty()) return tip("INPUT_NOT_EMPTY");
  if (labaNum_ <= 0) return tip("NO_LABA");
  // Sets the flag and reads its old value in one step, so a second tap during a request does
  // nothing. It follows the two checks above, whose early returns would otherwise leave the flag
  // set.
  if (std::exchange(sending_, true)) return;
  qv().web.call("Broadcast-send", {{"text", input_.getText()}})
      .withSpinner()
      .withTimeoutTip()
      .settled(*this, [this] { sending_ = false; })
      .refused(*this, [](int, const Json&) { tip("SEND_FAIL"); })
      .then(*this, [this](const Json&) {
        tip("SEND_SUCCESS");
        hide();
      });
}

}  // namespace app
