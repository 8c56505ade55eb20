#pragma once

#include <cstdint>
#include <optional>

#include "games/texas/Types.h"

namespace room {
class DealerFigure;
}

namespace texas {

// The house's side of the table: the dealer with her tip button, and the logo and blinds printed on the felt.
class DealerManager : public Node {
 public:
  DealerManager();

  room::DealerFigure& figure() const { return figure_; }
  void setSmallBlind(std::int64_t smallBlind);
  // It fades away while the board lies on it, so that no half word sticks out beside the cards.
  void setLogoShown(bool shown);

 private:
  void tip() const;

  room::DealerFigure& figure_;
  Sprite& logo_;
  Label& blinds_;
  std::optional<std::int64_t> smallBlind_;
};

}  // namespace texas
