/*
 * Shows the player's own identity with editable contact ids and an online switch, and exchanges
 * these with the server. The constructor picks the contact rows by language; requestMyselAgency
 * loads the stored values through updateMessage, and the OK button saves through requestAgency,
 * which loads them again on success. saving_ allows one save at a time.
 */
#include "features/transfer/agent/ProxyMessageView.h"

#include "app/Services.h"
#include "app/Settings.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/transfer/agent/DeskLayout.h"
#include "ui/InputField.h"
#include "ui/SlidingButton.h"

namespace transfer {
namespace {

using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::Vec2;

// Zero means online, the reverse of a boolean, so convert through these names and never pass
// isChecked() straight to the server.
constexpr int kOnline = 0, kOffline = 1;  // `online`, as the server means it

constexpr std::string_view kLineSign = "image/mall/contact_line.png";
constexpr Vec2 kAvatarAt{-320, 6}, kIdAt{-320, -100}, kNameAt{-170, 96};
constexpr float kAvatarSize = 129, kSignX = -146, kSignSize = 48, kLabelX = -110, kEntryX = 200, kSwitchX = 350;
constexpr float kFirstRowY = 26, kSecondRowY = -48, kOnlyRowY = -10, kOnlineY = -126;
constexpr ui::Size kEntrySize{420, 58};
constexpr LabelStyle kNameStyle{.size = 32, .color = ui::palette::kGold, .bold = true, .maxWidth = 580};
constexpr LabelStyle kTextStyle{.size = 26, .color = ui::palette::kBody, .bold = true, .maxWidth = 420};

}  // namespace

ProxyMessageView::ProxyMessageView()
    : online_(add<ui::SlidingButton>({.at = {kSwitchX, kOnlineY}, .name = "agent.online"})) {
  desk::furnish(*this, "agent.ok", poker::text("COMMON", "OK"), [this] { requestAgency(); });
  addIdentity();
  // wa_ is set in both branches, so later code uses it unchecked. bbm_ stays null for Thai and has
  // to be tested before each use. The single Thai row sits at kOnlyRowY, between the two rows of
  // the other languages.
  if (qv().settings.LANG == app::LANG_TH) {
    wa_ = &addContact("agent.line", "LINE", kLineSign, kOnlyRowY);
  } else {
    wa_ = &addContact("agent.wa", "WA", Res::Mall_vip_top_up_wa, kFirstRowY);
    bbm_ = &addContact("agent.bbm", "BBM", Res::Mall_vip_top_up_bbm, kSecondRowY);
  }
  add<Label>({.at = {kNameAt.x, kOnlineY}, .anchor = ui::anchors::kLeft}, poker::text("MALL", "PROXY_ONLINE"),
             kTextStyle);
  online_.setChecked(false);
}

void ProxyMessageView::addIdentity() {
  const auto& player = qv().player;
  add<ui::Sprite>({.at = kAvatarAt}, Res::Mall_agent_header_big);
  // The avatar is added after its frame but has to lie under it, hence z -1. The plate from
  // furnish has the same z, so keep that call before addIdentity.
  add<app::Avatar>({.at = kAvatarAt, .z = -1}, kAvatarSize, app::Avatar::Ring::none)
      .show(player.getIcon(), player.getGender());
  add<Label>({.at = kIdAt, .name = "agent.id"}, base::fill("ID:%s", player.getUid()), kTextStyle);
  add<Label>({.at = kNameAt, .anchor = ui::anchors::kLeft, .name = "agent.name"}, player.getName(), kNameStyle);
}

ui::InputField& ProxyMessageView::addContact(std::string_view name, std::string service, std::string_view sign,
                                             float y) {
  add<ui::Sprite>({.at = {kSignX, y}}, sign).setSize({kSignSize, kSignSize});
  add<Label>({.at = {kLabelX, y}, .anchor = ui::anchors::kLeft}, std::move(service), kTextStyle);
  return add<ui::InputField>(
      {.at = {kEntryX, y}, .name = name},
      {.size = kEntrySize, .placeHolder = poker::text("MALL", "PROXY_INPUT_TIP"), .maxLength = desk::kLongestEntry});
}

void ProxyMessageView::requestMyselAgency() {
  qv().web.call("Agency-getMySelf", {{"type", "money"}})
      .withSpinner()
      .withTimeoutTip(app::TimeoutTip::once)
      .then(*this, [this](const Json& info) { updateMessage(info); });
}

// A null answer changes nothing, and an id that is absent leaves its field as typed.
void ProxyMessageView::updateMessage(const Json& info) {
  if (info.isNull()) return;
  if (const auto id = info["wa"].toString()) wa_->setText(*id);
  if (const auto id = info["bbm"].toString(); id && bbm_) bbm_->setText(*id);
  // A missing value counts as online, and so does anything but 1: 0 gives a checked switch, 1 an
  // unchecked one.
  online_.setChecked(info["online"].asInt(kOnline) != kOffline);
}

void ProxyMessageView::requestAgency() {
  if (saving_) return;
  const std::string wa = wa_->trimmed(), bbm = bbm_ ? bbm_->trimmed() : "";
  // Every contact field on the page must be filled. A null bbm_ is no error, since that field does
  // not exist for Thai.
  if (wa.empty() || (bbm_ && bbm.empty())) return qv().tips.showTopTip(poker::text("MALL", "PROXY_INPUT_TIP"));

  saving_ = true;
  // The LINE id travels under the same "wa" key as the other id, and updateMessage reads it back
  // from there. For Thai, "bbm" is sent as an empty string.
  const Json field{{"wa", wa}, {"bbm", bbm}, {"online", online_.isChecked() ? kOnline : kOffline}};
  qv().web.call("Agency-update", {{"field", field}, {"type", "money"}})
      .withSpinner()
      .withTimeoutTip(app::TimeoutTip::once)
      .withRefusalTip([](int, const Json&) { return poker::text("COMMON", "REQUEST_DATA_FAIL"); })
      .settled(*this, [this] { saving_ = false; })
      .apply([](const Json&) { qv().tips.showTopTip(poker::text("FEEDBACK", "SUBMITSUCCESS")); })
      .then(*this, [this](const Json&) { requestMyselAgency(); });
}

}  // namespace transfer
