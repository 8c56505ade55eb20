#pragma once

#include "ui/Dialog.h"

namespace ui {

enum class PopType { SINGLEBTN, TWOBTN };

struct CommonPopupOptions {
  std::string text;
  PopType popType = PopType::SINGLEBTN;
  Picture titleRes = Res::tips_title;
  struct {
    std::string OK, CANCEL;  // the market's usual words when empty
  } btnStr;
  bool notNeedBg = false;  // no shade
  // Each runs at most once, as the box starts to close; hideCallback runs last, however it was closed.
  std::function<void()> okCallbak, cancelCallback, hideCallback;
};

// The message box: show<CommonPopup>({.text = ..., .popType = CommonPopup::TWOBTN, .okCallbak = ...}).
class CommonPopup : public Dialog {
 public:
  using Options = CommonPopupOptions;
  using enum PopType;

  explicit CommonPopup(const Options& options);

 private:
  void choose(const std::function<void()>& callback);
  void onClearPopup() override;
  void onRemovePopup(std::function<void()> removeFunc) override;

  Options options_;
  std::function<void()> chosen_;
};

// Asks, and calls back on OK, provided that the owner is still there.
CommonPopup& confirm(const base::Owner& owner, std::string text, std::function<void()> onOk);

}  // namespace ui
