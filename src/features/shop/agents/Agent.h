#pragma once

#include <string>

#include "base/Json.h"

namespace shop {

// Someone who sells chips outside the app, and the chat ids at which they are reached.
struct Agent {
  static Agent from(const base::Json& record) {
    return {record["uid"].asString(), record["name"].asString(), record["icon"].asString(), record["wa"].asString(),
            record["bbm"].asString()};
  }

  std::string uid, name, icon, wa, bbm;
};

}  // namespace shop
