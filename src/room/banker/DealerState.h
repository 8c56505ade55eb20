#pragma once

#include <optional>
#include <string_view>

#include "ui/Res.h"

// The own player's part in the dealer's seat of a table with a dealer queue, as the dealer button shows it. The numbers
// go to the server: 1 and 0 are also what a request to join or leave the queue sends.
namespace room {

enum class DealerState : int { queued = 0, free = 1, dealing = 2, hidden = 3 };

// The button's picture; none while it is hidden.
constexpr std::optional<std::string_view> dealerButtonPicture(DealerState state) {
  switch (state) {
    case DealerState::queued:
      return Res::PokDeng_cancel_be_dealer;
    case DealerState::free:
      return Res::PokDeng_be_dealer;
    case DealerState::dealing:
      return Res::PokDeng_leave_dealer;
    case DealerState::hidden:
      break;
  }
  return std::nullopt;
}

// What the queue popup's button says, in the POKDENG section.
constexpr std::string_view dealerActionKey(DealerState state) {
  switch (state) {
    case DealerState::queued:
      return "CANCEL_BE_DEALER";
    case DealerState::dealing:
      return "REQUEST_NOT_BE_DEALER";
    default:
      return "REQUEST_BE_DEALER";
  }
}

// The server's answer to joining or leaving the queue: the new state, if it changes, a tip in the POKDENG section, if
// one shows, and whether an open queue popup asks for the queue again. Other answers change nothing.
struct GrabOutcome {
  std::optional<DealerState> state;
  std::string_view tipKey;
  bool reloadsQueue = false;
};

constexpr GrabOutcome grabOutcome(int ret) {
  constexpr int kJoined = 0, kTooPoorToAsk = 1, kTooPoorToStay = 2, kLeft = 3;
  switch (ret) {
    case kJoined:
      return {DealerState::queued, {}, true};
    case kLeft:
      return {DealerState::free, {}, true};
    case kTooPoorToAsk:
      return {std::nullopt, "LEAK_MONEY_FOR_REQUEST"};
    case kTooPoorToStay:
      return {DealerState::free, "LEAK_MONEY_FOR_RESPONSE"};
    default:
      return {};
  }
}

}  // namespace room
