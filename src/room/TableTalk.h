#pragma once

#include "protocol/messages/Room.h"

namespace protocol {
class Packet;
}

namespace room {

class AnimManager;
class Seats;

// Plays at the seats what the players say and send to each other. Whoever has no seat is not heard.
class TableTalk {
 public:
  TableTalk(Seats& seats, AnimManager& effects) : seats_(seats), effects_(effects) {}

  // False for a packet that is not talk.
  bool process(const protocol::Packet& packet);
  void throwProp(int fromUid, int toUid, int propId);

 private:
  void sendChat(const protocol::Chat& chat);
  void playFace(const protocol::Face& face);
  void onPropReply(const protocol::SendPropReply& reply);
  void broadcastAddFriend(const protocol::AddFriend& request);
  void commonBroadcast(const protocol::CommonBroadcast& broadcast);
  void sendGift(int fromUid, int toUid, int giftId);
  void updateGift(int uid, int giftId);

  Seats& seats_;
  AnimManager& effects_;
};

}  // namespace room
