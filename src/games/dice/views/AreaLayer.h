#pragma once

#include <functional>
#include <map>

#include "games/dice/Variant.h"
#include "protocol/messages/Dice.h"

namespace dice {

// The bet areas over the felt: a hit box for each, named dice.area.<tag>, its light and the own stake on it. It is
// placed at the screen's centre, from which the areas' offsets count.
class AreaLayer : public room::Node {
 public:
  struct Options {
    const Variant* variant = nullptr;
    // A tap on an area: true when it was taken for a bet, false to let it through to what lies below.
    std::function<bool(rules::dice::Bet)> onTap;
    // Where the own stakes and the rate badges go: above the chips, at the screen's centre like this layer.
    room::Node* stakes = nullptr;
  };

  explicit AreaLayer(const Options& options);

  void showOwnStake(rules::dice::Bet bet, std::int64_t amount);  // 0 hides it
  void clearOwnStakes();
  // Lit for a moment, then a blink; an area listed twice blinks once.
  void light(const std::vector<rules::dice::Bet>& won);
  void stopLights();
  // The own winning bets that paid 2, 3, 5 or 7 times the stake (fish-prawn-crab also 11) show their rate.
  void showRates(const std::vector<protocol::dice::SettledBet>& own);
  void hideRates();

 private:
  struct Spot {
    const rules::dice::Area* area = nullptr;
    room::Node* box = nullptr;
    room::Node* light = nullptr;
    room::Sprite* badge = nullptr;
    room::Node* stake = nullptr;
    room::Label* stakeText = nullptr;
  };

  void addArea(const rules::dice::Area& area);
  void takeTouches(Spot& spot);
  Spot* spotOf(rules::dice::Bet bet);

  Options options_;
  std::map<int, Spot> spots_;  // by tag
};

}  // namespace dice
