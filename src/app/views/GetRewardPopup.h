#pragma once

#include <cstdint>
#include <functional>

#include "base/Json.h"
#include "ui/Panel.h"

namespace app {

struct AddressPrize;

// What was granted; only an amount above 0 counts. Gold is in hundredths.
struct Celebration {
  std::int64_t money = 0, points = 0, gold = 0;
  std::int64_t vipMoney = 0;       // shown only beside chips alone
  base::Json target;               // of the reply: where the button leads
  std::function<void()> callback;  // once, however it closes
};

// Shows a reward in place of any celebration that is still open. It changes no balance.
void celebrate(Celebration reward);

// The form of a won prize that a reply's target names: the top-up's, or the delivery address's, which orders nothing
// and says so when the target names no goods. False when the target names neither form.
bool openPrizeForm(const base::Json& target);
// The delivery address's form for the goods that the target names; without any, the tip that the exchange failed.
void openAddressPrize(const base::Json& target, AddressPrize prize);

// The full-screen celebration of a reward. It closes by its button or after a while.
class GetRewardPopup : public ui::Panel {
 public:
  explicit GetRewardPopup(Celebration reward);

 private:
  void addBoxes();
  void addButton();
  void followTarget() const;
  void onClearPopup() override;
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }

  Celebration reward_;
};

}  // namespace app
