/*
 * Lets the player send a message with an optional screenshot, and shows the thread of earlier
 * messages and answers. The typed text lives in question_ and the picture's path in attached_;
 * onSubmitBtnClicked uploads the picture first if there is one, then sends the text with the
 * picture's address through tell. Success clears both and reloads the thread, which updateFeedList
 * turns into rows of bubbles. sending_ lets one message through at a time. Before login the same
 * requests go to a separate address with a device identifier.
 */
#include "features/social/FeedbackPopup.h"

#include <algorithm>

#include "app/Const.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/WebApi.h"
#include "app/picture/PictureUpload.h"
#include "app/views/Avatar.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/EditBox.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace social {
namespace {

using base::Json;
using engine::LabelStyle;
using ui::Vec2;

constexpr ui::Size kAreaSize{784, 180}, kSlotSize{162, 94}, kThreadSize{980, 266}, kSubmitSize{162, 70};
constexpr Vec2 kAreaAt{-88, 124}, kSlotAt{404, 168}, kSubmitAt{404, 70}, kTipAt{-88, 14}, kThreadAt{0, -160};
constexpr float kAreaInset = 16;
// The thread
constexpr float kBubbleFont = 24, kWrapWidth = 560, kOneLine = 40, kAvatarSize = 48, kSideMargin = 40;
constexpr float kBubblePadding = 40, kLeastBubble = 50, kLeastRow = 60, kRowPadding = 20;

// The box is the area less the inset on both sides, 752 by 148, the same width as the input field
// above it.
constexpr LabelStyle kAreaStyle{.size = 24,
                                .box = {kAreaSize.width - 2 * kAreaInset, kAreaSize.height - 2 * kAreaInset},
                                .verticalAlign = engine::VerticalAlign::Top};
constexpr LabelStyle kTipStyle{.size = 20, .color = ui::palette::kMuted, .maxWidth = 784};
constexpr LabelStyle kTimeStyle{.size = 18, .color = ui::palette::kMuted};

std::string text(std::string_view key) { return poker::text("FEEDBACK", key); }

// Decides by the name of the current scene which way the requests take.
bool beforeLogin() { return qv().app.name == "LoginScene"; }

std::string osName() {
  const std::string platform = qv().native.isIos() ? "ios" : qv().native.isAndroid() ? "android" : "desktop";
  return platform + "-" + qv().consts.osv;
}

// Goes with both "tell" and "list" before login, so the two must use the same value for the thread
// to match the messages sent.
std::string deviceIdentifier() { return qv().consts.imei.value_or(qv().native.deviceId()); }

// The message goes out, and says that it was taken even when the popup has gone meanwhile.
app::WebCall tell(const std::string& question, const std::string& img, const app::TimeoutFlag& timeouts) {
  const Json fields{{"question", question}, {"img", img}, {"device", qv().consts.model}, {"os", osName()}};
  // The plain post needs more than the call made after login: version, game, device and the action
  // are merged into a copy, and fields stays as it is.
  Json form = fields;
  form.merge(
      {{"version", qv().consts.version}, {"gid", qv().consts.GID}, {"idfa", deviceIdentifier()}, {"act", "tell"}});
  auto call = beforeLogin() ? qv().web.post(qv().consts.feedbackUrl, form) : qv().web.call("Feedback-tell", fields);
  // apply takes no owner, unlike the handlers in requestTell, so the thanks do not depend on the
  // popup. A refusal shows the time-out text, whatever its code.
  call.withSpinner()
      .withTimeoutTip(timeouts)
      .keepingSpinnerOnFailure()
      .withRefusalTip([](int, const Json&) { return poker::text("HTTP", "TIMEOUT"); })
      .apply([](const Json&) { qv().tips.showTopTip(text("SUBMITSUCCESS")); });
  // Returned so that the popup can attach its own handlers.
  return call;
}

}  // namespace

