#pragma once

#include "features/shop/agents/Agent.h"
#include "ui/Dialog.h"

namespace shop {

// An agent's card, with chat ids to copy.
class ContactPopup : public ui::Dialog {
 public:
  explicit ContactPopup(const Agent& agent);

 private:
  void addIdentity(const Agent& agent);
  void addContact(float y, ui::Picture icon, std::string_view channel, const std::string& value);
};

}  // namespace shop
