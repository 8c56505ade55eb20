/*
 * Fetches players to invite, lets the user tick them and sends the ticked uids in one request.
 * onShowed asks the server, showCandidates stores the reply in candidates_, and the list then
 * builds its tiles from there row by row. The selected flags in candidates_ are the truth; after a
 * change drawTicks redraws the boxes on screen from them. Tiles hold references into candidates_,
 * so it must not grow once rows exist.
 */
#include "room/popups/InviteFriendToPlayPop.h"

#include <algorithm>

#include "app/Const.h"
#include "app/GameCatalogue.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/Umeng.h"
#include "app/net/WebApi.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/ListView.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace room {
namespace {

using base::Json;
using engine::LabelStyle;

constexpr std::size_t MAX_NUM = 50, kPerRow = app::Const::friendDisplay;

constexpr Size kList{919, 364}, kWell{944, 380}, kRow{919, 110}, kSelectAllArea{220, 52};
constexpr Vec2 kListAt{0, -4}, kSelectAllAt{-356, 216}, kInviteAt{0, -244};
constexpr float kTilePitch = 319, kAvatarSize = 78;

// In a tile, from its bottom left corner.
constexpr Vec2 kAvatarAt{52, 50}, kNameAt{104, 68}, kCoinAt{118, 32}, kAmountAt{138, 32}, kBoxAt{250, 50};
constexpr LabelStyle kNameStyle{.size = 26, .box = {122, 34}};
constexpr LabelStyle kAmountStyle{.size = 22, .color = ui::palette::kGold, .bold = true, .maxWidth = 88};

void tip(std::string_view key) { qv().tips.showTopTip(poker::text("INVITEPLAY", key)); }

std::string_view checkBox(bool on) { return on ? Res::Common_checkbox_selected : Res::Common_checkbox_normal; }

// A free function, as its result feeds the Dialog base before the members exist.
ui::Frame frame() {
  ui::Frame frame = ui::kLargeFrame;
  frame.titleY = frame.size.height / 2 + qv().style.getAttr("InvitePlay", "TITLEY").asInt();
  return frame;
}

void addBalance(Node& tile, const app::UserInfo& user) {
  using namespace app::MoneyUtil;
  // A gold game shows the gold balance with its own coin, other games the money.
  const bool gold = app::isGoldGame(qv().app.gameId);
  tile.add<Sprite>({.at = kCoinAt, .scale = 0.75f}, gold ? Res::Common_gold : Res::Common_coin_2);
  tile.add<Label>({.at = kAmountAt, .anchor = anchors::kLeft},
                  splitMoney(gold ? formatGold(user.gold, GoldForm::always) : Shown(user.money)), kAmountStyle);
}

}  // namespace

InviteFriendToPlayPop::InviteFriendToPlayPop()
    : Dialog(frame(), Res::invite_title, {.name = "InviteFriendToPlayPop"}),
      selectAllBox_(addSelectAll()),
      list_(add<ui::ListView>({.at = kListAt, .z = 1, .name = "invite.list"}, kList)),
      noPeople_(add<Label>({.at = kListAt, .z = 1, .name = "invite.nobody", .visible = false},
                           poker::text("INVITEPLAY", "NO_PEOPLE"),
                           LabelStyle{.size = 28, .color = ui::palette::kMuted})) {
  // Added after the list but drawn behind it, since the list and the label have z 1.
  add<NineSlice>({.at = kListAt}, Res::Common_pop_content, kWell);
  addBottomButton(Slot::Middle, "invite.send", Res::Common_btn_green_big, poker::text("BANKRUPT", "INVITE_NOW"),
                  [this] { send(); })
      .setPosition(kInviteAt);
  list_.addNodes(kRow, [this](Node& row, std::size_t index) {
    for (std::size_t column = 0; column < kPerRow && index * kPerRow + column < candidates_.size(); ++column) {
      // Columns 0, 1 and 2 stand at -319, 0 and 319 from the row's middle, so the row is centred
      // for three tiles.
      addTile(row, row.center() + Vec2{kTilePitch * (column - 1.f), 0}, candidates_[index * kPerRow + column]);
    }
  });
  qv().umeng.report(app::KUmengInvitePlayClicked);
}

