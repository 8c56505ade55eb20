#include "games/hundred/views/StandingPlayers.h"

#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/views/Avatar.h"
#include "base/Text.h"
#include "core/Services.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "ui/PagedList.h"
#include "ui/Res.h"
#include "ui/TopTipManager.h"

namespace hundred {
namespace {

using room::Label;
using room::Sprite;
using room::Vec2;

constexpr room::Size kPopupSize{828, 550}, kListSize{780, 380}, kRowSize{780, 124}, kCardSize{250, 116};
constexpr Vec2 kTitleAt{0, 245}, kCountAt{0, 165}, kListAt{0, -50};
constexpr int kCardsInARow = 3, kLastPageUnknown = 1;
constexpr float kAvatar = 82;
constexpr room::Color kCountColor{123, 170, 255}, kNumberColor{255, 255, 160}, kMoneyColor{255, 255, 160};
constexpr std::string_view kTitle = "platform/image/hundredroom/no_seat_popup_title.png";
constexpr std::string_view kCard = "image/hundredroom/no_seat_popup_card.png";
const base::Json kFields = base::Json::array({"name", "icon", "uid", "gender", "lid", "gid", "exp", "money", "gold"});

int lastPageOf(std::size_t uids) {
  return uids == 0 ? 0 : static_cast<int>((uids + StandingPlayersPopup::kPage - 1) / StandingPlayersPopup::kPage);
}

}  // namespace

StandingPlayersPopup::StandingPlayersPopup(std::vector<int> uids)
    : Panel({.name = kName, .size = kPopupSize, .background = Res::Common_popup_bg_mid_2}),
      uids_(std::move(uids)),
      list_(add<ui::PagedList>(
          {.at = kListAt, .name = "standing.list"},
          {.size = kListSize,
           .lastPage = std::max(kLastPageUnknown, lastPageOf(uids_.size())),
           .requestPage = [this](int page, const base::Owner& owner) { requestPage(page, owner); }})) {
  add<Sprite>({.at = kTitleAt}, kTitle);
  Node& count = add({.at = kCountAt});
  const std::string text = poker::text("HUNDRED", "NO_SEAT_PLAYERS");
  Label& words = count.add<Label>({.anchor = {1, 0.5f}}, text, engine::LabelStyle{.size = 28, .color = kCountColor});
  count.add<Label>({.anchor = {0, 0.5f}, .name = "standing.count"}, base::toText(uids_.size()),
                   engine::LabelStyle{.size = 28, .color = kNumberColor});
  count.setPosition(kCountAt + Vec2{words.width() / 2 - 20, 0});
}

// Nothing is asked for before the popup has opened, nor for a list without uids.
void StandingPlayersPopup::onShowed() {
  if (!uids_.empty()) list_.loadOnce();
}

void StandingPlayersPopup::requestPage(int page, const base::Owner& owner) {
  const std::size_t first = static_cast<std::size_t>(page - 1) * kPage;
  if (first >= uids_.size()) return list_.pageArrived(0);
  base::Json oids = base::Json::array();
  for (std::size_t n = first; n < uids_.size() && n < first + kPage; ++n) oids.push(uids_[n]);
  const int next = first + kPage < uids_.size() ? page + 1 : 0;
  qv().web.call("User-infoByFields", {{"oids", oids}, {"field", kFields}})
      .withTimeoutTip()
      .cancelWith(owner)
      .then(owner,
            [this, next](const base::Json& info) {
              addCards(info);
              list_.pageArrived(next);
            })
      .refused(owner,
               [this](int, const base::Json&) {
                 qv().tips.showTopTip(poker::text("COMMON", "REQUEST_DATA_FAIL"));
                 list_.pageFailed();
               })
      .failed(owner, [this](int) { list_.pageFailed(); });
}

void StandingPlayersPopup::addCards(const base::Json& records) {
  Node* row = nullptr;
  for (const base::Json& record : records.items()) {
    if (cards_ % kCardsInARow == 0) row = &list_.addRow(kRowSize);
    if (!row) row = &list_.addRow(kRowSize);
    const int column = static_cast<int>(cards_ % kCardsInARow);
    ++cards_;
    const Vec2 at{kCardSize.width / 2 + 10 + (kCardSize.width + 10) * static_cast<float>(column), kRowSize.height / 2};
    Node& card =
        row->add<room::NineSlice>({.at = at, .name = base::fill("standing.card.%s", cards_)}, kCard, kCardSize);
    // The icon is a full address when the record says lid 1, else it lies below the image host.
    card.add<app::Avatar>({.at = {kAvatar / 2 + 12, kCardSize.height / 2}}, kAvatar)
        .show(record, app::Avatar::IconRule::socialIfLid1);
    card.add<Label>({.at = {kAvatar + 22, kCardSize.height / 2 + 20}, .anchor = {0, 0.5f}, .name = "standing.name"},
                    app::NameUtil::getNewSplitName(record["name"].asString(), 8, 16),
                    engine::LabelStyle{.size = 22, .maxWidth = 140});
    card.add<Sprite>({.at = {kAvatar + 34, kCardSize.height / 2 - 20}, .scale = 0.7f},
                     room::isGoldRoom() ? Res::Common_gold_icon : Res::Hall_top_coin_new);
    const std::int64_t money = room::isGoldRoom() ? record["gold"].asInt64() : record["money"].asInt64();
    card.add<Label>({.at = {kAvatar + 50, kCardSize.height / 2 - 20}, .anchor = {0, 0.5f}, .name = "standing.money"},
                    room::amountText(money), engine::LabelStyle{.size = 22, .color = kMoneyColor, .maxWidth = 110});
  }
}

}  // namespace hundred
