#pragma once

#include <string>

#include "ui/Types.h"

namespace ui {
class InputField;
}

namespace mall {

// The postal address as wrapped text. A tap starts an empty line whose result replaces the whole address.
class AddressField : public ui::Node {
 public:
  static constexpr std::size_t address_inputNum = 200;  // bytes

  AddressField(ui::Size size, std::size_t maxLength);

  const std::string& address() const { return address_; }
  void setAddress(std::string address);

 private:
  void update(base::Seconds elapsed) override;
  void onEdited(std::string_view text);

  std::string address_;
  ui::InputField& input_;
  ui::Label& label_;
};

}  // namespace mall