Sprite& InviteFriendToPlayPop::addSelectAll() {
  auto& button = add<ui::UIButton>(
      {.at = kSelectAllAt, .name = "invite.all"},
      {.size = kSelectAllArea, .pressLook = ui::PressLook::Still, .callback = [this] { toggleAll(); }});
  // The box is centred in a square of 52 by 52; the caption starts at 52 and has 220 - 52 = 168
  // left.
  const float middle = kSelectAllArea.height / 2;
  button.add<Label>({.at = {2 * middle, middle}, .anchor = anchors::kLeft}, poker::text("COMMON", "SELECTALL"),
                    LabelStyle{.color = ui::palette::kBody, .maxWidth = kSelectAllArea.width - 2 * middle});
  return button.add<Sprite>({.at = {middle, middle}}, checkBox(false));
}

void InviteFriendToPlayPop::onShowed() {
  qv().web.call("Goldroom-getPushPeople", {{"gameid", qv().app.gameId}, {"level", qv().consts.level}})
      .withSpinner()
      .withTimeoutTip()
      .cancelWith(*this)
      .then(*this, [this](const Json& rows) { showCandidates(rows); });
}

void InviteFriendToPlayPop::showCandidates(const Json& rows) {
  for (const Json& row : rows.items()) {
    // Rows without a uid are skipped, as an invitation needs one, and once 50 players are stored
    // the rest are ignored.
    if (candidates_.size() < MAX_NUM && row.has("uid")) candidates_.push_back({row["uid"], app::UserInfo::from(row)});
  }
  noPeople_.setVisible(candidates_.empty());
  // Rounds up, so that the last row may be part full: with three to a row, 7 players take (7 + 2)
  // / 3 = 3 rows.
  list_.setLengthAndJump((candidates_.size() + kPerRow - 1) / kPerRow);
}

void InviteFriendToPlayPop::addTile(Node& row, Vec2 at, Candidate& candidate) {
  const auto toggle = [this, &candidate] {
    candidate.selected = !candidate.selected;
    drawTicks();
  };
  auto& tile =
      row.add<ui::UIButton>({.at = at, .name = "invite.player." + candidate.uid.asString()},
                            {.normal = Res::Invite_item_bg, .pressLook = ui::PressLook::Still, .callback = toggle});
  tile.add<app::Avatar>({.at = kAvatarAt}, kAvatarSize).show(candidate.user.icon, candidate.user.gender);
  tile.add<Label>({.at = kNameAt, .anchor = anchors::kLeft}, candidate.user.nickName, kNameStyle);
  addBalance(tile, candidate.user);
  // Drawn from the stored flag, so a tile that is built again after scrolling keeps its tick.
  candidate.box = tile.add<Sprite>({.at = kBoxAt}, checkBox(candidate.selected));
}

bool InviteFriendToPlayPop::isSelectAll() const {
  // all_of is true for an empty list, which would tick the box with nobody to select.
  return !candidates_.empty() && std::ranges::all_of(candidates_, &Candidate::selected);
}

void InviteFriendToPlayPop::toggleAll() {
  // With 3 of 5 ticked this selects all five; the next tap clears them.
  const bool selected = !isSelectAll();
  for (Candidate& candidate : candidates_) candidate.selected = selected;
  drawTicks();
}

void InviteFriendToPlayPop::drawTicks() {
  for (const Candidate& candidate : candidates_) {
    // A candidate whose row is out of view has no box; addTile draws its state when the row
    // returns.
    if (candidate.box) candidate.box->setPicture(checkBox(candidate.selected));
  }
  selectAllBox_.setPicture(checkBox(isSelectAll()));
}

void InviteFriendToPlayPop::send() {
  Json fids = Json::array();
  for (const Candidate& candidate : candidates_) {
    if (candidate.selected) fids.push(candidate.uid);
  }
  // Comes before sending_ is set: returning after that would leave the flag up with no request to
  // clear it, and later taps would do nothing.
  if (fids.empty()) return tip("NO_SELECT");
  if (std::exchange(sending_, true)) return;
  const Json param{{"gameid", qv().app.gameId}, {"tid", qv().app.tid}, {"level", qv().consts.level}, {"fids", fids}};
  qv().web.call("Goldroom-push", param)
      .withSpinner()
      .withTimeoutTip()
      .cancelWith(*this)
      .settled(*this, [this] { sending_ = false; })
      .then(*this, [this](const Json&) {
        qv().umeng.report(app::KUmengSendInvitePlay);
        tip("SEND_SUCCESS");
        hide();
      });
}

}  // namespace room
