/*
 * Carries web requests and game connections from the client's fakes to the sandbox and brings the
 * replies back. Web requests are answered within the call, while the game server's output waits
 * until pump fetches it. The map of links ties each connection id of the server to the client's
 * end of it.
 */
#include "support/app/Network.h"

namespace support {

Network::Network(FakeHttp& http, FakeTcp& tcp, sandbox::Sandbox& server) : http_(http), tcp_(tcp), server_(server) {
  http_.setFarEnd([this](const platform::HttpRequest& request) { return answer(request); });
  tcp_.setFarEnd([this](TcpLink& link) { accept(link); });
}

// The handlers hold this object, so the fakes, which it does not own, must let go of them here.
Network::~Network() {
  http_.setFarEnd({});
  tcp_.setFarEnd({});
}

std::optional<FakeHttp::Answer> Network::answer(const platform::HttpRequest& sent) {
  auto request = sandbox::Request::to(sent.url, sent.body);
  for (const platform::HttpPart& part : sent.parts) {
    (part.fileName.empty() ? request.form : request.files)[part.name] = part.content;
  }
  request.acceptsGzip = platform::findHeader(sent.headers, "Accept-Encoding") == "gzip";

  // A silent response becomes no answer at all, which is different from an answer that carries an
  // error.
  sandbox::Response response = server_.web.handle(request);
  if (response.silent) return std::nullopt;
  FakeHttp::Answer answer{{.error = response.error, .status = response.status, .body = std::move(response.body)},
                          response.delay};
  if (response.gzipped) answer.response.headers.emplace_back("Content-Encoding", "gzip");
  return answer;
}

void Network::accept(TcpLink& link) {
  using enum sandbox::GameFaults::Connect;
  // An ignored attempt is neither accepted nor refused, so the client is left waiting.
  if (server_.game.faults.connect == ignore) return;
  if (server_.game.faults.connect == refuse) return link.refuse();

  const auto id = server_.game.connect();
  links_[id] = &link;
  link.onData = [this, id](std::string_view bytes) {
    if (links_.contains(id)) server_.game.receive(id, bytes);
  };
  // The server hears of the drop only if the link was still listed, so one connection is not
  // closed twice.
  link.onDropped = [this, id] {
    if (links_.erase(id) > 0) server_.game.close(id);
  };
  // Comes last, when the id is listed and both handlers are in place.
  link.accept();
}

// Bytes are written before the close, so the server's last words still reach the client.
void Network::pump() {
  std::erase_if(links_, [this](const auto& entry) {
    const auto& [id, link] = entry;
    const auto output = server_.game.take(id);
    if (!output.bytes.empty()) link->write(output.bytes);
    if (output.closed) link->close();
    return output.closed;
  });
}

}  // namespace support
