/*
 * Gives the shop journeys a guest who is signed in, the steps they share and the checks on tips
 * and balances. The constructor notes the guest's chips, and later checks of gains are measured
 * from that amount. Prepared server answers are kept by command and stay until they are replaced,
 * so they are set before the step that sends the command.
 */
#pragma once

#include "app/Routes.h"
#include "app/player/PlayerManager.h"
#include "support/app/Journey.h"

namespace shop {

using base::Json;
using platform::DeviceKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// What the sandbox's two smallest packages hold.
inline constexpr std::int64_t kSmallest = 100'000, kSecond = 210'000;

// A guest in the hall.
class ShopJourney : public support::Journey {
 protected:
  // The chips are read after signing in, when the guest has an account to read them from.
  explicit ShopJourney(const support::WorldOptions& options = {}) : Journey(options) {
    player.signInAsGuest();
    chipsAtStart = account().money;
  }

  void openShop() {
    player.tap("hall.shop");
    player.waitFor("shop.goods");
    player.wait(0.5s);
  }

  // The row must already be on screen. The second of waiting covers a prompt reply; a delayed one
  // needs a longer wait of its own.
  void buy(std::string_view product) {
    player.tap("goods." + std::string(product) + ".buy");
    player.wait(1s);
  }

  void restart() {
    phone.restart();
    player.signInAsGuest();
  }

  // The next tip that is shown, once every earlier one has gone.
  void expectTipAfter(const std::function<void()>& deed, std::string_view section, std::string_view key) {
    // Eight seconds let earlier tips run out. The new ones are then compared as a whole list, so a
    // second tip fails as well, and an empty key demands that none appears.
    player.wait(8s);
    const std::size_t seen = player.tips().size();
    deed();
    player.wait(1s);
    const std::vector since(player.tips().begin() + static_cast<std::ptrdiff_t>(seen), player.tips().end());
    EXPECT_EQ(since, key.empty() ? std::vector<std::string>{} : std::vector{poker::text(section, key)}) << key;
  }

  // Counts from signing in, not from the previous check, so two purchases need the sum of both.
  void expectGained(std::int64_t chips) {
    EXPECT_EQ(account().money, chipsAtStart + chips);
    EXPECT_EQ(qv().player.getMoney(), account().money);
  }

  // Replaces the whole entry, so a delay set earlier for the command is lost.
  void answer(const std::string& command, Json info) { server.web.faults[command] = {.reply = sandbox::Reply(info)}; }
  void answerWithText(const std::string& command, std::string_view info) { answer(command, Json::decode(info)); }
  void refuse(const std::string& command, int ret) {
    server.web.faults[command] = {.reply = sandbox::Reply::refusal(ret)};
  }
  std::vector<Json> calls(std::string_view command) { return server.web.calls(command); }
  Json::Array unconsumed() { return phone.handset().handset().store.owned(); }
  std::int64_t timesPaid() { return phone.handset().handset().store.sales(); }

  std::int64_t chipsAtStart = 0;
};

}  // namespace shop
