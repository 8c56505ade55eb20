/*
 * Shows a popup that counts a fixed list of uids and fills a scrolling list with profile cards,
 * one page at a time. Opening it triggers the first load; from then on the paged list calls
 * requestPage(), which asks the web service for a slice of uids_ and hands the answer to
 * addCards(). Each request ends by telling the list either which page comes next or that the page
 * failed. The running number of cards, cards_, is shared by all pages and decides the column of a
 * new card.
 */
#include "games/hundred/views/StandingPlayers.h"

#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/views/Avatar.h"
#include "base/Text.h"
#include "core/Services.h"
#include "core/StyleUtil.h"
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

constexpr room::Size kPopupSize{1008, 609}, kListSize{924, 448}, kRowSize{924, 104}, kCardSize{300, 96};
constexpr Vec2 kListAt{0, -52}, kOpensAt{0, -4};
constexpr float kCountBelowTop = 110;
constexpr float kCardsAt[] = {146, 462, 778};  // across a row
// On a card, from its bottom left corner.
constexpr Vec2 kAvatarAt{56, 48}, kNameAt{108, 66}, kMoneyAt{108, 30};
constexpr float kTextWidth = 180;
// The smallest last page given to the list, so an empty list of uids still counts as one page
// there.
constexpr int kLastPageUnknown = 1;
constexpr float kAvatar = 82;
constexpr room::Color kCountColor{123, 170, 255}, kNumberColor{255, 255, 160}, kNameColor{10, 10, 10},
    kMoneyColor{52, 123, 255};
constexpr std::string_view kTitle = "platform/image/hundredroom/no_seat_popup_title.png",
                           kChipFrame = "image/hundredroom/no_seat_popup_coin.png",
                           kGoldFrame = "image/hundredroom/no_seat_popup_gold.png",
                           kAvatarFrame = "image/hundredroom/no_seat_popup_header.png";
const base::Json kFields = base::Json::array({"name", "icon", "uid", "gender", "lid", "gid", "exp", "money", "gold"});

int lastPageOf(std::size_t uids) {
  // Rounds up to whole pages: 31 uids give (31 + 14) / 15 = 3 pages, and 30 give 2.
  return uids == 0 ? 0 : static_cast<int>((uids + StandingPlayersPopup::kPage - 1) / StandingPlayersPopup::kPage);
}

// The title stands where the market's style puts that of the invitation to play, with its flowers.
ui::Frame frame() {
  ui::Frame frame = ui::kLargeFrame.on(Res::Share_popup_bg).sized(kPopupSize).withFlowers();
  frame.titleY = kPopupSize.height / 2 + qv().style.getAttr("InvitePlay", "TITLEY").asInt();
  return frame;
}

}  // namespace

StandingPlayersPopup::StandingPlayersPopup(std::vector<int> uids)
    : Dialog(frame(), kTitle, {.name = kName, .at = engine::screen().center() + kOpensAt}),
      uids_(std::move(uids)),
      list_(add<ui::PagedList>(
          {.at = kListAt, .name = "standing.list"},
          {.size = kListSize,
           .lastPage = std::max(kLastPageUnknown, lastPageOf(uids_.size())),
           .requestPage = [this](int page, const base::Owner& owner) { requestPage(page, owner); }})) {
  // The words end at the node's origin and the number starts there, so the pair is centred by
  // moving the node half the difference of their widths. With words 200 wide and a number 40 wide
  // it moves 80 to the right, and the pair reaches from -120 to 120.
  const Vec2 countAt{0, kPopupSize.height / 2 - kCountBelowTop};
  Node& count = add({.at = countAt});
  const std::string text = poker::text("HUNDRED", "NO_SEAT_PLAYERS");
  Label& words = count.add<Label>({.anchor = {1, 0.5f}}, text, engine::LabelStyle{.size = 28, .color = kCountColor});
  Label& number = count.add<Label>({.anchor = {0, 0.5f}, .name = "standing.count"}, base::toText(uids_.size()),
                                   engine::LabelStyle{.size = 28, .color = kNumberColor});
  // The words and the number, centred together.
  count.setPosition(countAt + Vec2{(words.width() - number.width()) / 2, 0});
}

