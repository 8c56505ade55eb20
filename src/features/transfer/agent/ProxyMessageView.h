#pragma once

#include "base/Json.h"
#include "engine/Node.h"

namespace ui {
class InputField;
class SlidingButton;
}  // namespace ui

namespace transfer {

// The agent's own card: the contact ids that players see, and whether the agent is online.
class ProxyMessageView : public engine::Node {
 public:
  ProxyMessageView();

  void requestMyselAgency();

 private:
  void addIdentity();
  ui::InputField& addContact(std::string_view name, std::string service, std::string_view sign, float y);
  void updateMessage(const base::Json& info);
  void requestAgency();

  ui::InputField* wa_ = nullptr;   // the LINE id in the Thai market
  ui::InputField* bbm_ = nullptr;  // none in the Thai market
  ui::SlidingButton& online_;
  bool saving_ = false;
};

}  // namespace transfer
