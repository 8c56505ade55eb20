#pragma once

#include <optional>

#include "features/transfer/Kind.h"
#include "features/transfer/Recipient.h"
#include "ui/Dialog.h"

namespace ui {
class InputField;
}

namespace transfer {

class Amount;
class Portrait;

// Sends chips or gold to another player. It stays open for further transfers.
class SendToOthersPopup : public ui::Dialog {
 public:
  explicit SendToOthersPopup(app::Currency mtype);

 private:
  void addParties();
  void addAmountRow();
  // The entry and its OK are hidden until the child says that it has closed.
  template <class Popup, class... Args>
  void showChild(Args&&... args);
  void chooseResponse();
  void choose(const Recipient& recipient);
  void onOk();
  void requestSendToOthers(int uid, const Amount& amount);
  void onSent(const base::Json& info);

  const Kind& kind_;
  const double feeFraction_;
  std::optional<Recipient> recipient_;
  bool sending_ = false;
  ui::Label& balance_;
  Portrait& portrait_;
  ui::InputField& entry_;
  ui::UIButton& ok_;
};

}  // namespace transfer
