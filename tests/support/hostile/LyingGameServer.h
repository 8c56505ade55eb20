#pragma once

#include "support/hostile/Forger.h"
#include "support/soak/WatchedPhone.h"

namespace hostile {

// Stands between the sandbox's game server and the app. While it lies, it alters some of the honest packets and slips
// in others of its own, from the table of wherever the player is.
class LyingGameServer {
 public:
  LyingGameServer(soak::WatchedPhone& phone, AddressWatch& addresses, std::uint64_t seed);
  ~LyingGameServer();

  // Each bout has a temper of its own: which formats it forges, and how often.
  void startLying();
  void stopLying() { temper_ = {}; }
  bool isLying() const { return temper_.altering > 0 || temper_.inventing > 0; }
  void onFrame();

 private:
  struct Temper {
    double altering = 0, inventing = 0;  // chances for each honest packet, and in each frame
    double shareOfFormats = 0;
    std::uint64_t choiceOfFormats = 0;
  };

  void pass(std::string& bytes, const protocol::Formats& formats);
  bool forges(const protocol::Format& format);
  void note(std::string_view kind, const std::string& bytes, const protocol::Formats& formats);

  soak::WatchedPhone& phone_;
  base::Random random_;
  Forger forger_;
  Temper temper_;
};

}  // namespace hostile
