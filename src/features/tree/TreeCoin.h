#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Time.h"
#include "features/tree/TreeKind.h"
#include "ui/Types.h"

namespace ui {
class UIButton;
}

namespace tree {

// A coin on a tree: the kind's coin under a bubble, its face, and the text under it. It bobs until it is collected.
class TreeCoin : public ui::Node {
 public:
  struct Options {
    std::string field;  // what collecting it sends
    std::int64_t money = 0;
    int uid = 0;  // who grew it
    std::string caption;
    bool stealable = false;
    std::function<void(TreeCoin&)> onTap;
  };

  TreeCoin(const TreeKind& kind, Options options);

  const std::string& field() const { return options_.field; }
  std::int64_t money() const { return options_.money; }
  void setMoney(std::int64_t money) { options_.money = money; }
  int uid() const { return options_.uid; }

  void setFace(const std::string& text);
  std::string face() const { return face_; }
  void setEnabled(bool enabled);
  bool isEnabled() const;
  void bob(base::Seconds delay);
  void stopBob();
  void removeStealMark();
  // A "+" and the gain rising over the coin.
  void riseGain(const std::string& text);

 private:
  const TreeKind& kind_;
  Options options_;
  ui::UIButton& button_;
  ui::Node& faceNode_;
  ui::Node* stealMark_ = nullptr;
  std::string face_;
};

}  // namespace tree