FeedbackPopup::FeedbackPopup()
    : Dialog(ui::kLargeFrame, Res::feedback_pop_title, {.name = "FeedbackPopup"}),
      area_([this]() -> ui::Label& {
        add<ui::NineSlice>({.at = kAreaAt}, Res::feedback_edit_bg, kAreaSize);
        return add<ui::Label>({.at = kAreaAt, .name = "feedback.area"}, "", kAreaStyle);
      }()),
      box_(add<ui::EditBox>(
          {.at = kAreaAt - Vec2{kAreaSize.width / 2 - kAreaInset, 0}, .z = 1, .name = "feedback.input"},
          {.size = {kAreaSize.width - 2 * kAreaInset, kAreaSize.height},
           .mode = ui::InputMode::MultiLine,
           .maxLength = feedback_inputNum,
           .callback = [this](const std::string& typed) { onEdited(typed); },
           // The area's text or prompt would show under what is being typed.
           .onTyped = [this](const std::string& typed) { area_.setVisible(typed.empty()); }})),
      slot_(add<ui::UIButton>({.at = kSlotAt, .name = "feedback.upload"},
                              {.normal = Res::feedback_pop_upload, .callback = [this] { onUploadImg(); }})),
      slotFrame_(add<ui::Sprite>({.at = kSlotAt, .visible = false}, Res::feedback_edit_bg)),
      picture_(add<ui::Sprite>({.at = kSlotAt, .z = 1, .name = "feedback.picture", .visible = false})),
      thread_(add<ui::UIListView>({.at = kThreadAt, .name = "feedback.thread"}, kThreadSize)),
      noFeedback_(add<ui::Label>({.at = kThreadAt, .name = "feedback.none", .visible = false}, text("NOFEEDBACK"),
                                 LabelStyle{.size = 26, .color = ui::palette::kMuted})) {
  // Stretches the frame to the slot: a picture 81 wide would be scaled by 2. Taking at least 1
  // avoids a division by zero for a picture without size.
  slotFrame_.setScale(kSlotSize.width / std::max(1.0f, slotFrame_.size().width),
                      kSlotSize.height / std::max(1.0f, slotFrame_.size().height));
  add<ui::UIButton>({.at = kSubmitAt, .name = "feedback.submit"}, {.normal = Res::Common_btn_green_2,
                                                                   .size = kSubmitSize,
                                                                   .text = text("SUBMIT"),
                                                                   .textSize = 28,
                                                                   .callback = [this] { onSubmitBtnClicked(); }});
  add<ui::Label>({.at = kTipAt, .name = "feedback.tip"}, text("TIP"), kTipStyle);
  // Starts with the prompt in the area.
  showQuestion("");
}

std::string FeedbackPopup::keptText(std::string_view typed) {
  // The limit counts bytes, not letters, so text outside ASCII reaches it with fewer letters.
  return std::string(base::utf8::firstBytes(typed, feedback_inputNum));
}

void FeedbackPopup::onEdited(const std::string& typed) {
  // The label shows the finished text, so the field above it is emptied; otherwise the two would
  // overlap.
  box_.setText("");
  if (base::trim(typed).empty()) return showQuestion("");
  // A text of exactly the limit gets the tip too, since the field has the same maximum and may
  // have cut it already.
  if (base::trim(typed).size() >= feedback_inputNum) {
    qv().tips.showTopTip(base::fill(text("INPUTERROR_MAX"), feedback_inputNum));
  }
  showQuestion(keptText(typed));
}

void FeedbackPopup::showQuestion(const std::string& typed) {
  // What is sent comes from here and not from the label, so the prompt cannot be submitted as a
  // message.
  question_ = typed;
  // Undoes the hiding that took place while the player was typing.
  area_.setVisible(true);
  area_.setText(typed.empty() ? text("CONTENT_PROMPT") : typed);
  area_.setTextColor(typed.empty() ? ui::palette::kMuted : engine::kWhite);
}

