#pragma once

#include "protocol/PacketParser.h"
#include "protocol/Tables.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

Options testOptions();
// A login form for a guest's device, or for a social token, signed with the suffix of testOptions().
Request signedLogin(const std::string& credential, int lid = kGuestLogin);

// The barest client of a sandbox: a guest who is signed in and connected, and keeps every packet that arrives.
class Client {
 public:
  Client(Sandbox& sandbox, const std::string& device,
         const protocol::CommandTable& commands = protocol::SOCKET_PROTOCOL());

  base::Json call(const std::string& cmd, const base::Json& param = base::Json::object());  // the whole reply
  void reconnect();
  void disconnect() { sandbox_.game.close(connection); }
  void send(protocol::MessageRef message);
  // Asks for a table, logs in to it and gives its id.
  int join(int gameId, int level = 1);

  // What has arrived since the last forget().
  const std::vector<protocol::Packet>& packets();
  void forget();

  template <protocol::Message T>
  std::vector<T> all() {
    std::vector<T> messages;
    for (const protocol::Packet& packet : packets()) {
      if (const T* message = packet.as<T>()) messages.push_back(*message);
    }
    return messages;
  }

  template <protocol::Message T>
  T last() {
    const auto messages = all<T>();
    return messages.at(messages.size() - 1);
  }

  const base::Json login;  // the `info` of the login reply
  const int uid;
  Account& account;
  GameServer::ConnectionId connection = 0;
  bool closedByServer = false;

 private:
  Sandbox& sandbox_;
  const protocol::CommandTable& commands_;
  protocol::PacketParser parser_;
  std::vector<protocol::Packet> packets_;
};

}  // namespace sandbox
