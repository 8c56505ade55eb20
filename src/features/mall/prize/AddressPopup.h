#pragma once

#include <vector>

#include "base/Json.h"
#include "ui/Dialog.h"

namespace ui {
class InputField;
}

namespace mall {

class AddressField;

// The form for a prize's delivery address, filled with the one that the server holds. It sends nothing itself: OK
// hands a complete address to the callback, if there is one.
class AddressPopup : public ui::Dialog {
 public:
  using Callback = std::function<void(const base::Json& fields)>;

  explicit AddressPopup(Callback callBack = {});

 private:
  void addCaption(std::string_view key, float y);
  void onShowed() override { requestMyAddress(); }
  void requestMyAddress();
  void fill(const base::Json& stored);
  void onOk();

  Callback callBack_;
  std::vector<ui::InputField*> inputs_;
  AddressField& address_;
};

}  // namespace mall
