/*
 * Shows one address string in two layers: a wrapped label for reading and a one-line input for
 * typing. The label hides while the input is being edited. An edit's result goes through
 * setAddress, which sets address_, the label's text and colour, and empties the input again.
 */
#include "features/mall/prize/AddressField.h"

#include "base/Utf8.h"
#include "core/Services.h"
#include "engine/Label.h"
#include "ui/InputField.h"

namespace mall {
namespace {

constexpr ui::Vec2 kMargin{18, 6};

}  // namespace

AddressField::AddressField(ui::Size size, std::size_t maxLength)
    : input_(add<ui::InputField>(
          {.name = "address.address"},
          {.size = size, .maxLength = maxLength, .callback = [this](const std::string& text) { onEdited(text); }})),
      label_(add<ui::Label>({.name = "address.shown"}, "",
                            engine::LabelStyle{.size = ui::InputField::kFontSize,
                                               .box = {size.width - 2 * kMargin.x, size.height - 2 * kMargin.y}})) {
  setAddress({});
  setUpdating(true);
}

void AddressField::setAddress(std::string address) {
  address_ = std::move(address);
  label_.setText(address_.empty() ? poker::text("POINTSMALL", "ADDRESSTIP") : address_);
  label_.setTextColor(address_.empty() ? ui::palette::kMuted : engine::kWhite);
  input_.setText({});
}

void AddressField::update(base::Seconds) { label_.setVisible(!input_.isEditing()); }

// Blank input clears the address and brings the hint back. Other text is cut to 200 bytes, which
// is fewer characters in a multi-byte script.
void AddressField::onEdited(std::string_view text) {
  setAddress(std::string(base::trim(text).empty() ? "" : base::utf8::firstBytes(text, address_inputNum)));
}

}  // namespace mall
