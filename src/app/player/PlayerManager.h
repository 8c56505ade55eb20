#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/player/Reward.h"
#include "app/player/UserRecord.h"
#include "base/Lifetime.h"

namespace app {

// The signed-in player (qv().player): the record, and the requests that serve the player as a whole.
class PlayerManager : public UserRecord {
 public:
  using InfoCallback = std::function<void(const base::Json&)>;
  static constexpr const char* KEY_REMARK_DATA = "KEY_REMARK_DATA";
  static constexpr const char* KEY_REMARK_COUNT = "KEY_REMARK_COUNT";

  // Gold in a gold game, else chips.
  std::int64_t balanceFor(int gameId) const;
  void setBalanceFor(int gameId, std::int64_t balance);
  // Stores the total of each balance that the reward changed, and says so on the bus.
  void addReward(const Reward& reward);
  // The same without a word on the bus, for a caller that announces it itself; says whether a balance changed.
  bool storeReward(const Reward& reward);

  // Reloads name, avatar, balances, VIP level and gift, and has every screen redraw them.
  void requestUserInfo();
  // Requests for the own record are numbered: a reply can come after that of a later request, and then its balances
  // are older than those already stored. Gives the number of a new request.
  int askOwnRecord() { return ++ownRecordsAsked_; }
  int ownRecordsAsked() const { return ownRecordsAsked_; }  // the number of the last
  // Stores the balances that a reply to that request states, unless a later request's reply came first.
  void storeOwnRecordBalances(int asked, const base::Json& info);
  // Calls back with the user's `gift`, when the reply has one.
  void requestUserInfoByField(int uid, const base::Json& fields, const base::Owner& owner, InfoCallback callback);
  // Calls back with the whole `info`. One at a time: a call made while another is pending is dropped.
  void requestUserInfoByFieldV2(int uid, const base::Json& fields, const base::Owner& owner, InfoCallback callback);
  void cancelRequestUserInfoByFieldV2();
  // Calls back when a task waits to be claimed.
  void requestTaskNew(const base::Owner& owner, std::function<void()> callback);
  void getRemarkReward();
  void gradeReward();
  void uploadClickEvent(std::string_view eventType, const base::Json& eventArgs = {});
  // Calls back with the whole reply, whatever its `ret`.
  void requestInvite(std::string_view type, const base::Owner& owner, InfoCallback callback);

  // Says yes to the first two asks of a local day.
  bool isShowRemark();
  // Copies the device's facts into Const.
  void initInfo();
  void followToRoom(int gameId, int tid);
  // Signs out and returns to the login scene.
  void clearAccount();

 private:
  int ownRecordsAsked_ = 0, ownRecordsStored_ = 0;
  base::Lifetime fieldRequest_;
  base::Owner pendingFieldRequest_;
};

}  // namespace app
