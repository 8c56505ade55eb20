#pragma once

#include "base/Json.h"
#include "ui/Dialog.h"

namespace shop {

class VipHeader;
class VipTable;

// The VIP levels and the player's place among them.
class VipPopup : public ui::Dialog {
 public:
  VipPopup();

 private:
  void onShowed() override { requestVipConfig(); }
  void requestVipConfig();
  void updateConfig(const base::Json& info);
  void showHelp() const;

  VipHeader& header_;
  VipTable& table_;
  std::string helpTitle_, helpText_;
};

}  // namespace shop
