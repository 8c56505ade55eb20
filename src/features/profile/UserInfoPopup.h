#pragma once

#include "app/net/WebApi.h"

#include "base/Json.h"
#include "core/ImageLoader.h"
#include "ui/Dialog.h"

namespace ui {
class EditBox;
}

namespace profile {

class Portrait;
class Statistics;

// The player's own profile. A guest may change name, gender and avatar; a social network's player none of them.
class UserInfoPopup : public ui::Dialog {
 public:
  UserInfoPopup();

 private:
  app::TimeoutFlag timeouts_;
  using Fetch = poker::ImageLoader::Fetch;

  void addPortrait();
  void addGift();
  void addIdentity();
  void addLevel();
  void addBalances();
  void updateBalances();
  void addTransfer();

  void onShowed() override { requestMyGameDetail(); }
  void requestMyGameDetail();
  void updateMessageInfo(Fetch fetch = Fetch::IfMissing);
  void updateGiftIcon();
  void showStoredName();

  // Redraws whatever the server then says.
  void change(const base::Json& field);
  void rename(const std::string& typed);
  void toggleGender();
  void showModifyImagePopup();
  void updateIcon(const std::string& path);

  Portrait* portrait_ = nullptr;
  Statistics* statistics_ = nullptr;
  ui::EditBox* nameBox_ = nullptr;  // a guest's only
  ui::Sprite *gender_ = nullptr, *gift_ = nullptr;
  ui::Label *chips_ = nullptr, *points_ = nullptr, *pointsNote_ = nullptr;
  std::string shownName_;  // as the box holds the stored name, or the one that is on its way to the server
  base::Lifetime pick_{base::Owner(*this)};
};

}  // namespace profile
