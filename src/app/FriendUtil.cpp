/*
 * Sends the four changes of a friendship through one web command and turns the replies into tips,
 * events and callbacks. updateStatus builds what the calls share, and the public functions add
 * what differs: whose lifetime a handler depends on and which outcomes call back. Handlers tied to
 * qv().lifetime can still give their tip after the owner of the callback has gone.
 */
#include "app/FriendUtil.h"

#include "app/Events.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"

namespace app::FriendUtil {
namespace {

using base::Json;

// The values go to the server as the integers 0 to 3, so their order must not change.
enum Status { kAsk, kAgree, kRefuse, kRemove };

// Kept out of kRefusals because only a new request gives 9 this meaning; an agreement refused with
// 9 shows the general failure tip.
constexpr int kTooManyRequests = 9;
constexpr std::pair<int, std::string_view> kRefusals[] = {
    {1, "FRIEND_LIMIT"}, {2, "FRIEND_LIMIT_OTHER"}, {3, "IS_FRIEND"}, {4, "WAIT_REPLY"}};

void tip(std::string_view key) { qv().tips.showTopTip(poker::text("FRIEND", key)); }

// Code 3 gives IS_FRIEND, and a code outside the table gives the general failure text.
std::string_view reasonOf(int ret) {
  for (const auto& [code, key] : kRefusals) {
    if (code == ret) return key;
  }
  return "ADD_FRIEND_FAIL";
}

// The friend services keep one time-out flag for all their requests.
const TimeoutFlag timeouts;

WebCall updateStatus(int uid, Status status, Json param = Json::object()) {
  // These join the caller's own parameters, such as the gameid of a request.
  param.set("fid", uid).set("status", int{status});
  return qv()
      .web.call("Friend-updateFriendStatus", param)
      .withSpinner()
      .withTimeoutTip(timeouts)
      .keepingSpinnerOnFailure();
}

WebCall::InfoCallback ignoringReply(std::function<void()> callback) {
  return [callback = std::move(callback)](const Json&) {
    // The callback is optional, and calling an empty std::function would throw.
    if (callback) callback();
  };
}

void announceRequest(int uid, int gameId) {
  if (gameId <= 0) return tip("ADD_FRIEND_SUCCESS");
  qv().bus.pushEvent(events::EVT_GAPLE_ADD_FRIEND, {.fromuid = qv().player.getUid(), .touid = uid});
}

}  // namespace

void onAddFriendBtnClicked(int uid, int gameId, const base::Owner& owner, std::function<void()> callback) {
  updateStatus(uid, kAsk, {{"gameid", gameId}})
      .apply([uid, gameId](const Json&) { announceRequest(uid, gameId); })
      .refused(qv().lifetime,
               [](int ret, const Json&) { tip(ret == kTooManyRequests ? "REQUEST_FRIEND_LIMIT" : reasonOf(ret)); })
      .replied(owner, ignoringReply(callback))
      .failed(owner, [callback](int code) {
        // A reply that came but could not be read still calls back; other failures do not. This
        // needs the callback a second time, which is why it is copied and not moved into
        // ignoringReply above.
        if (code == WebCall::kUnreadable && callback) callback();
      });
}

void onAgreeFriendBtnClicked(int uid, const base::Owner& owner, std::function<void()> callback) {
  updateStatus(uid, kAgree)
      .refused(qv().lifetime, [](int ret, const Json&) { tip(reasonOf(ret)); })
      .replied(owner, ignoringReply(std::move(callback)));
}

void onRefuseFriendBtnClicked(int uid, const base::Owner& owner, std::function<void()> callback) {
  updateStatus(uid, kRefuse).then(owner, ignoringReply(std::move(callback)));
}

// All handlers depend on the card, so once it has closed neither a tip nor the event follows.
void removeFriend(int uid, const base::Owner& card) {
  updateStatus(uid, kRemove)
      .cancelWith(card)
      .refused(card, [](int, const Json&) { tip("REMOVE_FRIEND_FAIL"); })
      .then(card, [](const Json&) {
        tip("REMOVE_FRIEND_SUCCESS");
        qv().bus.pushEvent(events::EVT_DELETE_FRIEND);
      });
}

// Takes no owner, and its handlers use nothing of the card, so the tip and the event can come
// after it has closed.
void endFriendship(int uid) {
  updateStatus(uid, kRemove)
      .refused(qv().lifetime, [](int, const Json&) { tip("REMOVE_FRIEND_FAIL"); })
      .apply([](const Json&) {
        tip("REMOVE_FRIEND_SUCCESS");
        qv().bus.pushEvent(events::EVT_DELETE_FRIEND);
      });
}

}  // namespace app::FriendUtil
