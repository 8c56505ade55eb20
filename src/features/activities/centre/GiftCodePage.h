#pragma once

#include <string>

#include "app/net/WebApi.h"
#include "ui/Types.h"

namespace ui {
class EditBox;
}

namespace activities {

// The centre's own page: a gift code to redeem, its help, and the way to the fan page.
class GiftCodePage : public ui::Node {
 public:
  static constexpr std::size_t kCodeLength = 6;  // characters

  explicit GiftCodePage(app::TimeoutFlag timeouts);

 private:
  void redeem();
  void showHelp();

  app::TimeoutFlag timeouts_;
  ui::EditBox& code_;
  std::string helpTitle_, helpText_;
};

}  // namespace activities