void FeedbackPopup::onUploadImg() {
  app::pickPicture(app::PictureUse::screenshot, *this, [this](const std::string& path) { updateIcon(path); });
}

void FeedbackPopup::updateIcon(const std::string& path) {
  // The picker may give the same path for another picture, so it is read anew.
  const engine::Picture picture = qv().textures.reloadFile(path);
  // If the file cannot be read, an earlier picture stays attached.
  if (!picture) return;
  attached_ = path;
  picture_.setPicture(picture);
  const ui::Size size = picture_.size();
  // Shrinks to fit but does not enlarge: 648 by 188 is scaled by 0.25, the smaller of 0.25 and
  // 0.5, and becomes 162 by 47.
  picture_.setScale(std::min({1.0f, kSlotSize.width / size.width, kSlotSize.height / size.height}));
  picture_.setVisible(true);
  slotFrame_.setVisible(true);
  // The button is made transparent and not hidden; clearPicture brings it back the same way.
  slot_.setOpacity(0);
}

void FeedbackPopup::clearPicture() {
  attached_.reset();
  picture_.setVisible(false);
  slotFrame_.setVisible(false);
  slot_.setOpacity(255);
}

void FeedbackPopup::onSubmitBtnClicked() {
  // Covers upload and sending together, so a second press meanwhile is ignored.
  if (sending_) return;
  // A picture alone is enough, and so is text alone.
  if (question_.empty() && !attached_) return qv().tips.showTopTip(text("FEEDBACK_INPUTERROR_EMPTY"));
  sending_ = true;
  qv().loading.show();
  if (!attached_) return requestTell(question_, "");
  // Text and picture stay until the message has been taken.
  app::uploadPicture(
      app::PictureUse::screenshot, *attached_,
      [popup = ui::Ref<FeedbackPopup>(*this), question = question_, timeouts = timeouts_](const std::string& url) {
        // sending_ stays set here; requestTell releases it. The question was copied when the
        // upload began, so edits made since do not change what is sent.
        if (popup) return popup->requestTell(question, url);
        // Sent even when the popup has gone.
        tell(question, url, timeouts);
      },
      [popup = ui::Ref<FeedbackPopup>(*this)] {
        // A failed upload sends nothing. Text and picture are kept, and releasing the guard lets
        // the player try again.
        if (popup) popup->sending_ = false;
      });
}

void FeedbackPopup::requestTell(const std::string& question, const std::string& img) {
  // The guard is released in settled and not in then, which handles the accepted message and would
  // leave the button dead after a failure.
  tell(question, img, timeouts_).settled(*this, [this] { sending_ = false; }).then(*this, [this](const Json&) {
    onSubmitFeedBack();
  });
}

void FeedbackPopup::onSubmitFeedBack() {
  // Cleared only now that the message has been taken; the reload then fetches the thread afresh.
  showQuestion("");
  clearPicture();
  requestFeedHistory();
}

void FeedbackPopup::requestFeedHistory() {
  // After login the call carries no fields; before it, the device identifier says whose thread is
  // wanted.
  auto call = beforeLogin() ? qv().web.post(qv().consts.feedbackUrl, {{"idfa", deviceIdentifier()}, {"act", "list"}})
                            : qv().web.call("Feedback-feedList", Json::array());
  call.withSpinner()
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .failed(*this,
              [this](int code) {
                // A reply that is no JSON, or the time-out that showed its tip; other failures change nothing.
                if (code == app::WebCall::kUnreadable || (app::WebApi::isTimeout(code) && timeouts_.isSet())) {
                  noFeedback_.setVisible(true);
                }
              })
      .refused(*this, [this](int, const Json&) { noFeedback_.setVisible(true); })
      .then(*this, [this](const Json& info) { updateFeedList(info); });
}

