/*
 * Turns a player's icon into an address and shows its picture, with the gender's default as
 * fallback. The show() overloads meet in showAddress(), which sets the ring and calls load()
 * unless that address is already displayed. load() starts a new occupant before asking for the
 * picture, so a late answer for the previous player finds its lifetime over.
 */
#include "app/views/Avatar.h"

#include <algorithm>
#include <array>

#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/Util.h"
#include "app/player/PlayerManager.h"
#include "app/player/UserRecord.h"
#include "base/Json.h"
#include "base/Url.h"
#include "engine/Sprite.h"
#include "ui/Res.h"

namespace app {
namespace {

// The rings are drawn for a picture of this diameter.
constexpr float kRingOpening = 113;
// Indexed by level - 1: levels 1 to 3 share frame 1, 4 and 5 frame 2, 6 and 7 frame 3, and 8 has
// frame 4.
constexpr std::array<int, Avatar::kHighestVip> kFrameOfVip{1, 1, 1, 2, 2, 3, 3, 4};

}  // namespace

Avatar::Avatar(float diameter, Ring ring)
    : HeaderNode(Res::Common_default_woman, {diameter, diameter}),
      plainRing_(ring),
      ring_(add<ui::Sprite>({.at = center(), .scale = diameter / kRingOpening})) {
  setCascadeTint(true);
  setVip(0);
}

std::string Avatar::addressOf(std::string_view icon) {
  return icon.empty() || base::toLower(icon) == "null" ? std::string() : Util::getIconUrl(icon);
}

std::string Avatar::addressOf(std::string_view icon, int lid, IconRule rule) {
  if (rule == IconRule::byShape) return addressOf(icon);
  if (icon.empty() || base::toLower(icon) == "null") return {};
  const int social = rule == IconRule::socialIfLid1 ? 1 : 2;
  if (lid != social) return Util::hostedPictureUrl(icon);
  return Util::playerPictureUrl(icon);
}

std::string_view Avatar::defaultPicture(int gender) {
  return gender == UserRecord::SEX_BOY ? Res::Common_default_man : Res::Common_default_woman;
}

void Avatar::show(const UserInfo& user) { show(user.icon, user.gender, user.vip); }

void Avatar::show(std::string_view icon, int gender, int vip) { showAddress(addressOf(icon), gender, vip); }

void Avatar::show(const base::Json& record, IconRule rule) {
  showAddress(addressOf(record["icon"].asString(), record["lid"].asInt(), rule), record["gender"].asInt(), 0);
}

void Avatar::showAddress(std::string address, int gender, int vip) {
  setVip(vip);
  // An empty address loads even when loadedAddress_ is empty too; otherwise a change of gender
  // would leave the old default standing.
  if (address.empty() || address != loadedAddress_) load(std::move(address), gender);
}

void Avatar::load(std::string address, int gender) {
  occupant_.renewLifetime();
  loadedAddress_.clear();
  setTexture(defaultPicture(gender));
  getBgSprite().setVisible(true);
  if (address.empty()) return;
  getBgSprite().setVisible(waiting_ == Waiting::onDefault);
  const auto arrive = [this, address](const poker::ImageLoader::Result& result) {
    getBgSprite().setVisible(true);
    // A failure leaves the default picture and an empty loadedAddress_, so the next show() of this
    // address tries again.
    if (!result) return;
    loadedAddress_ = address;
    setTexture(result.picture);
  };
  qv().images.loadAndCacheImage(occupant_, address, arrive, poker::CACHE_TYPE_USER_HEAD_IMG);
}

void Avatar::setVip(int level) {
  // Levels above the highest take its frame: 10 is cut to 8 and reads index 7.
  if (level > 0) return ring_.setPicture(base::fill(Res::vip_frame, kFrameOfVip[std::min(level, kHighestVip) - 1]));
  ring_.setPicture(plainRing_ == Ring::plain ? Res::head_bg_small : std::string_view());
}

}  // namespace app
