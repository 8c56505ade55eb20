#pragma once

#include <optional>
#include <vector>

#include "features/transfer/Recipient.h"
#include "ui/Dialog.h"

namespace ui {
class InputField;
class ListView;
}  // namespace ui

namespace transfer {

// Picks a transfer's recipient from the recent ones or by id, and calls back on OK while the owner is there.
class ChoosePlayerPopup : public ui::Dialog {
 public:
  using Callback = std::function<void(const Recipient&)>;

  ChoosePlayerPopup(const base::Owner& owner, Callback callback);

 private:
  void onShowed() override;
  void onClearPopup() override;
  void updateList(const base::Json& userList);
  void fillRow(ui::Node& row, std::size_t rowIndex);
  void findPlayer();
  void showSearchPlayer(const base::Json& data, int playerId);
  void showPlayerListView();
  std::optional<Recipient> choice() const;

  std::vector<Recipient> playerList_;
  std::size_t curSelect_ = 0;
  std::optional<Recipient> searchData_;  // shown in place of the list
  ui::InputField& entry_;
  ui::ListView& list_;
  ui::Ref<ui::Node> searchCard_;
};

}  // namespace transfer