void FeedbackPopup::updateFeedList(const Json& entries) {
  const bool none = entries.items().empty();
  // Notice and thread take turns: one is visible exactly when the other is not.
  noFeedback_.setVisible(none);
  thread_.setVisible(!none);
  thread_.removeAllItems();
  for (const Json& entry : entries.items()) {
    const std::string question = entry["question"].asString(), answer = entry["answer"].asString();
    const std::string backTime = entry["back_time"].asString();
    // A picture sent without words still gets a row, with avatar and time but no bubble.
    if (!entry["img"].asString().empty() && question.empty()) addBubble("", entry["time"].asString(), false);
    if (!question.empty()) addBubble(question, entry["time"].asString(), false);
    // A "back_time" of "0" means no time, so none is shown. The answer follows its question as a
    // row of its own.
    if (!answer.empty()) addBubble(answer, backTime == "0" ? "" : backTime, true);
  }
}

void FeedbackPopup::addBubble(const std::string& said, const std::string& time, bool answer) {
  // Measured without wrapping first, so that a short text gets a bubble of its own width; one
  // wider than 560 is built again with wrapping.
  auto label = std::make_unique<ui::Label>(said, LabelStyle{.size = kBubbleFont, .color = engine::Color{27, 27, 38}});
  if (label->width() > kWrapWidth) {
    label = std::make_unique<ui::Label>(
        said, LabelStyle{.size = kBubbleFont, .color = {27, 27, 38}, .wrapWidth = kWrapWidth});
  }
  const float textHeight = said.empty() ? 0 : label->height();
  const bool oneLine = textHeight < kOneLine;
  // A text 28 high counts as one line and gets a row of 60; one 84 high gets a row of 104 and a
  // bubble of 94.
  const float height = said.empty() ? kLeastRow : oneLine ? kLeastRow : textHeight + kRowPadding;
  ui::Node& row = thread_.addRow({kThreadSize.width, height}, answer ? "feedback.answer" : "feedback.question");
  // side is 40 + 24 = 64, so the player's avatar stands at 64 and the reply icon at 980 - 64 =
  // 916.
  const float y = height / 2, side = kSideMargin + kAvatarSize / 2;
  const float iconX = answer ? kThreadSize.width - side : side;
  if (answer) {
    row.add<ui::Sprite>({.at = {iconX, y}}, Res::feedback_pop_reply);
  } else {
    const app::UserInfo own = app::UserInfo::own();
    row.add<app::Avatar>({.at = {iconX, y}}, kAvatarSize, app::Avatar::Ring::none).show(own.icon, own.gender);
    row.add<ui::Sprite>({.at = {iconX, y}}, Res::feedback_header_circle);
  }
  // A question's bubble starts at 128 and grows to the right, an answer's at 852 and grows to the
  // left.
  float edge = answer ? iconX - side : iconX + side;  // where the bubble starts, towards the middle
  if (!said.empty()) {
    // The width is read before the label is moved into the row below, after which the pointer is
    // empty.
    const ui::Size bubble{label->width() + kBubblePadding, oneLine ? kLeastBubble : textHeight + 10};
    const float middle = answer ? edge - bubble.width / 2 : edge + bubble.width / 2;
    row.add<ui::NineSlice>({.at = {middle, y}}, answer ? Res::feedback_answer_bg : Res::feedback_qustion_bg, bubble);
    row.adopt(std::move(label), {.at = {middle, y}, .name = "feedback.text"});
    // Moves on to the bubble's far side, where the time goes. For a question 200 wide the bubble
    // spans 128 to 368 and the time starts at 380; without a bubble the time stands beside the
    // avatar.
    edge = answer ? edge - bubble.width : edge + bubble.width;
  }
  if (time.empty()) return;
  row.add<ui::Label>({.at = {answer ? edge - 12 : edge + 12, y},
                      .anchor = answer ? ui::anchors::kRight : ui::anchors::kLeft,
                      .name = "feedback.time"},
                     time, kTimeStyle);
}

}  // namespace social
