#pragma once

#include "games/dice/Variant.h"

namespace dice {

// The middle of the table over a round: the start banner and the cup that shakes, the betting banner and the small
// closed cup through the betting, the end banner and the cup that opens on the roll. Between rounds the cup is out of
// sight. Add it at the scene's origin.
class Cup : public room::Node {
 public:
  // From the game end to the moment the winning areas light: the end banner, the cup's return, its light and 1.8 s
  // of the lid's lift.
  static constexpr base::Seconds kLightAfterEnd = 5.1s;

  explicit Cup(const Variant& variant);

  // The start banner, then the shake; the cup ends small and closed.
  void start();
  void openBetting();
  // Joining a round under way: the small closed cup at once, without banners.
  void standSmall();
  void open(rules::dice::Roll roll);
  // Out of sight, every motion stopped.
  void reset();

  bool isCupShown() const;
  const rules::dice::Roll& shown() const { return shown_; }

 private:
  void shake();
  void swingUntilStopped(Vec2 smallAt, float smallScale);
  void lift();
  void showBanner(std::string_view picture, bool landing);
  std::string facePicture(int face) const;

  const Variant& variant_;
  const bool hiLo_;
  room::Node& group_;
  room::Sprite& base_;
  room::Sprite& light_;
  room::Sprite& lid_;
  std::array<room::Sprite*, 3> faces_{};
  std::vector<room::Picture> lightFrames_;
  rules::dice::Roll shown_{};
};

}  // namespace dice
