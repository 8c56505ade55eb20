#pragma once

#include "app/net/WebApi.h"

#include "base/Json.h"
#include "ui/TabbedDialog.h"

namespace ui {
class PagedList;
class UIListView;
}  // namespace ui

namespace social {

// The hall's mailbox: personal messages, some with a reward to claim, and the notices. It keeps the hall's message
// badge true to what it has loaded.
class MessagePopup : public ui::TabbedDialog {
 public:
  enum Tab : std::size_t { TAG_MESSAGE, TAG_NOTICE };

  MessagePopup();

 private:
  app::TimeoutFlag timeouts_;
  void onShowed() override;
  void onTabSelected(std::size_t index) override;
  void onExit() override;
  void requestMessage(int page, const base::Owner& owner);
  void rebuildMessages();
  void addMessageRow(const base::Json& message);
  void requestMsgReward(const std::string& id);
  void markClaimed(const std::string& id);
  void setMessageNew();
  void requestNotice();
  void addNoticeRows(const base::Json& notices);

  ui::PagedList& messageList_;
  ui::UIListView& noticeList_;
  ui::Label& noNotice_;
  base::Json::Array messages_;
  bool noticesLoaded_ = false, noticePending_ = false;
};

}  // namespace social
