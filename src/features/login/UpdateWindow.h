#pragma once

#include <string>

#include "ui/Dialog.h"

namespace login {

// Tells of a newer app in the store. Closing an optional window lets the login go on; closing a forced one ends the
// app.
class UpdateWindow : public ui::Dialog {
 public:
  struct Options {
    std::string content;
    std::string url;
    bool force = false;
  };

  explicit UpdateWindow(const Options& options);

 private:
  void addRemindBox();
  void openStore();
  void onClearPopup() override;
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }

  Options options_;
};

}  // namespace login
