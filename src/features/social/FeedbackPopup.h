#pragma once

#include "app/net/WebApi.h"

#include <optional>

#include "base/Json.h"
#include "ui/Dialog.h"

namespace ui {
class EditBox;
class UIListView;
}  // namespace ui

namespace social {

// A message to the operator's support, with a screenshot if the player likes, and the thread of earlier messages with
// their answers. Before login it speaks to the bootstrap's feedback address instead of the web API.
class FeedbackPopup : public ui::Dialog {
 public:
  static constexpr std::size_t feedback_inputNum = 200;

  FeedbackPopup();

  // The typed text as the area keeps it: whole below the limit, else cut to it where no character is split.
  static std::string keptText(std::string_view typed);

 private:
  app::TimeoutFlag timeouts_;
  void onShowed() override { requestFeedHistory(); }
  void onEdited(const std::string& typed);
  void showQuestion(const std::string& text);
  void onUploadImg();
  void updateIcon(const std::string& path);
  void clearPicture();
  void onSubmitBtnClicked();
  void requestTell(const std::string& question, const std::string& img);
  void onSubmitFeedBack();
  void requestFeedHistory();
  void updateFeedList(const base::Json& entries);
  void addBubble(const std::string& text, const std::string& time, bool answer);

  ui::Label& area_;
  ui::EditBox& box_;
  ui::UIButton& slot_;
  ui::Sprite& slotFrame_;
  ui::Sprite& picture_;
  ui::UIListView& thread_;
  ui::Label& noFeedback_;
  std::string question_;                 // empty while the prompt shows
  std::optional<std::string> attached_;  // the picked file
  bool sending_ = false;
};

}  // namespace social
