/*
 * Holds the signed-in player's data in memory as plain fields with getters and setters; nothing
 * here saves it or sends it. Most setters change just their own field, so related values such as
 * experience and level must be set separately. Money is the exception, since a part of it can be
 * withheld from view. Getters that return a reference give the live member, whose content changes
 * with the next setter or `clearData`, so a caller that needs the old value must copy it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"

namespace app {

// What is known of the signed-in player. A uid of 0 means signed out; gold is in hundredths; tokens are kept as they
// came and escaped only on the wire.
class UserRecord {
 public:
  static constexpr int SEX_BOY = 1;

  int getUid() const { return uid_; }
  // Replies that arrive late can be matched against this: `uploadPicture` drops its callbacks when
  // the uid is no longer the one it started with.
  void setUid(int value) { uid_ = value; }
  std::int64_t getExp() const { return exp_; }
  // Does not recompute the level or the next threshold.
  void setExp(std::int64_t value) { exp_ = value; }
  std::int64_t getMoney() const { return money_; }
  // Takes the server's full total, so it also forgets the withheld part. With 1000 chips,
  // withholding 200 shows 800; a new total of 1500 then shows 1500, and a later release adds
  // nothing.
  void setMoney(std::int64_t value) { money_ = value, withheldMoney_ = 0; }
  // Keeps a part of the server's total out of sight until it is released. A newer total includes it already.
  void withholdMoney(std::int64_t amount) { money_ -= amount, withheldMoney_ += amount; }
  std::int64_t getWithheldMoney() const { return withheldMoney_; }
  // The sum is worked out before `setMoney` zeroes the withheld part: 800 shown and 200 withheld
  // become 1000 and 0. Releasing twice is harmless, as the second time adds 0.
  void releaseWithheldMoney() { setMoney(money_ + withheldMoney_); }
  std::int64_t getSafebox() const { return safebox_; }
  void setSafebox(std::int64_t value) { safebox_ = value; }
  std::int64_t getGold() const { return gold_; }
  // The value is stored as given, in hundredths: 250 stands for 2.50. Converting it for display is
  // up to the caller.
  void setGold(std::int64_t value) { gold_ = value; }
  std::int64_t getPoints() const { return points_; }
  void setPoints(std::int64_t value) { points_ = value; }
  int getVip() const { return vip_; }
  void setVip(int value) { vip_ = value; }
  int getGiftId() const { return giftId_; }
  void setGiftId(int value) { giftId_ = value; }
  const std::string& getName() const { return name_; }
  void setName(std::string value) { name_ = std::move(value); }
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string value) { icon_ = std::move(value); }
  int getGender() const { return gender_; }
  void setGender(int value) { gender_ = value; }
  const std::string& getSuid() const { return suid_; }
  void setSuid(std::string value) { suid_ = std::move(value); }
  int getGid() const { return gid_; }
  void setGid(int value) { gid_ = value; }
  int getPid() const { return pid_; }
  void setPid(int value) { pid_ = value; }
  const std::string& getCid() const { return cid_; }
  void setCid(std::string value) { cid_ = std::move(value); }
  int getLid() const { return lid_; }
  void setLid(int value) { lid_ = value; }
  const std::string& getInvite() const { return invite_; }
  void setInvite(std::string value) { invite_ = std::move(value); }
  int getStatus() const { return status_; }
  void setStatus(int value) { status_ = value; }
  std::int64_t getLTime() const { return ltime_; }
  void setLTime(std::int64_t value) { ltime_ = value; }
  const std::string& getEmail() const { return email_; }
  void setEmail(std::string value) { email_ = std::move(value); }
  const std::string& getPhone() const { return phone_; }
  void setPhone(std::string value) { phone_ = std::move(value); }
  const std::string& getVersion() const { return version_; }
  void setVersion(std::string value) { version_ = std::move(value); }
  int getIsCreate() const { return isCreate_; }
  void setIsCreate(int value) { isCreate_ = value; }
  int getIsNew() const { return isNew_; }
  void setIsNew(int value) { isNew_ = value; }
  const base::Json& getRegisterReward() const { return registerReward_; }
  void setRegisterReward(base::Json value) { registerReward_ = std::move(value); }
  const std::string& getImgUrl() const { return img_url_; }
  void setImgUrl(std::string value) { img_url_ = std::move(value); }
  // `uploadPicture` posts both avatars and screenshots to this address.
  const std::string& getUploadUrl() const { return upload_url_; }
  void setUploadUrl(std::string value) { upload_url_ = std::move(value); }
  const std::string& getHallIP() const { return hallip_; }
  void setHallIP(std::string value) { hallip_ = std::move(value); }
  const std::vector<std::string>& getBackupIp() const { return backupIp_; }
  void setBackupIp(std::vector<std::string> value) { backupIp_ = std::move(value); }
  const std::string& getIpPort() const { return ipport_; }
  void setIpPort(std::string value) { ipport_ = std::move(value); }
  const base::Json& getGameList() const { return game_list_; }
  void setGameList(base::Json value) { game_list_ = std::move(value); }
  int getGameId() const { return gameId_; }
  void setGameId(int value) { gameId_ = value; }
  // Returned unescaped. The signature of a screenshot upload is computed over exactly this text.
  const std::string& getToken() const { return token_; }
  void setToken(std::string value) { token_ = std::move(value); }
  const std::string& getServerToken() const { return serverToken_; }
  void setServerToken(std::string value) { serverToken_ = std::move(value); }
  const std::string& getFbToken() const { return fbToken_; }
  void setFbToken(std::string value) { fbToken_ = std::move(value); }
  const std::string& getGoogleEmail() const { return googleEmail_; }
  void setGoogleEmail(std::string value) { googleEmail_ = std::move(value); }
  // Stored as it was set, not derived from `exp_`; `PlayerLevel::of` does that calculation
  // separately.
  int getLevel() const { return m_level_; }
  void setLevel(int value) { m_level_ = value; }
  std::int64_t getNextExp() const { return m_nextExp_; }
  void setNextExp(std::int64_t value) { m_nextExp_ = value; }
  bool getIsRoomConnect() const { return isRoomConnect_; }
  void setIsRoomConnect(bool value) { isRoomConnect_ = value; }
  const base::Json& getRoomItem() const { return roomItem_; }
  void setRoomItem(base::Json value) { roomItem_ = std::move(value); }
  const base::Json& getRoomMap() const { return roomMap_; }
  void setRoomMap(base::Json value) { roomMap_ = std::move(value); }
  const base::Json& getActivityInfo() const { return activityInfo_; }
  void setActivityInfo(base::Json value) { activityInfo_ = std::move(value); }
  std::int64_t getNeedAddMoney() const { return m_needAddMoney_; }
  // Only a stored 1 counts as signed; 0 and any other number read as false.
  bool getIsSign() const { return m_isSign_ == 1; }
  void setSign(int value) { m_isSign_ = value; }
  // A value of its own, apart from the thresholds per game: `getRoomBankrupt` does not fall back
  // to it.
  std::int64_t getBankruptcy() const { return bankruptcy_; }
  void setBankrupcy(std::int64_t value) { bankruptcy_ = value; }
  const std::vector<std::int64_t>& getPokDengRoomConfig() const { return pokDengRoomConfig_; }
  // Replaces the whole list, including the four starting values.
  void setPokDengRoomConfig(std::vector<std::int64_t> chips) { pokDengRoomConfig_ = std::move(chips); }

  // The balance below which a player of this game is bankrupt.
  std::int64_t getRoomBankrupt(int gameId) const;
  // Setting a game again replaces its earlier threshold.
  void setRoomBankrupt(int gameId, std::int64_t value);

  // The chat of the current room.
  const std::vector<std::string>& getChatHistory() const { return chatHistory_; }
  // Messages are kept in the order of arrival and without a limit, until `removeAllMsg` or
  // `clearData` empties the list.
  void insertChatMsg(std::string message) { chatHistory_.push_back(std::move(message)); }
  void removeAllMsg() { chatHistory_.clear(); }

  // Forgets the player. The game list and the backup addresses stay until the next sign-in replaces them.
  void clearData();

 private:
  int uid_ = 0;
  std::int64_t exp_ = 0;
  // Together these make up the server's last total. `money_` alone is what `getMoney` shows, so
  // code that changes one of them directly must keep the sum right.
  std::int64_t money_ = 0, withheldMoney_ = 0;
  std::int64_t safebox_ = 0;
  std::int64_t gold_ = 0;
  std::int64_t points_ = 0;
  int vip_ = 0;
  int giftId_ = 0;
  std::string name_;
  std::string icon_;
  // A new record starts with 0, but one emptied by `clearData` has 2, so the two can be told
  // apart.
  int gender_ = 0;
  std::string suid_;
  // This field, `pid_` and `lid_` don't start at zero, and `clearData` brings them back to these
  // starting values.
  int gid_ = 1;
  int pid_ = 1;
  std::string cid_;
  int lid_ = 2;
  std::string invite_;
  int status_ = 0;
  std::int64_t ltime_ = 0;
  std::string email_;
  std::string phone_;
  std::string version_;
  int isCreate_ = 0;
  // Survives `clearData`, as does `m_nextExp_`.
  int isNew_ = 0;
  base::Json registerReward_;
  std::string img_url_;
  std::string upload_url_;
  std::string hallip_;
  std::vector<std::string> backupIp_;
  std::string ipport_;
  base::Json game_list_;
  int gameId_ = 0;
  std::string token_;
  std::string serverToken_;
  std::string fbToken_;
  std::string googleEmail_;
  int m_level_ = 0;
  std::int64_t m_nextExp_ = 0;
  bool isRoomConnect_ = false;
  base::Json roomItem_;
  base::Json roomMap_;
  base::Json activityInfo_;
  std::int64_t m_needAddMoney_ = 0, bankruptcy_ = 0;
  int m_isSign_ = 0;
  // In use until a configuration is set, and again after `clearData`.
  std::vector<std::int64_t> pokDengRoomConfig_{50, 100, 150, 200};
  // Pairs of game id and threshold, at most one pair per game. A game without a pair gets the
  // default threshold.
  std::vector<std::pair<int, std::int64_t>> roomBankrupt_;
  std::vector<std::string> chatHistory_;
};

}  // namespace app
