#pragma once

#include "app/UserInfo.h"

namespace transfer {

// A player whom a transfer may go to.
struct Recipient {
  std::string idText() const { return "ID:" + std::to_string(uid); }

  int uid = 0;
  app::UserInfo info;
};

}  // namespace transfer
