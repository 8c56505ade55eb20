/*
 * Builds the popup that shows the player's invite code with buttons to copy it and share an
 * invite, and lets the player enter a friend's code. The constructor lays out the widgets with the
 * status, input and bind button hidden; the reply to requestInviteInfo then fills in the code and
 * either shows the input or passes the bound friend to setBindedUi. A successful bind ends in the
 * same setBindedUi and also tells the tree view that opened the popup, if it is still there.
 * pending_ holds the names of the running requests, so neither is sent twice at once.
 */
#include "features/tree/MoneyTreeInvitePopup.h"

#include "app/Const.h"
#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/bridge/NativeBridge.h"
#include "app/views/Avatar.h"
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "features/tree/MoneyTreePopup.h"
#include "ui/InputField.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace tree {
namespace {

using namespace engine::actions;
using base::Json;
using ui::Label;
using ui::Sprite;
using ui::Vec2;

constexpr ui::Size kSize{1008, 610};
constexpr float kLeftX = -250, kRightX = 200;
// The code input (240 wide) and the bind button (176) stand side by side, centred on the left column.
constexpr Vec2 kHeadingAt{kLeftX, 200}, kCodeAt{kLeftX, 126}, kCopyAt{kLeftX, 40}, kStatusAt{kLeftX, -26},
    kInputAt{kLeftX - 92, -96}, kBindAt{kLeftX + 124, -96}, kBindedAt{kLeftX, -150}, kInviteAt{kRightX, -240};
constexpr int kCodeLength = 6;
// Both times start in the constructor. A bubble waits 0.5 s and needs 0.25 s to open, which leaves
// about 4.75 s to read it before the guide goes.
constexpr base::Seconds kBubbleWait = 0.5s, kGuideLife = 5.5s;

constexpr engine::LabelStyle kHeading{.size = 28, .color = {255, 209, 82}, .bold = true, .maxWidth = 380};
constexpr engine::LabelStyle kStatus{.size = 22, .color = {255, 246, 201}, .bold = true, .maxWidth = 400};

ui::Node& addBubble(ui::Node& parent, Vec2 at, const std::string& text) {
  auto& bubble = parent.add<ui::NineSlice>({.at = at, .name = "invite.guide.bubble"}, Res::newmoneytree_guideTipBg,
                                           ui::Size{320, 70});
  bubble.add<Label>({.at = bubble.center()}, text,
                    engine::LabelStyle{.size = 20, .color = {90, 40, 10}, .bold = true, .maxWidth = 290});
  // Scale 0 keeps the bubble out of sight during the wait; it then overshoots to 1.1 and settles
  // at 1.
  bubble.setScale(0);
  bubble.run(sequence(delay(kBubbleWait), scaleTo(0.15s, 1.1f), scaleTo(0.1s, 1)));
  return bubble;
}

}  // namespace

MoneyTreeInvitePopup::MoneyTreeInvitePopup(app::Currency currency, MoneyTreePopup* treeView)
    : Panel({.name = "MoneyTreeInvitePopup", .size = kSize, .background = Res::moneytreeinvite_bg}),
      kind_(TreeKind::of(currency)) {
  // treeView may be null. treeView_ then stays empty, and bind() tests it before reporting back.
  if (treeView) treeView_ = *treeView;
  addClose({kSize.width / 2 - 40, kSize.height / 2 - 40}, Res::moneytreeinvite_close);
  add<Label>({.at = kHeadingAt}, poker::text("MONEYTREE", "MY_CODE"), kHeading);
  auto& box = add<Sprite>({.at = kCodeAt}, Res::moneytreeinvite_codeBg);
  code_ = box.add<Label>({.at = box.center(), .name = "invite.code"}, "",
                         engine::LabelStyle{.size = 40, .color = {255, 246, 201}, .bold = true});
  add<ui::UIButton>({.at = kCopyAt, .name = "invite.copy"},
                    {.normal = Res::Common_btn_blue_2, .text = poker::text("MONEYTREE", "COPY"), .callback = [this] {
                       // The code is read at the tap and not captured here, because it is set only
                       // by the reply to requestInviteInfo.
                       qv().native.setClipData(myInviteCode_);
                       qv().tips.showTopTip(poker::text("COMMON", "COPY_SUCCESS"));
                     }});
  status_ = add<Label>({.at = kStatusAt, .name = "invite.status", .visible = false}, "", kStatus);
  input_ = add<ui::InputField>(
      {.at = kInputAt, .name = "invite.input", .visible = false},
      ui::InputField::Options{
          .size = {240, 58}, .placeHolder = poker::text("MONEYTREE", "INPUT_CODE"), .maxLength = kCodeLength});
  bindButton_ = add<ui::UIButton>({.at = kBindAt, .name = "invite.bind", .visible = false},
                                  {.normal = Res::Common_btn_green_2,
                                   .text = poker::text("MONEYTREE", "BIND_SIMPLE"),
                                   .callback = [this] { bind(); }});
  add<Sprite>({.at = {kRightX, 30}, .name = "invite.explanation"},
              kind_.isGold() ? Res::moneytreeinvite_infoGold : Res::moneytreeinvite_infoChip);
  add<ui::UIButton>({.at = kInviteAt, .name = "invite.share"}, {.normal = Res::Common_btn_yellow_big_btn,
                                                                .text = poker::text("MONEYTREE", "INVITE"),
                                                                .callback = [this] { shareInvite(*this); }});

  if (kind_.isGold()) return;
  // The guide: one step, over everything, until a touch or its time.
  auto& guide = add({.z = 10, .name = "invite.guide"});
  // With a size of its own the guide places its children from its corner, so half its size is
  // added to constants measured from the panel's centre. The first bubble lands at 504 - 250 = 254
  // and 305 + 200 + 66 = 571.
  guide.setSize(kSize);
  guide.setAnchor(ui::anchors::kCenter);
  guide.setTouchHandler([this](const ui::Touch&) {
    nextGuideStep();
    return true;
  });
  addBubble(guide, {guide.width() / 2 + kHeadingAt.x, guide.height() / 2 + kHeadingAt.y + 66},
            poker::text("MONEYTREE", "COPY_DESC"));
  addBubble(guide, {guide.width() / 2 + kInviteAt.x - 290, guide.height() / 2 + kInviteAt.y},
            poker::text("MONEYTREE", "INVITE_DESC"));
  guide_ = guide;
  engine::after(*guide_, kGuideLife, [this] { nextGuideStep(); });
}

