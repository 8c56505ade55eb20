/*
 * Runs the install function of each feature and game once, in a fixed order. Client calls this at
 * the end of its constructor, when the services already exist, so an install may use them. A new
 * module needs both its include and its call here; with the include alone it still compiles, but
 * its install is not run.
 */
#include "main/Features.h"

#include "features/activities/Feature.h"
#include "features/hall/Feature.h"
#include "features/login/Feature.h"
#include "features/mall/Feature.h"
#include "features/profile/Feature.h"
#include "features/shop/Feature.h"
#include "features/social/Feature.h"
#include "features/transfer/Feature.h"
#include "features/tree/Feature.h"
#include "games/dice/Feature.h"
#include "games/dummy/Feature.h"
#include "games/gaple/Feature.h"
#include "games/hundred/Feature.h"
#include "games/king/Feature.h"
#include "games/pokdeng/Feature.h"
#include "games/qiuqiu/Feature.h"
#include "games/slot/Feature.h"
#include "games/smallslot/Feature.h"
#include "games/texas/Feature.h"
#include "room/Feature.h"

namespace parlor {

void installFeatures() {
  activities::install();
  dice::install();
  dummy::install();
  hundred::install();
  gaple::install();
  hall::install();
  king::install();
  login::install();
  pokdeng::install();
  mall::install();
  profile::install();
  shop::install();
  slot::install();
  smallslot::install();
  social::install();
  qiuqiu::install();
  room::install();
  texas::install();
  transfer::install();
  tree::install();
}

}  // namespace parlor
