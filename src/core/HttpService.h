#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Lifetime.h"

namespace platform {
class Http;
enum class HttpMethod;
struct HttpResponse;
}  // namespace platform

namespace poker {

// Form requests to the web servers. Parameters are a JSON object of plain, unescaped values; one that is an object or
// a list travels as JSON text. Exactly one callback runs, in a later frame, unless the owner has died or cancelled.
class HttpService {
 public:
  using RequestId = int;
  using OnResult = std::function<void(const std::string& body)>;
  // The transport's code and message, or an HTTP status other than 200 and no message.
  using OnError = std::function<void(int code, const std::string& message)>;
  // The most that a reply may hold, as sent and once inflated; beyond it the request fails. The servers' largest reply,
  // the room list, is a few kilobytes, and one of this size still reads within a fraction of a second.
  static constexpr std::size_t kLargestReply = 1 << 20;

  explicit HttpService(platform::Http& http) : http_(http) {}

  const std::string& getDefaultURL() const { return defaultURL_; }
  void setDefaultURL(std::string url) { defaultURL_ = std::move(url); }
  void setDefaultParameter(std::string_view key, base::Json value) { defaultParams_.set(key, std::move(value)); }
  void clearDefaultParameters() { defaultParams_ = base::Json::object(); }
  // The given parameters with the defaults laid over them.
  base::Json cloneDefaultParams(const base::Json& params = {}) const;

  // To the default address, with the default parameters; the caller's own win.
  RequestId POST(const base::Owner& owner, const base::Json& params, OnResult onResult, OnError onError = {});
  RequestId GET(const base::Owner& owner, const base::Json& params, OnResult onResult, OnError onError = {});
  // With the caller's parameters alone.
  RequestId POST_URL(const base::Owner& owner, const std::string& url, const base::Json& params, OnResult onResult,
                     OnError onError = {});
  RequestId GET_URL(const base::Owner& owner, const std::string& url, const base::Json& params, OnResult onResult,
                    OnError onError = {});

  // Only the callbacks are dropped: the server still gets the request.
  void CANCEL(RequestId id) { requests_.extract(id); }
  // Requests that somebody still waits for.
  std::size_t pendingCount() const;

 private:
  struct Caller {
    base::Owner owner;
    OnResult onResult;
    OnError onError;
  };

  RequestId send(platform::HttpMethod method, const std::string& url, const base::Json& params, Caller caller);
  void complete(RequestId id, platform::HttpResponse response);

  platform::Http& http_;
  std::string defaultURL_;
  base::Json defaultParams_ = base::Json::object();
  std::map<RequestId, Caller> requests_;
  RequestId requestId_ = 1;
  base::Lifetime lifetime_;
};

}  // namespace poker
