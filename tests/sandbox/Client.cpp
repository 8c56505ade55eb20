/*
 * Drives a sandbox the way a player's client would: a signed web login first, then a game
 * connection that carries encoded messages. The constructor signs in and connects, so a new Client
 * is ready to send. Replies are pulled from the server on demand through packets(), which adds
 * them to a list that forget() empties.
 */
#include "Client.h"

#include "base/Digest.h"
#include "base/Text.h"

namespace sandbox {

using base::Json;

Options testOptions() { return {.signingSuffix = "pepper7"}; }

Request signedLogin(const std::string& credential, int lid) {
  const std::string form =
      base::fill(lid == kGuestLogin ? "gid=710&imei=%s&lid=2&" : "access_token=%s&gid=710&lid=1&", credential);
  // The signature covers the form exactly as sent, including the final ampersand, followed by the
  // suffix from testOptions(). A change to the form's text or order changes the digest.
  return Request::to("http://host/login.php", form + "sig=" + base::md5Hex(form + "pepper7"));
}

// The order of the members matters: uid is read from login, and account is looked up by uid.
Client::Client(Sandbox& sandbox, const std::string& device, const protocol::CommandTable& commands)
    : login(Json::decode(sandbox.web.handle(signedLogin(device)).body)["info"]),
      uid(login["user"]["uid"].asInt()),
      account(sandbox.accounts.at(uid)),
      sandbox_(sandbox),
      commands_(commands),
      parser_(sandbox.options.substitution) {
  reconnect();
}

Json Client::call(const std::string& cmd, const Json& param) {
  const Request request{"/api.php", {{"token", login["token"].asString()}, {"cmd", cmd}, {"param", param.encode()}}};
  return Json::decode(sandbox_.web.handle(request).body);
}

void Client::reconnect() {
  disconnect();
  // Bytes of an unfinished packet from the old connection must not be joined to the first bytes of
  // the new one.
  parser_.reset();
  connection = sandbox_.game.connect();
  send(protocol::ServerLogin{uid, login["token"].asString()});
}

void Client::send(protocol::MessageRef message) {
  sandbox_.game.receive(connection, commands_.CONFIG.encode(message, sandbox_.options.substitution));
}

int Client::join(int gameId, int level) {
  send(protocol::GetTable{uid, gameId, level});
  // last() throws when no TableReply has arrived, so a refused request ends the test here.
  const int tid = last<protocol::TableReply>().tid;
  send(protocol::LoginRoom{uid, gameId, tid, "{}"});
  return tid;
}

const std::vector<protocol::Packet>& Client::packets() {
  const auto output = sandbox_.game.take(connection);
  closedByServer = output.closed;
  for (const auto& packet : parser_.read(output.bytes, commands_.SERVER_CONFIG).packets) packets_.push_back(packet);
  return packets_;
}

void Client::forget() {
  // Fetching first moves output still waiting at the server into the list, so it is dropped too
  // and cannot turn up as new later.
  packets();
  packets_.clear();
}

}  // namespace sandbox
