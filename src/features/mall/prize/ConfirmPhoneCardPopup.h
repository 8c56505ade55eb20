#pragma once

#include "base/Json.h"
#include "features/mall/prize/Operators.h"
#include "ui/Dialog.h"

namespace mall {

// Repeats a top-up's prize, operator and number. OK hands the exchange's fields to whoever opened the form, once.
class ConfirmPhoneCardPopup : public ui::Dialog {
 public:
  using Callback = std::function<void(const base::Json& fields)>;

  ConfirmPhoneCardPopup(OperatorCode teleco, const std::string& giftName, const std::string& phoneNum,
                        Callback callback);

 private:
  void addPrizeLine(OperatorCode teleco, const std::string& giftName);
};

}  // namespace mall
