#pragma once

#include "app/pay/MallUtil.h"
#include "ui/Dialog.h"
#include "ui/OfferRow.h"

namespace ui {
class UIListView;
}

namespace shop {

// What a player is offered who has run out of money at a table: free relief and a package of chips, or two packages
// of gold and the way to the shop.
class BankruptPopup : public ui::Dialog {
 public:
  enum class Variant { chips, chipsWithoutRelief, gold };

  explicit BankruptPopup(Variant variant);

 private:
  void onShowed() override { requestBankrupt(); }
  void requestBankrupt();
  void updateBankruptList(const base::Json& info);
  void fillSpareRoom();
  void addRelief(std::int64_t chips);
  void addChipOffer(const base::Json& offer);
  void addGoldOffers(const base::Json& offers);
  void addGoldOffer(std::string_view name, float height, const base::Json& offer, ui::OfferRow::Options options,
                    ui::Picture button);
  ui::OfferRow& addRow(std::string_view name, float height, const ui::OfferRow::Options& options);
  ui::ButtonOptions payButton(const base::Json& offer, ui::Picture picture);
  void receiveBankruptReward();

  Variant variant_;
  app::MallUtil mallUtil_;
  ui::UIListView& bankruptListView_;
  ui::UIButton* receiveButton_ = nullptr;
  bool claiming_ = false;
};

}  // namespace shop
