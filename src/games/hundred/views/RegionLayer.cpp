/*
 * Builds the four betting regions once and afterwards only switches the visibility and texts of
 * the nodes it made. The constructor keeps pointers to those child nodes in regions_, and the
 * setters reach them through regionOf(), which turns a region id from 1 to 4 into an array slot.
 * Taps go straight to the callback with the region's id; nothing here records a bet.
 */
#include "games/hundred/views/RegionLayer.h"

#include "base/Text.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "games/hundred/Layout.h"
#include "room/TableBalance.h"

namespace hundred {
namespace {

using room::Label;
using room::Node;
using room::Sprite;

constexpr std::string_view kFelt = "image/hundredroom/regionBg.png", kGrey = "image/hundredroom/regionBgGrey.png";
constexpr std::string_view kTotalPlate = "image/hundredroom/betTextBg.png";
constexpr std::array<std::string_view, 4> kSuits{"image/hundredroom/spade.png", "image/hundredroom/heart.png",
                                                 "image/hundredroom/club.png", "image/hundredroom/diamond.png"};
constexpr Vec2 kFeltAt{0, -2}, kSuitAt{0, 2}, kOwnAt{0, -72}, kTotalAt{0, 66};
constexpr room::Size kOwnSize{110, 30}, kTotalSize{110, 30};
constexpr room::Color kOwnColor{254, 255, 161};

}  // namespace

RegionLayer::RegionLayer(std::function<void(int regionId)> onTap) {
  for (int id = 1; id <= 4; ++id) {
    // Ids start at 1 and the array at 0, so region 3 lives in regions_[2] and takes kSuits[2].
    Region& region = regions_[id - 1];
    const Vec2 at = regionPoint(id);
    region.felt = &add<Sprite>({.at = at + kFeltAt}, kFelt);
    region.grey = &add<Sprite>({.at = at + kFeltAt, .visible = false}, kGrey);
    add<Sprite>({.at = at + kSuitAt}, kSuits[id - 1]);
    Node& box = add<Node>({.at = at, .anchor = {0.5f, 0.5f}, .name = base::fill("hundred.region.%s", id)});
    box.setSize(kRegionSize);
    // The bet is asked for as the finger lands, once per touch; the later phases are answered with
    // true but do nothing. The callback and id are copied into the handler, which outlives this
    // constructor.
    box.setTouchHandler([onTap, id](const engine::Touch& touch) {
      if (touch.phase == engine::Touch::Phase::Began) onTap(id);
      return true;
    });
    region.own = &add<Node>({.at = at + kOwnAt, .anchor = {0.5f, 0.5f}, .z = 2, .visible = false});
    region.own->setSize(kOwnSize);
    region.ownText = &region.own->add<Label>({.at = region.own->center(), .name = base::fill("hundred.own.%s", id)}, "",
                                             engine::LabelStyle{.size = 24, .color = kOwnColor, .maxWidth = 106});
    region.total = &add<room::NineSlice>({.at = at + kTotalAt, .z = 2, .visible = false}, kTotalPlate, kTotalSize);
    region.totalText =
        &region.total->add<Label>({.at = region.total->center(), .name = base::fill("hundred.total.%s", id)}, "",
                                  engine::LabelStyle{.size = 22, .maxWidth = 104});
  }
}

// Null for an id outside 1 to 4, which makes the setters ignore such an id.
RegionLayer::Region* RegionLayer::regionOf(int regionId) {
  return regionId >= 1 && regionId <= 4 ? &regions_[regionId - 1] : nullptr;
}

void RegionLayer::setGrey(int regionId, bool grey) {
  if (Region* region = regionOf(regionId)) {
    region->felt->setVisible(!grey);
    region->grey->setVisible(grey);
  }
}

// The grey sprite's visibility is the only record of this state, so setGrey() must stay the one
// place that changes it.
bool RegionLayer::isGrey(int regionId) const {
  return regionId >= 1 && regionId <= 4 && regions_[regionId - 1].grey->isVisible();
}

void RegionLayer::showOwn(int regionId, std::int64_t amount) {
  if (Region* region = regionOf(regionId)) {
    // An amount of zero or less hides the plate and empties its text, which is how reset() clears
    // it.
    region->own->setVisible(amount > 0);
    region->ownText->setText(amount > 0 ? room::amountText(amount) : "");
  }
}

void RegionLayer::showTotal(int regionId, std::int64_t amount) {
  if (Region* region = regionOf(regionId)) {
    region->total->setVisible(amount > 0);
    region->totalText->setText(amount > 0 ? room::amountText(amount) : "");
  }
}

void RegionLayer::reset() {
  for (int id = 1; id <= 4; ++id) {
    setGrey(id, false);
    showOwn(id, 0);
    showTotal(id, 0);
  }
}

}  // namespace hundred
