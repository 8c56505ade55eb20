#pragma once

#include "ui/EditBox.h"

namespace ui {

struct InputFieldOptions {
  Size size{400, 58};  // of the well
  std::string placeHolder;
  std::size_t maxLength = 20;
  std::function<void(const std::string& text)> callback;
};

// The one-line edit box of forms, lying in a dark well, and anchored at its centre.
class InputField : public EditBox {
 public:
  using Options = InputFieldOptions;

  static constexpr float kFontSize = 26;

  explicit InputField(const Options& options);

  // The text without the blanks around it.
  std::string trimmed() const;
};

}  // namespace ui