void MoneyTreeInvitePopup::nextGuideStep() {
  // Both the touch and the timer lead here, so the guide may already have gone.
  if (guide_) guide_->removeFromParent();
}

void MoneyTreeInvitePopup::onShowed() {
  // No handler reads this reply; the call brings the spinner, which requestInviteInfo does
  // without.
  qv().web.call("NewMoneyTree-basicInfo", {{"type", kind_.type}, {"gid", qv().consts.GID}})
      .cancelWith(*this)
      .withSpinner()
      .withTimeoutTip();
  requestInviteInfo();
}

void MoneyTreeInvitePopup::requestInviteInfo() {
  // insert reports false while "info" is still in the set, so a second call returns at once. The
  // settled handler takes the name out again.
  if (!pending_.insert("info").second) return;
  qv().web.call("NewMoneyTree-inviteCodeInfo", {{"type", kind_.type}, {"gid", qv().consts.GID}})
      .cancelWith(*this)
      .withTimeoutTip()
      .settled(*this, [this] { pending_.erase("info"); })
      .then(*this, [this](const Json& info) {
        myInviteCode_ = info["code"].asString("0");
        code_->setText(myInviteCode_);
        status_->setVisible(true);
        // With a code already bound the input and the button simply stay hidden, as the
        // constructor left them.
        if (info["is_bind"].asInt() == 1) return setBindedUi(info["binduserinfo"]);
        input_->setVisible(true);
        bindButton_->setVisible(true);
        status_->setText(poker::text("MONEYTREE", "BIND"));
      });
}

void MoneyTreeInvitePopup::bind() {
  if (!pending_.insert("bind").second) return;
  qv().web.call("NewMoneyTree-friendInvited", {{"type", kind_.type}, {"code", input_->getText()}})
      .cancelWith(*this)
      .withSpinner()
      .withTimeoutTip()
      .settled(*this, [this] { pending_.erase("bind"); })
      .then(*this,
            [this](const Json& info) {
              // Here the reply itself is the friend's record, while the invite info nests the same
              // fields under "binduserinfo".
              setBindedUi(info);
              if (treeView_) treeView_->onBindCodeSucc();
            })
      .refused(*this,
               [](int ret, const Json&) {
                 qv().tips.showTopTip(poker::text("MONEYTREE", ret == 2 || ret == 4 ? "CODE_NOT_EXIST" : "BIND_ERROR"));
               })
      .failed(*this, [](int code) {
        // Only an unreadable reply gets this tip; a timeout has its own from withTimeoutTip.
        if (code == app::WebCall::kUnreadable) qv().tips.showTopTip(poker::text("MONEYTREE", "BIND_ERROR"));
      });
}

void MoneyTreeInvitePopup::setBindedUi(const Json& person) {
  input_->setVisible(false);
  bindButton_->setVisible(false);
  status_->setText(poker::text("MONEYTREE", "BINDED"));
  // One friend is drawn once. A second call would otherwise stack another avatar and name on the
  // first.
  if (bindedUser_) return;
  auto& user = add({.at = kBindedAt, .name = "invite.binded"});
  user.add<app::Avatar>({}, 90).show(person["icon"].asString(), person["gender"].asInt());
  const int uid = person["uid"].asInt();
  // The button has a size and no picture, and lies over the avatar of the same 90 diameter. It
  // captures uid by value because person belongs to the reply, which does not outlast the handler.
  user.add<ui::UIButton>({.name = "invite.binded.avatar"}, {.size = ui::Size{90, 90}, .callback = [uid] {
                                                              qv().routes.openPlayerCard(uid, app::CardAvatar::inert);
                                                            }});
  user.add<Label>({.at = {0, -64}, .name = "invite.binded.name"},
                  app::NameUtil::getNewSplitName(person["name"].asString(), 14),
                  engine::LabelStyle{.size = 22, .bold = true, .maxWidth = 240});
  bindedUser_ = user;
}

}  // namespace tree
