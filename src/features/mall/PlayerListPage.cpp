/*
 * Lays out a heading node above a paged list and offers derived pages the parts that their rows
 * share. `loadIfEmpty` starts the loading; the list asks for pages through `requestPage`, which a
 * derived page answers by calling `addRow` and filling the node it gets back. Heading and rows
 * count x from the same left edge, so their columns line up.
 */
#include "features/mall/PlayerListPage.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/UserRecord.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "features/mall/Paging.h"
#include "ui/PagedList.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace mall {
namespace {

constexpr ui::Size kListSize{1008, 374}, kRowSize{1008, 104}, kPlateSize{936, 100}, kAvatarButton{90, 90};
constexpr ui::Vec2 kListAt{0, -101}, kHeadingAt{-468, 118};
constexpr float kAvatarSize = 88, kNameAfterSign = 24;
constexpr engine::LabelStyle kNameStyle{.size = 25, .bold = true, .maxWidth = 250};

}  // namespace

// The list's callback calls a pure virtual method, so no page may be requested before the derived
// object is built.
PlayerListPage::PlayerListPage(std::string emptyText)
    : heading_(add({.at = kHeadingAt, .name = "mall.heading"})),
      list_(add<ui::PagedList>(
          {.at = kListAt, .name = "mall.list"},
          {.size = kListSize,
           .lastPage = kLastPage,
           .emptyText = std::move(emptyText),
           .requestPage = [this](int page, const base::Owner& owner) { requestPage(page, owner); }})) {}

// Rows already there are kept when the tab is opened again; a list left empty is asked for anew.
void PlayerListPage::loadIfEmpty() {
  if (list_.getItems().empty()) list_.reload();
}

ui::Node& PlayerListPage::addRow(std::string_view name) {
  ui::Node& row = list_.addRow(kRowSize, name);
  // A plate 936 wide, centred in a row of 1008, starts 36 in from the row's edge at -504, which
  // gives -468, the heading's x.
  const auto& plate = row.add<ui::NineSlice>({.at = row.center()}, Res::hall_popup_item_bg, kPlateSize);
  return row.add({.at = {plate.box().left(), plate.y()}});
}

void PlayerListPage::addAvatar(ui::Node& row, float x, int uid, const app::UserInfo& player) {
  row.add<app::Avatar>({.at = {x, 0}}, kAvatarSize).show(player.icon, player.gender);
  row.add<ui::UIButton>(
      {.at = {x, 0}, .name = base::fill("mall.player.%s", uid)},
      {.size = kAvatarButton, .callback = [uid] { qv().routes.openPlayerCard(uid, app::CardAvatar::inert); }});
}

// A gender other than `SEX_BOY` gets the female sign.
void PlayerListPage::addName(ui::Node& row, float x, int gender, std::string name) {
  row.add<ui::Sprite>({.at = {x, 0}},
                      gender == app::UserRecord::SEX_BOY ? Res::common_male_icon : Res::common_female_icon);
  row.add<ui::Label>({.at = {x + kNameAfterSign, 0}, .anchor = ui::anchors::kLeft}, std::move(name), kNameStyle);
}

}  // namespace mall
