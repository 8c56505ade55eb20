#pragma once

#include <string>
#include <string_view>

#include "ui/HeaderNode.h"

namespace app {

struct UserInfo;

// A player's round picture in its ring, anchored at its centre:
//   add<Avatar>({.at = ...}, 92).show(UserInfo::from(row));
// The default of the gender stands in until the picture has come; one that comes after the next show() is dropped.
class Avatar : public ui::HeaderNode {
 public:
  static constexpr int kHighestVip = 8;
  enum class Ring { plain, none };  // what lies round a player who is no VIP

  explicit Avatar(float diameter, Ring ring = Ring::plain);

  // The address of an icon; empty for one that means "no picture".
  static std::string addressOf(std::string_view icon);
  static std::string_view defaultPicture(int gender);

  void show(std::string_view icon, int gender, int vip = 0);
  void show(const UserInfo& user);
  void setVip(int level);
  // Back to the default picture and ring.
  void clear() { show({}, 0); }

  ui::Sprite& ring() { return ring_; }

 private:
  void load(std::string address, int gender);

  Ring plainRing_;
  ui::Sprite& ring_;
  std::string loadedAddress_;
  base::Lifetime occupant_{presence()};
};

}  // namespace app
