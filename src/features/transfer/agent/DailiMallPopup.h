#pragma once

#include "ui/TabbedDialog.h"

namespace transfer {

class ProxyLabaView;
class ProxyMessageView;

// The desk of a top-up agent: the card that players see, and a loudspeaker.
class DailiMallPopup : public ui::TabbedDialog {
 public:
  DailiMallPopup();

 private:
  void onShowed() override;

  ProxyMessageView& card_;
  ProxyLabaView& loudspeaker_;
};

}  // namespace transfer
