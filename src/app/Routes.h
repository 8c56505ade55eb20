#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Route.h"
#include "base/Json.h"

namespace engine {
class Node;
}

namespace app {

enum class Currency { chips, gold };
// What a tap on the avatar of a player card does.
enum class CardAvatar { inert, enlarges };

// A phone top-up that the player has won and may now order.
struct PhoneCardPrize {
  int goodsId = 0;
  std::string name, method;
  base::Json operators;
  int way = 0;                            // 2: the operator is fixed, and only the number is asked for
  std::optional<std::string> successTip;  // in place of the usual one
};

// A won prize that is sent by post.
struct AddressPrize {
  int goodsId = 0;
  std::string method;
  std::optional<std::string> successTip;  // in place of the usual one
};

// Where the table-gift shop was opened, who a single gift is for, and how the table is asked at the moment of a
// purchase.
struct GiftShopRequest {
  enum class From { room, profile, activity };
  From from = From::room;
  int clickUid = 0;                           // 0: the player
  std::function<std::vector<int>()> getUids;  // everyone seated; none offers no gift for the whole table
  std::function<bool()> isMSeat;              // whether the player holds a seat; none counts as yes
};

// Every screen that is opened from another feature or from below (qv().routes). Features set them when main/
// registers them.
struct Routes {
  using OnClosed = std::function<void()>;

  // Scenes
  Route<> enterLogin{"enterLogin"};
  Route<> enterHall{"enterHall"};

  // Shop and prizes
  Route<> initPayPlugin{"initPayPlugin"};
  Route<> settlePurchases{"settlePurchases"};
  Route<> openShop{"openShop"};  // on the page of the current game's currency
  Route<Currency> openShopAt{"openShopAt"};
  Route<> openPropShop{"openPropShop"};
  Route<OnClosed> openFirstPay{"openFirstPay"};
  Route<> openVip{"openVip"};
  Route<std::reference_wrapper<engine::Node> /*page*/> addVipTopUp{"addVipTopUp"};
  Route<Currency> openBankrupt{"openBankrupt"};
  Route<Currency> openGuidePay{"openGuidePay"};
  Route<Currency> openTransfer{"openTransfer"};
  Route<> openAgentDesk{"openAgentDesk"};
  Route<> openPointsMall{"openPointsMall"};
  Route<> openGoldMall{"openGoldMall"};
  Route<PhoneCardPrize> openPhoneCardPrize{"openPhoneCardPrize"};
  Route<AddressPrize> openAddressPrize{"openAddressPrize"};

  // Slot machines
  Route<> openSlot{"openSlot"};
  Route<std::reference_wrapper<engine::Node> /*room*/> addSmallSlot{"addSmallSlot"};

  // Friends, messages and profile
  Route<std::optional<int> /*tab*/> openFriends{"openFriends"};
  Route<int /*uid*/, CardAvatar> openPlayerCard{"openPlayerCard"};
  Route<> openProfile{"openProfile"};
  Route<> openMessages{"openMessages"};
  Route<> openFeedback{"openFeedback"};
  Route<> openSettings{"openSettings"};
  Route<> openRanks{"openRanks"};
  Route<GiftShopRequest> openGiftShop{"openGiftShop"};

  // Activities and daily rewards
  Route<std::optional<int> /*activityId*/, OnClosed> openActivities{"openActivities"};
  Route<OnClosed> openTasks{"openTasks"};
  Route<OnClosed> openWheel{"openWheel"};
  Route<base::Json /*signData*/, OnClosed> openSignIn{"openSignIn"};
  Route<> openVideoOffer{"openVideoOffer"};
  Route<Currency> openMoneyTree{"openMoneyTree"};
  Route<Currency> openMoneyTreeInvite{"openMoneyTreeInvite"};
  Route<> openLottery{"openLottery"};
  Route<OnClosed> openLuckyNumbers{"openLuckyNumbers"};

  // Rooms
  Route<std::int64_t /*winMoney*/> openGameShare{"openGameShare"};
};

}  // namespace app
