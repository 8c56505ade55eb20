#pragma once

#include <cstdint>
#include <vector>

#include "ui/Panel.h"

namespace base {
class Json;
}
namespace ui {
class EditBox;
class ListView;
}  // namespace ui

namespace app {

// Where a player spends a loudspeaker on a line for everyone, above the log of recent broadcasts.
class SendLabaPopup : public ui::Panel {
 public:
  SendLabaPopup();

 private:
  struct LogRow {
    std::string text;
    int uid = 0;  // of a player; the system has none
  };

  ui::EditBox& addInputRow();
  void requestCount();
  void showLog(const base::Json& rows);
  void fillRow(ui::Node& row, const LogRow& entry);
  void send();
  void onShowPopUp() override;
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }

  ui::EditBox& input_;
  ui::Label& count_;
  ui::ListView& list_;
  std::vector<LogRow> log_;
  std::int64_t labaNum_ = 0;
  bool sending_ = false;
};

}  // namespace app
