/*
 * Shared ground for the profile journeys: it signs a guest in, opens the profile through the
 * hall's avatar, and reads back tips and pictures.
 */
#pragma once

#include "app/player/PlayerManager.h"
#include "engine/Sprite.h"
#include "support/app/Journey.h"
#include "ui/HeaderNode.h"

namespace profile_test {

using base::Json;
using sandbox::Reply;
using sandbox::WebFault;
using testing::ElementsAre;
using testing::IsEmpty;

// A player who looks at their own profile.
class ProfileJourney : public support::Journey {
 protected:
  explicit ProfileJourney(const support::WorldOptions& options = {}) : Journey(options) {}

  void tapAndSettle(std::string_view name) {
    player.tap(name);
    player.wait(0.8s);
  }

  void openAsGuest() {
    player.signInAsGuest();
    tapAndSettle("hall.avatar");
  }

  // Needs a signed-in player, as it starts from the hall.
  void reopen() {
    player.closePopups();
    tapAndSettle("hall.avatar");
  }

  // Waits until the tip has come and gone.
  void expectTip(std::string_view section, std::string_view key) {
    player.waitForTip(poker::text(section, key), 2s);
    player.waitUntil([this] { return !player.sees("tip.text"); });
  }

  std::string pictureOf(std::string_view name) {
    engine::Node& node = player.waitFor(name);
    // A HeaderNode keeps its picture in a background sprite. Another node has to be a Sprite
    // itself, or the reference cast throws std::bad_cast.
    auto* round = dynamic_cast<ui::HeaderNode*>(&node);
    return (round ? round->getBgSprite() : dynamic_cast<engine::Sprite&>(node)).picture().name();
  }

  // Builds the body of a "User-update" call, such as {"field": {"gender": 0}}.
  static Json changeOf(std::string_view field, Json value) { return {{"field", Json::object().set(field, value)}}; }
};

}  // namespace profile_test
