#pragma once

#include "ui/Dialog.h"

namespace transfer {

class Amount;
struct Recipient;

// Repeats a transfer's recipient, amount and fee, and calls back on OK while the owner is there.
class ComfirmSendPopup : public ui::Dialog {
 public:
  ComfirmSendPopup(const Recipient& player, const Amount& money, double fee_percent, const base::Owner& owner,
                   std::function<void()> callback);

 private:
  void onClearPopup() override;
};

}  // namespace transfer
