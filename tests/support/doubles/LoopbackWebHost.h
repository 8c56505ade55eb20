#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace support {

// A real web host on a free loopback port, served from a thread of its own, that answers a GET or a POST of a path
// with what the test last gave for it, and 404 for any other.
class LoopbackWebHost {
 public:
  LoopbackWebHost();
  LoopbackWebHost(const LoopbackWebHost&) = delete;
  LoopbackWebHost& operator=(const LoopbackWebHost&) = delete;
  ~LoopbackWebHost();

  std::string url(std::string_view path = "/") const;
  // Labelled as gzip when `gzip` is set, whatever the bytes are; they are sent as given, never copied.
  void serve(const std::string& path, std::string bytes, bool gzip = false);

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace support
