#pragma once

#include <functional>

#include "games/slot/Types.h"
#include "ui/NumberImage.h"
#include "ui/UIButton.h"

namespace slot {

// The spin button. A tap asks for one spin, a hold of 2 s switches automatic spinning, and while free spins remain it
// counts them and ignores the finger. It reports to its owner and sends nothing.
class AutoCheckBox : public Node {
 public:
  static constexpr base::Seconds kHold = 2s;
  enum class Face { idle, automatic, freeSpins };

  explicit AutoCheckBox(std::function<void(bool)> callback);

  bool isChecked() const { return isChecked_; }
  void onFreeSpins(int count);
  void setFreeSpins(int count) { freeSpins_ = count; }
  int getFreeSpins() const { return freeSpins_; }
  void setFreeSpinsEnd();
  // Automatic spinning off with the idle face, and no report: a spin was refused.
  void stopAuto() { setFreeSpinsEnd(); }
  void btnEnabled(bool enabled);
  void dispose() {}

  Face face() const { return face_; }
  std::string counter() const;

 private:
  void onPress();
  void onTap();
  void onLongRelease();
  void onCancel();
  void onHoldTimer();
  void toggle();
  void showFace(Face face);

  std::function<void(bool)> callback_;
  bool isChecked_ = false;
  int freeSpins_ = 0;
  bool islongcallback_ = false, timeoutCallback_ = false;
  Face face_ = Face::idle;
  ui::UIButton& btn_;
  Node& animNode_;
  Node* caption_ = nullptr;
  ui::NumberImage* count_ = nullptr;
};

}  // namespace slot
