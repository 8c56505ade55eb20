#pragma once

#include "ui/RecordBubble.h"

namespace transfer {

struct Kind;

// The player's own past transfers of one kind.
class SendRecordPopup : public ui::RecordBubble {
 public:
  explicit SendRecordPopup(const Kind& kind);

 private:
  void requestPage(int page, const base::Owner& owner) override;
  void onClearPopup() override;

  const Kind& kind_;
};

}  // namespace transfer
