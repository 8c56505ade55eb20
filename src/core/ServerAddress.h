#pragma once

#include <string>
#include <vector>

namespace poker {

// The game-server address to dial next. It moves in a ring: the hall address, each backup, the hall address again.
class ServerAddress {
 public:
  // Addresses are "host:port". Starts at the hall's; false, with nothing changed, when that is malformed.
  bool start(std::string hall, std::vector<std::string> backups);
  // Forgets every address, as at sign-out.
  void clear() { *this = {}; }
  // One step. A malformed backup takes its turn but leaves IP and PORT as they are.
  void advance();

  bool isSet() const { return !IP.empty(); }

  std::string IP;
  int PORT = 0;
  int ipindex = 1;  // 1 is the hall address, 2 the first backup

 private:
  bool take(const std::string& address);

  std::vector<std::string> ring_;
};

}  // namespace poker
