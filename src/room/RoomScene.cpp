/*
 * Builds the frame that a game's table scene sits in and ties it to the app's player, socket,
 * sound and event bus. The constructor lays out background, buttons, effects and covers, but the
 * room login waits for onEnterTransitionFinish. A table change and the next login reply are linked
 * by the player's room-connect flag: requestChangeTable sets it, takeReentry reads and clears it.
 * The frame's listeners belong to frame_ and end with it.
 */
#include "room/RoomScene.h"

#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/LeaveRoom.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "core/NodeHelpers.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/messages/Room.h"
#include "room/TableBalance.h"
#include "room/anim/AnimManager.h"
#include "room/popups/FacePopup.h"
#include "room/popups/OnlineBox.h"
#include "room/popups/RoomChatPopup.h"
#include "room/popups/RoomMenuPopup.h"
#include "room/views/CatchUpCover.h"
#include "room/views/ChangeTableMask.h"
#include "ui/CommonPopup.h"
#include "ui/UIButton.h"

namespace room {
namespace {

constexpr std::string_view kFrameSheets[] = {"image/commonroom/add_num.sheet",
                                             "image/gameresult/dice_result_num.sheet"};
constexpr std::string_view kStandUpButton = "image/room/stand_up.png";
constexpr int kBackgroundZ = -2, kTableArtZ = -1;
constexpr Vec2 kDiscountAt{0, 33};
constexpr engine::LabelStyle kDiscountStyle{.size = 18, .color = {255, 255, 160}, .bold = true, .maxWidth = 58};

// Puts the sheets common to all rooms first and the game's own after them. The result is kept in
// sheets_, because the pictures are wanted for as long as the room lives.
std::vector<engine::Sheet> loadSheets(const std::vector<std::string_view>& gameSheets) {
  std::vector<engine::Sheet> sheets(std::begin(kFrameSheets), std::end(kFrameSheets));
  for (const std::string_view sheet : gameSheets) sheets.emplace_back(sheet);
  return sheets;
}

// Each axis is resolved by itself, and zero counts from the left or the bottom. On a 960 by 640
// screen {-54, -56} becomes {906, 584}, while {145, -55} becomes {145, 584 + 1}, that is {145,
// 585}.
Vec2 fromCorner(Vec2 offset) {
  const Size screen = engine::screen().size;
  return {offset.x < 0 ? screen.width + offset.x : offset.x, offset.y < 0 ? screen.height + offset.y : offset.y};
}

// The badge is a child of the shop button, so it is placed in the button's own coordinates and
// moves with it. A discount of zero or less adds nothing.
void addDiscountBadge(Node& shopButton) {
  const int discount = qv().consts.discount;
  if (discount <= 0) return;
  auto& badge = shopButton.add<Sprite>({.at = shopButton.center() + kDiscountAt}, Res::Common_discount_pop);
  badge.add<Label>({.at = badge.center(), .name = "room.discount"}, base::fill("+%s%%", discount), kDiscountStyle);
}

}  // namespace

// The base takes the name before the options are moved from. The members after it read options_,
// not the parameter, which holds only while options_ is declared before sheets_ in the class. The
// sheets are also loaded before any child node is added.
RoomScene::RoomScene(RoomOptions options)
    : BaseScene(options.name),
      options_(std::move(options)),
      sheets_(loadSheets(options_.sheets)),
      tableArt_(add({.z = kTableArtZ})),
      effects_(add<AnimManager>({.z = kEffectsZ, .name = "room.effects"})),
      chgTableMask_(add<ChangeTableMask>({.z = kMaskZ, .name = "room.mask", .visible = false})),
      catchUpCover_(add<CatchUpCover>({.z = kMaskZ, .name = "room.catchUp", .visible = false})) {
  qv().consts.hasEnterRoom = true;
  // The balance is noted here, before the login, so that it is the amount the player came with.
  if (options_.recordsChips) qv().consts.preToRoom = qv().player.getMoney();
  qv().player.removeAllMsg();
  // The flag belongs to the table that the player was at.
  qv().player.setIsRoomConnect(false);
  addBackground();
  addButtons();
  // Music restarts even if the player is already on the way out, but the cover is shown only while
  // this is still the current place. A room that the catalogue does not know counts as one that
  // stays connected in the background.
  qv().bus.addListener(app::events::EVT_ENTER_FOREGROUND, frame_, [this] {
    playMusic();
    const app::Game* game = qv().games.withRoom(name());
    if (isCurrentPlace()) catchUpCover_.show(game && game->disconnectsInBackground);
  });
  qv().bus.addListener(app::events::EXIT_ROOM, frame_, [this] {
    // Both kinds of exit go through app::leaveRoom; the option only decides whether the event is
    // treated like a tap in the menu.
    app::leaveRoom(*this, options_.exitEventConfirms ? app::LeaveBy::menu : app::LeaveBy::unasked);
  });
}

// The app's name for the current place and the director are both asked, since either alone could
// still point here while the scene is being replaced.
bool RoomScene::isCurrentPlace() const { return qv().app.name == name() && !qv().director.isChangingScene(); }

// The gold picture needs both a gold room and a game that supplies one; otherwise the ordinary
// background is used, in a gold room too.
void RoomScene::addBackground() {
  const bool gold = isGoldRoom() && !options_.goldBackground.empty();
  poker::checkScaleBg(
      add<Sprite>({.at = center(), .z = kBackgroundZ}, gold ? options_.goldBackground : options_.background));
}

Node& RoomScene::addButton(std::string_view name, std::string_view picture, Vec2 corner, std::function<void()> onTap) {
  return add<ui::UIButton>({.at = fromCorner(corner), .name = name},
                           {.normal = picture, .popModel = true, .callback = std::move(onTap)});
}

// By default the change-table and stand-up buttons share one spot, {145, -55}. Both are hidden at
// the end, and a game that shows both at once must give them different places.
void RoomScene::addButtons() {
  const FrameButtons& at = options_.buttons;
  addButton("room.menu", Res::Common_room_back, at.menu, [this] { openMenu(); });
  addDiscountBadge(addButton("room.shop", Res::Common_room_market, at.shop, [] { qv().routes.openShop(); }));
  addButton("room.face", Res::Common_chat_face, at.face, [this] { ui::show<FacePopup>(skin()); });
  addButton("room.chat", Res::Common_chat_msg, at.chat,
            [this] { ui::show<RoomChatPopup>(skin(), chatPhrases(options_.chatPhrases)); });
  if (!isGoldRoom()) add<OnlineBox>({.at = fromCorner(at.onlineBox)}, skin());
  chgTableBtn_ =
      addButton("room.changeTable", Res::Common_room_chgtable, at.changeTable, [this] { requestChangeTable(); });
  standUpBtn_ = addButton("room.standUp", kStandUpButton, at.standUp, [this] { requestStandUp(); });
  setChgBtnVisible(false);
  setStandUpBtnVisible(false);
}

// The fallback is written to a copy, so options_.menu keeps its empty music and the choice is made
// afresh at each opening.
void RoomScene::openMenu() {
  MenuOptions menu = options_.menu;
  if (menu.music.empty()) menu.music = options_.music;
  ui::show<RoomMenuPopup>(*this, menu,
                          RoomMenuPopup::Handlers{.back = [this] { app::leaveRoom(*this, app::LeaveBy::menu); },
                                                  .rules = [this] { openRulePop(); },
                                                  .feedback = [] { qv().routes.openFeedback(); }});
}

void RoomScene::setChgBtnVisible(bool isVisible) {
  if (chgTableBtn_) chgTableBtn_->setVisible(isVisible);
}

void RoomScene::setStandUpBtnVisible(bool isVisible) {
  if (standUpBtn_) standUpBtn_->setVisible(isVisible);
}

// The order matters. The game's hook runs before anything is asked of the server, and the flag is
// set before the request can go out, so that the login reply at the new table finds it set and the
// seats are placed at once.
void RoomScene::requestChangeTable() {
  onChangeTableAsked();
  qv().player.setIsRoomConnect(true);
  chgTableMask_.show([] { qv().socket.send(protocol::ChangeTable{.uid = ownUid()}); },
                     [this] { onChangeTableCoverLifted(); });
}

void RoomScene::hideChgTableMask() { chgTableMask_.hide(); }

// Outside a hand the request goes out at once; in a hand it goes out only from the confirmation.
// The lambda captures nothing, so it does not depend on the scene when the dialog calls it.
void RoomScene::requestStandUp() {
  const auto standUp = [] { qv().socket.send(protocol::StandUp{.uid = ownUid()}); };
  if (!isInHand()) return standUp();
  ui::confirm(*this, poker::text("QIUQIU", "STANDTIPS"), standUp);
}

void RoomScene::playMusic() {
  if (!options_.music.empty()) qv().sound.playMusic(options_.music);
}

// The old music is stopped first because playMusic does nothing for a room without music, and the
// previous scene's tune would play on. The login comes last, when the transition is over and the
// scene is set up.
void RoomScene::onEnterTransitionFinish() {
  BaseScene::onEnterTransitionFinish();
  if (options_.hasSmallSlot && !isGoldRoom()) qv().routes.addSmallSlot(std::ref<Node>(*this));
  qv().sound.stopMusic();
  playMusic();
  qv().socket.loginRoom(qv().app.gameId, qv().app.tid);
}

bool RoomScene::takeReentry() {
  const bool reentry = qv().player.getIsRoomConnect();
  qv().player.setIsRoomConnect(false);
  return reentry;
}

// A table change may still be pending when the room closes, so the flag is cleared here as well;
// the next login elsewhere must not be taken for a return to a table.
void RoomScene::onCleanup() {
  qv().sound.stopMusic();
  qv().player.setIsRoomConnect(false);
}

}  // namespace room