// Nothing is asked for before the popup has opened, nor for a list without uids.
void StandingPlayersPopup::onShowed() {
  if (!uids_.empty()) list_.loadOnce();
}

void StandingPlayersPopup::requestPage(int page, const base::Owner& owner) {
  // Pages count from 1: page 2 starts at index 15.
  const std::size_t first = static_cast<std::size_t>(page - 1) * kPage;
  // A page past the end is answered at once with 0, the same value that marks the last page below,
  // and no request is sent.
  if (first >= uids_.size()) return list_.pageArrived(0);
  base::Json oids = base::Json::array();
  for (std::size_t n = first; n < uids_.size() && n < first + kPage; ++n) oids.push(uids_[n]);
  // With 31 uids, page 2 asks for indexes 15 to 29 and names page 3 as next; page 3 asks for index
  // 30 alone and names 0.
  const int next = first + kPage < uids_.size() ? page + 1 : 0;
  // The spinner keeps the list still while a page comes; after a failure other than a time-out it goes by itself.
  qv().web.call("User-infoByFields", {{"oids", oids}, {"field", kFields}})
      .withSpinner(app::Spinner::blocking)
      .keepingSpinnerOnFailure()
      .withTimeoutTip()
      .cancelWith(owner)
      .then(owner,
            [this, next, asked = oids.size()](const base::Json& info) {
              // The cards go in before the list hears that the page has arrived. The next page was
              // worked out from the uids, so a short answer doesn't shift it.
              addCards(app::firstRows(info, asked));
              list_.pageArrived(next);
            })
      .refused(owner,
               [this](int, const base::Json&) {
                 qv().tips.showTopTip(poker::text("COMMON", "REQUEST_DATA_FAIL"));
                 // A refusal also has to report the failed page, as a failed call does, or the
                 // list would still be waiting for it.
                 list_.pageFailed();
               })
      .failed(owner, [this](int) { list_.pageFailed(); });
}

void StandingPlayersPopup::addCards(const base::Json& records) {
  const std::size_t perRow = std::size(kCardsAt);
  Node* row = nullptr;
  for (const base::Json& record : records.items()) {
    // The row pointer lasts for one call, so the first record of each page opens a row. A full
    // page of 15 fills five rows exactly, and the next page then starts in the left column.
    if (cards_ % perRow == 0 || !row) row = &list_.addRow(kRowSize);
    const float x = kCardsAt[cards_ % perRow];
    // Counted before the card is named, so the names start at 1.
    ++cards_;
    Node& card =
        row->add<room::NineSlice>({.at = {x, kRowSize.height / 2}, .name = base::fill("standing.card.%s", cards_)},
                                  Res::choose_item_bg, kCardSize);
    card.add<Sprite>({.at = card.center()}, room::isGoldRoom() ? kGoldFrame : kChipFrame);
    // The icon is a full address when the record says lid 1, else it lies below the image host.
    card.add<app::Avatar>({.at = kAvatarAt}, kAvatar, app::Avatar::Ring::none)
        .show(record, app::Avatar::IconRule::socialIfLid1);
    card.add<Sprite>({.at = kAvatarAt, .z = 1}, kAvatarFrame);
    card.add<Label>({.at = kNameAt, .anchor = {0, 0.5f}, .name = "standing.name"},
                    app::NameUtil::getNewSplitName(record["name"].asString(), 10, 26),
                    engine::LabelStyle{.size = 26, .color = kNameColor, .maxWidth = kTextWidth});
    // The record carries both balances; the kind of room decides which one is shown, in step with
    // the frame chosen above.
    const std::int64_t money = room::isGoldRoom() ? record["gold"].asInt64() : record["money"].asInt64();
    card.add<Label>({.at = kMoneyAt, .anchor = {0, 0.5f}, .name = "standing.money"}, room::amountText(money),
                    engine::LabelStyle{.size = 26, .color = kMoneyColor, .maxWidth = kTextWidth});
  }
}

}  // namespace hundred
