#pragma once

#include <set>
#include <string>

#include "base/Random.h"
#include "base/Time.h"

namespace sandbox {
struct WebFault;
}
namespace support {
class World;
}

namespace soak {

// Spells of trouble with the network and the phone, with calm between them.
class Weather {
 public:
  Weather(support::World& world, std::uint64_t seed);

  // Starts or ends a spell when it is due. Gives the name of the one that starts, if any.
  std::string_view update();
  // Ends any spell and starts none for this long.
  void calmFor(base::Seconds span);
  // The next start of the app may meet a notice, a newer version or a patch.
  void prepareLaunch();
  // Whether news from the servers may now be lost or overtaken.
  bool losesNews() const;
  // The commands that the server has sent are those worth losing or repeating.
  void heard(int command) { commands_.insert(command); }

 private:
  struct Spell {
    std::string_view name;
    bool losesNews;
    void (Weather::*start)();
  };
  static const Spell kSpells[];

  void delayPackets();
  void splitPackets();
  void joinPackets();
  void repeatPackets();
  void losePackets();
  void silenceGameServer();
  void dropConnection();
  void delayWeb();
  void breakWeb();
  void goOffline();
  void sendMessages();
  void signInElsewhere();
  void upsetPhone();

  std::set<int> someCommands();
  const std::set<std::string>& webCalls();

  support::World& world_;
  base::Random random_;
  const Spell* spell_ = nullptr;
  base::Seconds nextChange_{}, lossesEnd_{};
  std::set<int> commands_;
  std::set<std::string> webCalls_;
  std::size_t webCallsRead_ = 0;
  int patches_ = 0;
};

}  // namespace soak
