#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "room/Types.h"

namespace hundred {

using room::Vec2;

// The four suit regions: their felt and suit, the grey of a region the banker won, the own and total bet texts, and
// the hit boxes that ask for a bet. Add it at the scene's origin.
class RegionLayer : public room::Node {
 public:
  explicit RegionLayer(std::function<void(int regionId)> onTap);

  void setGrey(int regionId, bool grey);
  void showOwn(int regionId, std::int64_t amount);
  void showTotal(int regionId, std::int64_t amount);
  // Un-greys every region and hides its texts.
  void reset();
  bool isGrey(int regionId) const;

 private:
  struct Region {
    room::Node *felt = nullptr, *grey = nullptr, *own = nullptr, *total = nullptr;
    room::Label *ownText = nullptr, *totalText = nullptr;
  };

  Region* regionOf(int regionId);

  std::array<Region, 4> regions_;
};

}  // namespace hundred
