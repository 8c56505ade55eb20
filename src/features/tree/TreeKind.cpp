/*
 * Holds the fixed data of the two trees, turns amounts into the text a tree shows, and passes an
 * invitation from the server on to the phone's share sheet.
 */
#include "features/tree/TreeKind.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/bridge/NativeBridge.h"
#include "app/player/PlayerManager.h"
#include "ui/Res.h"

namespace tree {

// Both kinds are static, so the returned reference stays valid and callers may keep it. Any
// currency other than gold gets the chip tree.
const TreeKind& TreeKind::of(app::Currency currency) {
  static constexpr TreeKind kChips{app::Currency::chips,
                                   "money",
                                   Res::newmoenytree_samllChipIcon,
                                   Res::moenytree_chipCoin,
                                   Res::newmoneytree_chipIconMid,
                                   "#newMoneyTreeAnimChip%s.png"};
  static constexpr TreeKind kGold{app::Currency::gold,           "gold",
                                  Res::moenytree_samllGoldIcon,  Res::moenytree_goldCoin,
                                  Res::newmoneytree_goldIconMid, "#newMoneyTreeAnimGold%s.png"};
  return currency == app::Currency::gold ? kGold : kChips;
}

std::string TreeKind::shown(std::int64_t amount) const {
  using namespace app::MoneyUtil;
  // The amount is shortened first, by the rule of its currency, and the result is then split.
  return splitMoney(isGold() ? formatGold(amount, GoldForm::always) : Shown(amount));
}

void shareInvite(const base::Owner& owner) {
  qv().player.requestInvite("tree", owner, [](const base::Json& reply) {
    const base::Json& info = reply["info"];
    // A failed reply, or one without a description or link, ends here and opens nothing; a missing
    // title doesn't stop it.
    if (reply["ret"].toInt() != 0 || !info.has("desc") || !info.has("url")) return;
    qv().native.socialShare(info["title"].asString(), info["desc"].asString() + " " + info["url"].asString());
  });
}

}  // namespace tree
