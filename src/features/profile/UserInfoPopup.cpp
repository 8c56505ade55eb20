/*
 * Draws the player's own profile from the player's record: portrait, gift, name, gender and level
 * on the left, balances and statistics on the right. Edits of name, gender and picture go to the
 * server through postModfied, which writes the reply into the record; updateMessageInfo and
 * showStoredName draw from that record rather than from the reply. The add methods set the
 * pointers that the update methods write through, so they run first in the constructor. What can
 * be edited depends on the login type.
 */
#include "features/profile/UserInfoPopup.h"

#include <algorithm>

#include "app/Const.h"
#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/NameUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/picture/GiftPicture.h"
#include "app/picture/PictureUpload.h"
#include "app/player/PlayerLevel.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "features/profile/Portrait.h"
#include "features/profile/ProfileUpdate.h"
#include "features/profile/Statistics.h"
#include "ui/EditBox.h"
#include "ui/ProgressBar.h"

namespace profile {
namespace {

using app::Const;
using app::MoneyUtil::splitMoneyForThree;
using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::NineSlice;
using ui::Size;
using ui::Sprite;
using ui::UIButton;
using ui::Vec2;

// The card on the left
constexpr Size kCardSize{356, 494}, kGiftArea{70, 70}, kGenderArea{52, 52}, kNameWell{270, 52}, kNameField{212, 52};
constexpr Size kEditArea{40, 52}, kTransferSize{270, 72};
constexpr Vec2 kCardAt{-298, -31}, kPortraitAt{-298, 106}, kVipAt{-298, 188}, kCameraAt{-298, 30}, kGiftAt{-172, 106};
constexpr Vec2 kIdAt{-298, -20}, kGenderAt{-438, -74}, kNameAt{-274, -74}, kNameFieldAt{-395, -74}, kEditAt{-163, -74};
constexpr Vec2 kLevelBadgeAt{-438, -138}, kLevelBarAt{-409, -138}, kLevelAt{-204, -138};
constexpr Vec2 kTransferAt{-298, -220}, kTransferIconAt{46, 39}, kTransferTextOffset{20, 3};
constexpr ui::ProgressBar::Sizes kLevelBar{194, 18, 12, 12};
constexpr float kVipScale = 1.2f, kGenderScale = 1.25f, kGiftScale = 0.65f, kLargestGift = 80;
constexpr float kNameSize = 26, kTransferTextSize = 30;

// The right side
constexpr Size kBalancesSize{570, 110};
constexpr Vec2 kBalancesAt{191, 161}, kChipsAt{-54, 185}, kGoldAt{216, 185}, kPointsAt{-54, 137}, kAmountOffset{28, 0};
constexpr Vec2 kStatisticsAt{191, -148};

constexpr LabelStyle kIdStyle{.size = 24, .color = ui::palette::kMuted};
constexpr LabelStyle kNameStyle{.size = 28, .bold = true, .maxWidth = kNameWell.width};
constexpr LabelStyle kLevelStyle{.size = 24, .bold = true};
constexpr LabelStyle kAmountStyle{.size = 28, .color = ui::palette::kGold, .bold = true, .maxWidth = 214};
constexpr LabelStyle kNoteStyle{.size = 22, .color = ui::palette::kMuted, .maxWidth = 270};

constexpr std::size_t kLongestName = 20;  // characters in the box, but bytes on the server
constexpr int kShownNameWidth = 14;
// Gender values other than kBoy are drawn as female and toggle to kBoy.
constexpr int kBoy = app::UserRecord::SEX_BOY, kGirl = 0;

// Guests get the camera button and the name box; other logins get a refresh button and a plain
// label.
bool isGuest() { return qv().consts.LOGIN_TYPE == Const::GUEST_LOGIN; }

}  // namespace

UserInfoPopup::UserInfoPopup() : Dialog(ui::kLargeFrame, Res::hall_userinfo_title, {.name = "UserInfoPopup"}) {
  add<NineSlice>({.at = kCardAt}, Res::Common_pop_content, kCardSize);
  addPortrait();
  addGift();
  addIdentity();
  addLevel();
  addTransfer();
  addBalances();
  statistics_ = &add<Statistics>({.at = kStatisticsAt});

  // The gift shop over the profile may have spent chips or points.
  qv().bus.addListener(app::events::EVT_WEARGIFT, *this, [this] {
    updateGiftIcon();
    updateBalances();
  });
  updateMessageInfo();
  updateGiftIcon();
}

void UserInfoPopup::addPortrait() {
  add<Sprite>({.at = kPortraitAt}, Res::userinfo_headbg);
  portrait_ = &add<Portrait>({.at = kPortraitAt, .name = "profile.avatar"});
  // Levels above kHighestVip show the logo of that highest one; at 0 or below there is no logo.
  if (const int vip = std::min(qv().player.getVip(), app::Avatar::kHighestVip); vip > 0) {
    add<Sprite>({.at = kVipAt, .scale = kVipScale, .name = "profile.vip"}, base::fill(Res::vip_logo, vip));
  }
  if (isGuest()) {
    add<UIButton>({.at = kCameraAt, .name = "profile.camera"},
                  {.normal = Res::hall_userinfo_camera, .callback = [this] { showModifyImagePopup(); }});
  } else {
    add<UIButton>({.at = kCameraAt, .name = "profile.refresh"},
                  {.normal = Res::hall_userinfo_refresh, .callback = [this] { updateMessageInfo(Fetch::Force); }});
  }
}

void UserInfoPopup::addGift() {
  const auto openAwayFromTables = [] { qv().routes.openGiftShop({.from = app::GiftShopRequest::From::profile}); };
  // The button has no picture of its own: gift_ is its child, and updateGiftIcon changes the
  // picture there.
  auto& button =
      add<UIButton>({.at = kGiftAt, .name = "profile.gift"}, {.size = kGiftArea, .callback = openAwayFromTables});
  gift_ = &button.add<Sprite>({.at = button.center(), .name = "profile.giftPicture"}, Res::gift_icon);
}

void UserInfoPopup::addIdentity() {
  add<Label>({.at = kIdAt, .name = "profile.id"}, base::fill("ID:%s", qv().player.getUid()), kIdStyle);

  auto& badge = add<UIButton>({.at = kGenderAt, .name = "profile.gender"},
                              {.size = kGenderArea, .callback = [this] { toggleGender(); }});
  gender_ = &badge.add<Sprite>({.at = badge.center(), .scale = kGenderScale, .name = "profile.genderSign"});
  // A Facebook login sees the gender but cannot change it.
  badge.setButtonEnabled(qv().consts.LOGIN_TYPE != Const::FACEBOOK_LOGIN);

  if (!isGuest()) {
    add<Label>({.at = {kLevelBarAt.x, kNameAt.y}, .anchor = ui::anchors::kLeft, .name = "profile.name"},
               app::NameUtil::getNewSplitName(app::UserInfo::own().nickName, kShownNameWidth), kNameStyle);
    // Leaves before the box is made, which is why showStoredName has to check nameBox_.
    return;
  }
  add<NineSlice>({.at = kNameAt}, Res::Common_chat_input_bg, kNameWell);
  nameBox_ = &add<ui::EditBox>({.at = kNameFieldAt, .name = "profile.name"},
                               {.fontSize = kNameSize,
                                .size = kNameField,
                                .placeHolder = poker::text("USERINFO", "NICK_PROMPT"),
                                .maxLength = kLongestName,
                                .callback = [this](const std::string& typed) { rename(typed); }});
  auto& edit = add<UIButton>({.at = kEditAt, .name = "profile.edit"},
                             {.size = kEditArea, .callback = [this] { nameBox_->beginEditing(); }});
  edit.add<Sprite>({.at = edit.center()}, Res::hall_userinfo_eidti_icon);
  showStoredName();
}

void UserInfoPopup::addLevel() {
  const auto level = app::PlayerLevel::of(qv().player.getExp());
  add<Sprite>({.at = kLevelBadgeAt}, Res::Common_level_2);
  add<ui::ProgressBar>({.at = kLevelBarAt, .name = "profile.levelBar"}, Res::Common_progress_bg_2,
                       Res::Common_progress_2, kLevelBar)
      .setValue(level.progress);
  add<Label>({.at = kLevelAt, .anchor = ui::anchors::kLeft, .name = "profile.level"}, level.text(), kLevelStyle);
}

void UserInfoPopup::addBalances() {
  const auto addAmount = [this](std::string_view name, std::string_view icon, Vec2 at,
                                app::MoneyUtil::Shown amount) -> Label& {
    add<Sprite>({.at = at}, icon);
    return add<Label>({.at = at + kAmountOffset, .anchor = ui::anchors::kLeft, .name = name},
                      splitMoneyForThree(amount), kAmountStyle);
  };
  add<NineSlice>({.at = kBalancesAt}, Res::Common_pop_content, kBalancesSize);
  chips_ = &addAmount("profile.chips", Res::Common_coin_2, kChipsAt, qv().player.getMoney());
  points_ = &addAmount("profile.points", Res::Common_point_2, kPointsAt, qv().player.getPoints());
  // The note follows the left-anchored points amount: that starts at x -54 + 28 = -26, so with a
  // width of 90 the note begins at 64.
  pointsNote_ = &add<Label>({.at = points_->position() + Vec2{points_->width(), 0}, .anchor = ui::anchors::kLeft},
                            poker::text("USERINFO", "WILL_CLEAR"), kNoteStyle);
  if (qv().consts.isGoldShow == 1) {
    addAmount("profile.gold", Res::Common_gold, kGoldAt,
              app::MoneyUtil::formatGold(qv().player.getGold(), app::MoneyUtil::GoldForm::always));
  }
}

void UserInfoPopup::updateBalances() {
  chips_->setText(splitMoneyForThree(qv().player.getMoney()));
  points_->setText(splitMoneyForThree(qv().player.getPoints()));
  // Comes after setText, since the note's place depends on the new width.
  pointsNote_->setPosition(points_->position() + Vec2{points_->width(), 0});
}

void UserInfoPopup::addTransfer() {
  const auto open = [this] {
    qv().loading.hide();
    // The popup may be gone after its immediate removal, so the step after it uses qv() and
    // nothing of this.
    qv().popups.removePopup(*this, ui::PopupManager::Removal::Immediate);
    qv().routes.openTransfer(app::Currency::chips);
  };
  add<UIButton>({.at = kTransferAt, .name = "profile.transfer"}, {.normal = Res::Common_btn_green_2,
                                                                  .size = kTransferSize,
                                                                  .text = poker::text("SENDTOOTHERS", "TITLE"),
                                                                  .textSize = kTransferTextSize,
                                                                  .offset = kTransferTextOffset,
                                                                  .callback = open})
      .add<Sprite>({.at = kTransferIconAt}, Res::transfer_icon);
}

// Asks for the player's own uid, with the spinner placed at the statistics. The timeouts_ flag is
// the one that the profile updates use as well.
void UserInfoPopup::requestMyGameDetail() {
  qv().web.call("User-info", {{"other_uid", qv().player.getUid()}})
      .withSpinner(app::Spinner::plain, kStatisticsAt)
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .withRefusalTip([](int, const Json&) { return poker::text("COMMON", "REQUEST_DATA_FAIL"); })
      .then(*this, [this](const Json& info) { statistics_->updateGameInfo(info); });
}

// Reads the record on each call, so after a failed upload or icon update it brings back the stored
// picture.
void UserInfoPopup::updateMessageInfo(Fetch fetch) {
  portrait_->showStored(fetch);
  gender_->setPicture(qv().player.getGender() == kBoy ? Res::common_male_icon : Res::common_female_icon);
}

void UserInfoPopup::updateGiftIcon() {
  // A picture still loading for an earlier gift would replace the new state on arrival, so it is
  // cancelled whether or not there is a gift now.
  qv().images.cancelJobByLoaderId(*gift_);
  if (qv().player.getGiftId() <= 0) {
    gift_->setPicture(Res::gift_icon);
    // An earlier gift picture may have left the sprite scaled down.
    gift_->setScale(1);
    return;
  }
  app::loadGiftPicture(*gift_, qv().player.getGiftId(), [this](const ui::Picture& picture) {
    gift_->setPicture(picture);
    // Fits the longer side into 80 without exceeding a scale of 0.65: a 200 by 120 picture gets 80
    // / 200 = 0.4, while a 100 by 100 one would allow 0.8 and gets 0.65. The 1 avoids a division
    // by zero for a picture without size. It follows setPicture because the sides must be the new
    // picture's.
    gift_->setScale(std::min(kGiftScale, kLargestGift / std::max({gift_->width(), gift_->height(), 1.f})));
  });
}

void UserInfoPopup::showStoredName() {
  // A late reply must not overwrite text that is being typed.
  if (!nameBox_ || nameBox_->isEditing()) return;
  // Reads the name back from the box, so that shownName_ is what the box really holds and an
  // unchanged edit compares equal.
  shownName_ = nameBox_->setText(app::UserInfo::own().nickName).getText();
}

// Success redraws picture and gender from the record. The name box returns to the record's name on
// a reply as well as on a failure, so a name that was not accepted does not stay in it.
void UserInfoPopup::change(const Json& field) {
  postModfied(field, timeouts_)
      .then(*this, [this](const Json&) { updateMessageInfo(); })
      .replied(*this, [this](const Json&) { showStoredName(); })
      .failed(*this, [this](int) { showStoredName(); });
}

// Sends a change only for a valid name that differs from the shown one. The paths without a
// request fall through to the last line, which puts the previous name back in the box.
void UserInfoPopup::rename(const std::string& typed) {
  const std::string_view trimmed = base::trim(typed);
  if (trimmed.empty()) {
    qv().tips.showTopTip(poker::text("USERINFO", "INPUTERROR_EMPTY"));
  } else if (typed.size() > kLongestName) {
    // The size counts bytes: seven characters of three bytes each make 21 and are refused, though
    // the box takes 20 characters.
    qv().tips.showTopTip(poker::text("USERINFO", "INPUTERROR_LENGTH"));
  } else if (trimmed != base::trim(shownName_)) {
    // Set before the reply, so that ending an edit again with the same text sends no second
    // request. When the answer is in, showStoredName sets it from the record, unless the box is
    // being edited.
    shownName_ = typed;
    return change({{"name", typed}});
  }
  nameBox_->setText(shownName_);
}

void UserInfoPopup::toggleGender() {
  const int gender = qv().player.getGender() == kBoy ? kGirl : kBoy;
  // Without a picture of their own the player sees the gender's default one, which changes at
  // once, before the server has answered.
  if (qv().player.getIcon().empty()) portrait_->showDefault(gender);
  change({{"gender", gender}});
}

void UserInfoPopup::showModifyImagePopup() {
  // Each pick starts with a renewed lifetime on pick_, the owner that is handed over with its
  // callback.
  pick_.renewLifetime();
  app::pickPicture(app::PictureUse::avatar, pick_, [this](const std::string& path) { updateIcon(path); });
}

void UserInfoPopup::updateIcon(const std::string& path) {
  // A picker may put every picture under the same path.
  portrait_->setHeaderTex(qv().textures.reloadFile(path));
  // The upload can outlast the popup, so its callbacks hold this owner and touch the popup only
  // while it lives. The icon update is sent either way, which is why timeouts_ is copied into the
  // lambda instead of being read through this.
  const base::Owner popup(*this);
  app::uploadPicture(
      app::PictureUse::avatar, path,
      [popup, this, timeouts = timeouts_](const std::string& url) {
        // Refused or lost, the update leaves the record's avatar, and the profile shows that one again.
        postModfied({{"icon", url}}, timeouts)
            .then(popup, [this](const Json&) { updateMessageInfo(); })
            .refused(popup, [this](int, const Json&) { updateMessageInfo(); })
            .failed(popup, [this](int) { updateMessageInfo(); });
      },
      // The stored avatar comes back, so that the profile shows what the others see.
      [popup, this] {
        // This callback is not bound to an owner as the handlers above are, so it asks by itself.
        if (popup.alive()) updateMessageInfo();
      });
}

}  // namespace profile
