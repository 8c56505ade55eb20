#pragma once

#include "ui/UIButton.h"

namespace shop {

// An underlined word that can be tapped.
class Link : public ui::UIButton {
 public:
  Link(std::string text, std::function<void()> callback);
};

}  // namespace shop
