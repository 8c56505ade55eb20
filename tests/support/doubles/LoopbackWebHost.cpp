/*
 * Answers requests on server threads from a map that the test fills through serve(). One handler
 * does both GET and POST, and a mutex guards the map between the two sides. Bodies are shared, so
 * a reply can go on being sent after its path was given new bytes.
 */
#include "support/doubles/LoopbackWebHost.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>

#include "support/doubles/Serving.h"

namespace support {

struct LoopbackWebHost::Server {
  struct Reply {
    std::shared_ptr<const std::string> bytes;
    bool gzip = false;
  };

  Server() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& out) {
      Reply reply;
      {
        // Held only for the lookup, so a slow transfer does not block serve() or other requests.
        const std::lock_guard lock(mutex);
        const auto found = replies.find(request.path);
        if (found == replies.end()) {
          out.status = 404;
          return;
        }
        reply = found->second;
      }
      if (reply.gzip) out.set_header("Content-Encoding", "gzip");
      out.set_content_provider(reply.bytes->size(), "application/octet-stream",
                               [bytes = reply.bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 return sink.write(bytes->data() + offset, length);
                               });
    };
    http.Get(".*", answer);
    http.Post(".*", answer);
    // Starts the thread, so it comes after the handlers are set.
    serving.emplace(http);
  }

  httplib::Server http;
  std::mutex mutex;
  std::map<std::string, Reply, std::less<>> replies;
  std::optional<Serving> serving;  // last: it ends before the rest goes
};

LoopbackWebHost::LoopbackWebHost() : server_(std::make_unique<Server>()) {}

LoopbackWebHost::~LoopbackWebHost() = default;

std::string LoopbackWebHost::url(std::string_view path) const { return server_->serving->url(path); }

void LoopbackWebHost::serve(const std::string& path, std::string bytes, bool gzip) {
  const std::lock_guard lock(server_->mutex);
  // Replaces the whole reply; transfers under way keep the old bytes.
  server_->replies[path] = {std::make_shared<const std::string>(std::move(bytes)), gzip};
}

}  // namespace support
