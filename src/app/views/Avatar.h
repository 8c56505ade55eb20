#pragma once

#include <string>
#include <string_view>

#include "ui/HeaderNode.h"

namespace base {
class Json;
}

namespace app {

struct UserInfo;

// A player's round picture in its ring, anchored at its centre:
//   add<Avatar>({.at = ...}, 92).show(UserInfo::from(row));
// The default of the gender stands in until the picture has come, or nothing where a face that turns into another
// would catch the eye (a table's seats); a picture that comes after the next show() is dropped.
class Avatar : public ui::HeaderNode {
 public:
  static constexpr int kHighestVip = 8;
  enum class Ring { plain, none };  // what lies round a player who is no VIP
  // How a record's icon becomes an address: by its own shape (a full address is taken as it is), or by the login type
  // that names a social network's account, whose icon is a full address; other icons lie below the image host.
  enum class IconRule { byShape, socialIfLid1, socialIfLid2 };
  // What shows while a picture is on its way; the default also stands for one that cannot be had.
  enum class Waiting { onDefault, blank };

  explicit Avatar(float diameter, Ring ring = Ring::plain);

  // The address of an icon; empty for one that means "no picture".
  static std::string addressOf(std::string_view icon);
  static std::string addressOf(std::string_view icon, int lid, IconRule rule);
  static std::string_view defaultPicture(int gender);

  void show(std::string_view icon, int gender, int vip = 0);
  void show(const UserInfo& user);
  // From a web reply's record: icon, lid and gender.
  void show(const base::Json& record, IconRule rule);
  void setVip(int level);
  Avatar& waits(Waiting waiting) {
    waiting_ = waiting;
    return *this;
  }
  // Back to the default picture and ring.
  void clear() { show({}, 0); }

  ui::Sprite& ring() { return ring_; }

 private:
  void showAddress(std::string address, int gender, int vip);
  void load(std::string address, int gender);

  Ring plainRing_;
  Waiting waiting_ = Waiting::onDefault;
  ui::Sprite& ring_;
  std::string loadedAddress_;
  base::Lifetime occupant_{presence()};
};

}  // namespace app
