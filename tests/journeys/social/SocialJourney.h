#pragma once

#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "support/app/Journey.h"
#include "ui/UIListView.h"

namespace social_test {

using base::Json;
using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// A player in the hall who deals with friends, messages, ranks and settings.
class SocialJourney : public support::Journey {
 protected:
  void tapAndSettle(std::string_view name) {
    player.tap(name);
    player.wait(0.8s);
  }

  // Tips play one after another, so one may wait for those before it.
  void expectTip(std::string_view section, std::string_view key) { player.waitForTip(poker::text(section, key), 8s); }
  void expectTip(std::string_view section, std::string_view key, std::size_t value) {
    player.waitForTip(base::fill(poker::text(section, key), value), 8s);
  }

  std::size_t callsOf(std::string_view command) { return server.web.calls(command).size(); }

  void scrollToEnd(std::string_view name) {
    auto& list = static_cast<ui::UIListView&>(player.waitFor(name));
    const engine::Vec2 middle = list.worldBox().center();
    list.jumpToOffset(list.contentLength() - list.height() - 20);
    player.drag(middle, middle + engine::Vec2{0, 100});
    player.wait(1s);
  }

  // A second player, known to the servers, whom the journey can act for through the web API.
  sandbox::Account& someoneElse(std::string_view name = "Budi") {
    sandbox::Account& other = server.accounts.add(std::string(name) + " phone");
    other.name = name;
    return other;
  }

  // A second player on another phone, who signs in as a guest and calls the web API.
  struct OtherPhone {
    OtherPhone(sandbox::Sandbox& server, const std::string& device) : server(server) {
      const std::string form = base::fill("gid=710&imei=%s&lid=2&", device);
      const auto login = sandbox::Request::to("http://host/login.php",
                                              form + "sig=" + base::md5Hex(form + server.options.signingSuffix));
      const Json reply = Json::decode(server.web.handle(login).body)["info"];
      token = reply["token"].asString();
      uid = reply["user"]["uid"].asInt();
    }

    Json call(const std::string& cmd, const Json& param = Json::object()) {
      const sandbox::Request request{"/api.php", {{"token", token}, {"cmd", cmd}, {"param", param.encode()}}};
      return Json::decode(server.web.handle(request).body);
    }

    sandbox::Sandbox& server;
    std::string token;
    int uid = 0;
  };
};

}  // namespace social_test
