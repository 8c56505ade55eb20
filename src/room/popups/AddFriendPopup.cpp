/*
 * Shows a friend request for six seconds with two buttons that follow one rule: a tap runs its
 * answer and then hides the strip. The constructor lays everything out and starts the timer, while
 * addAnswer builds both buttons. The strip is not modal and lets touches outside it pass, so play
 * goes on around it.
 */
#include "room/popups/AddFriendPopup.h"

#include "app/FriendUtil.h"
#include "app/NameUtil.h"
#include "app/Services.h"
#include "ui/RichLabel.h"
#include "ui/UIButton.h"

namespace room {
namespace {

constexpr Size kSize{898, 56}, kButtonSize{128, 50};
constexpr float kBelowTop = 28;
constexpr Vec2 kTextAt{-424, 15}, kRefuseAt{236, -1}, kAgreeAt{372, -1};
constexpr int kFontSize = 24, kNameLength = 15;
constexpr base::Seconds kStay = 6s;

}  // namespace

AddFriendPopup::AddFriendPopup(std::string_view name, int uid)
    : Panel({.name = "AddFriendPopup",
             .size = kSize,
             .background = Res::Common_top_tip_bg,
             .at = Vec2{engine::screen().center().x, engine::screen().top() - kBelowTop},
             .modal = false,
             .animated = false,
             .outside = ui::Outside::Passes}) {
  add<ui::RichLabel>({.at = kTextAt, .name = "request.text"},
                     {.str = poker::text("FRIEND", "REQUEST_ADD_FRIEND"),
                      .values = {app::NameUtil::getNewSplitName(name, kNameLength, kFontSize)},
                      .fontSize = kFontSize,
                      .rowWidth = 600,
                      .rowSpace = 10});
  // The uid is captured by value, as the constructor's argument is gone by the time of a tap.
  addAnswer("request.refuse", kRefuseAt, Res::Common_btn_blue_2, "REFUSE",
            [uid] { app::FriendUtil::onRefuseFriendBtnClicked(uid); });
  addAnswer("request.agree", kAgreeAt, Res::Common_btn_green_2, "AGREE",
            [uid] { app::FriendUtil::onAgreeFriendBtnClicked(uid); });
  // Running out of time hides the strip without calling either answer. The time counts from
  // construction.
  engine::after(*this, kStay, [this] { hide(); });
}

void AddFriendPopup::addAnswer(std::string_view name, Vec2 at, std::string_view picture, std::string_view textKey,
                               std::function<void()> answer) {
  // The closure owns the answer and lives on in the button, long after addAnswer has returned.
  const auto onTap = [this, answer = std::move(answer)] {
    answer();
    hide();
  };
  add<ui::UIButton>({.at = at, .name = name}, {.normal = picture,
                                               .size = kButtonSize,
                                               .text = poker::text("FRIEND", textKey),
                                               .textSize = 22,
                                               .callback = onTap});
}

}  // namespace room
