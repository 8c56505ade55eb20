/*
 * Turns talk packets into effects over the seats. Handlers look up the seats by uid and hand their
 * points to the AnimManager, so a missing seat ends or shortens the effect. Gifts take the longest
 * path: a broadcast is checked, a picture flies to each receiver, and only on landing is the
 * seat's gift changed and, for the own player, reported to the server.
 */
#include "room/TableTalk.h"

#include <algorithm>

#include "app/Services.h"
#include "app/Util.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "room/TableBalance.h"
#include "room/anim/AnimManager.h"
#include "room/popups/AddFriendPopup.h"
#include "room/seats/Seats.h"

namespace room {
namespace {

using base::Json;

constexpr int kGiftMessage = 1;

}  // namespace

bool TableTalk::process(const protocol::Packet& packet) {
  return packet.dispatchTo(*this, &TableTalk::sendChat, &TableTalk::playFace, &TableTalk::onPropReply,
                           &TableTalk::broadcastAddFriend, &TableTalk::commonBroadcast);
}

// The seat is checked before the message is stored, so words from someone without a seat do not
// enter the chat history either.
void TableTalk::sendChat(const protocol::Chat& chat) {
  const SeatView* seat = seats_.viewOf(chat.uid);
  if (!seat) return;
  qv().player.insertChatMsg(chat.message);
  effects_.playChatMsg(seat->pointAt(seat->look().chatAt), chat.message, seat->look().chatDirection);
}

void TableTalk::playFace(const protocol::Face& face) {
  const SeatView* seat = seats_.viewOf(face.uid);
  if (seat) effects_.playExpression(seat->pointAt(seat->look().faceAt), Json(face.info).asInt());
}

void TableTalk::throwProp(int fromUid, int toUid, int propId) {
  const SeatView *from = seats_.viewOf(fromUid), *to = seats_.viewOf(toUid);
  if (from && to) effects_.playHddj(from->pointAt(), to->pointAt(), propId);
}

void TableTalk::onPropReply(const protocol::SendPropReply& reply) {
  // Only a lack of money is told to the player; every other result passes silently.
  if (reply.ret == protocol::SendPropReply::kTooPoor) qv().tips.showTopTip(poker::text("MALL", "SURPLUS_NOT_ENOUGH"));
}

void TableTalk::broadcastAddFriend(const protocol::AddFriend& request) {
  const SeatView *from = seats_.viewOf(request.sendUid), *to = seats_.viewOf(request.toUid);
  if (!from) return;
  if (to) effects_.playAddFriendAnim(from->pointAt(), to->pointAt());
  // The own player may have no seat: then no envelope flies, but the popup still opens. The lookup
  // by sendUid relies on the check above that the sender is seated.
  if (request.toUid == ownUid() && from != to)
    ui::show<AddFriendPopup>(seats_.find(request.sendUid)->info.nickName, request.sendUid);
}

// The server vouches for the packet's uid; the message is whatever the peer wrote.
void TableTalk::commonBroadcast(const protocol::CommonBroadcast& broadcast) {
  const Json message = Json::decode(broadcast.msg);
  const int giftId = message["giftId"].asInt();
  // A message is dropped if its "from" differs from the packet's uid: one claiming 7 in a packet
  // from 9 sends nothing.
  if (message["msgType"].toInt() != kGiftMessage || message["from"].toInt() != broadcast.uid || giftId <= 0) return;
  // The seated players are walked, not the message's list, so unknown receivers are skipped and a
  // uid written twice in "to" matches just once.
  for (const int uid : seats_.getAllUids()) {
    const auto names = [uid](const Json& receiver) { return receiver.toInt() == uid; };
    if (std::ranges::any_of(message["to"].items(), names)) sendGift(broadcast.uid, uid, giftId);
  }
}

// A gift to oneself lands at once without a flight. Otherwise the callback keeps uids rather than
// views, since the seats may have changed by the time it lands.
void TableTalk::sendGift(int fromUid, int toUid, int giftId) {
  const SeatView *from = seats_.viewOf(fromUid), *to = seats_.viewOf(toUid);
  if (!from || !to) return;
  if (from == to) return updateGift(toUid, giftId);
  effects_.playSendGift(from->pointAt(), to->pointAt(to->look().giftAt), giftId,
                        [this, toUid, giftId] { updateGift(toUid, giftId); });
}

// The player's own record is updated before the user info is gathered and sent, so the order of
// the last two steps must stay.
void TableTalk::updateGift(int uid, int giftId) {
  seats_.setGift(uid, giftId);
  if (uid != ownUid()) return;
  qv().player.setGiftId(giftId);
  qv().socket.send(protocol::UpdateUserInfo{.uid = uid, .userinfo = app::Util::getUserInfo()});
}

}  // namespace room
