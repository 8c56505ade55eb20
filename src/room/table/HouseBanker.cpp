/*
 * Puts together the banker's figure, the tips that fly to it and an optional tip button. A still
 * picture and a moving dealer share one sprite reference, and `moving_` tells them apart.
 */
#include "room/table/HouseBanker.h"

#include "base/Text.h"
#include "engine/Sprite.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace room {
namespace {

Sprite& figureOf(Node& banker, const HouseBanker::Options& options) {
  if (!options.still.empty()) return banker.add<Sprite>({.at = options.at, .name = options.name}, options.still);
  return banker.add<DealerFigure>({.at = options.at, .name = options.name}, options.figure);
}

}  // namespace

HouseBanker::HouseBanker(const Options& options) : figure_(figureOf(*this, options)) {
  // The cast holds because figureOf() tests the same `still`. Null means a banker that cannot nod,
  // which nod() checks for.
  moving_ = options.still.empty() ? static_cast<DealerFigure*>(&figure_) : nullptr;
  // `effects` must be set, as it is dereferenced here.
  tips_ = &add<DealerTips>({}, moving_, *options.effects, options.route);
  if (options.tipButtonAt) {
    tipButton_ = &add<ui::UIButton>({.at = *options.tipButtonAt, .name = base::fill("%s.tip", options.name)},
                                    {.normal = Res::Common_room_heart, .popModel = true, .callback = options.onTip});
  }
}

Node& HouseBanker::tipped(std::optional<Vec2> from) { return tips_->launch(from); }

void HouseBanker::showHouse(bool shown) {
  // Tips are children of another node, so those in flight stay visible.
  figure_.setVisible(shown);
  if (tipButton_) tipButton_->setVisible(shown);
}

void HouseBanker::nod() {
  if (moving_) moving_->nod();
}

}  // namespace room
