#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Time.h"

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The first header of that name, whatever its letter case; empty when there is none.
std::string_view findHeader(const HttpHeaders& headers, std::string_view name);

enum class HttpMethod { Get, Post };

// The transport's error codes, which are libcurl's. Others may occur.
namespace HttpError {
constexpr int kUnsupportedProtocol = 1;
constexpr int kCouldNotResolveHost = 6;
constexpr int kCouldNotConnect = 7;
constexpr int kTimedOut = 28;
constexpr int kBadContentEncoding = 61;
constexpr int kTooLarge = 63;
}  // namespace HttpError

// One field of a multipart form; it is a file when it has a file name.
struct HttpPart {
  std::string name;
  std::string content;
  std::string fileName;
  std::string contentType;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders headers;
  std::string body;             // of a POST: an encoded form, unless a Content-Type header says otherwise
  std::vector<HttpPart> parts;  // of a POST: sent as a multipart form in place of the body
  base::Seconds timeout = 30s;  // for the whole exchange
  std::size_t sizeLimit = 64 << 20;
  // For an address that another player gave: no socket is opened to an address of this machine or to one that
  // base::isClosedAddress refuses, whatever name led to it, on any hop.
  bool publicOnly = false;
  // Bytes received so far and bytes expected, 0 while unknown.
  std::function<void(std::int64_t received, std::int64_t total)> onProgress;
};

struct HttpResponse {
  int error = 0;  // not 0 when the transport failed; nothing below the message counts then
  std::string errorMessage;
  int status = 0;
  HttpHeaders headers;  // of the last reply, after redirects
  std::string body;     // as sent: never inflated

  bool ok() const { return error == 0 && status == 200; }
};

// An asynchronous client for http and https addresses. Callbacks run only inside poll().
class Http {
 public:
  using Id = std::uint64_t;  // never 0
  using Completion = std::function<void(HttpResponse)>;

  virtual ~Http() = default;

  // The completion runs exactly once, unless the request is cancelled or the client destroyed first.
  virtual Id send(HttpRequest request, Completion completion) = 0;
  virtual void cancel(Id id) = 0;
  // Called once a frame. An exception from a callback passes through; the other replies come with the next poll.
  virtual void poll() = 0;
};

}  // namespace platform
