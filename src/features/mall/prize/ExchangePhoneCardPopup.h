#pragma once

#include <optional>

#include "app/Routes.h"
#include "features/mall/prize/ConfirmPhoneCardPopup.h"

namespace ui {
class InputField;
}

namespace mall {

// Asks for the operator and, twice, for the number that a top-up goes to; then hands over to the confirmation.
class ExchangePhoneCardPopup : public ui::Dialog {
 public:
  ExchangePhoneCardPopup(const app::PhoneCardPrize& prize, ConfirmPhoneCardPopup::Callback callback);

 private:
  void addOperatorTiles(const base::Json& telco);
  void gotoTab(OperatorCode code, ui::Vec2 tile);
  void onOk();

  std::string giftName_;
  ConfirmPhoneCardPopup::Callback callback_;
  std::optional<OperatorCode> operator_;
  ui::InputField& number_;
  ui::InputField& repeated_;
  ui::Ref<ui::Node> selection_;
};

}  // namespace mall
