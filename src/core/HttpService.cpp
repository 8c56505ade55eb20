/*
 * Sends GET and POST requests whose JSON parameters become form fields, and hands the reply to the
 * caller's callbacks. The public senders all end in send, which files the caller in requests_
 * under a new id and passes the request to the platform; the reply comes back through inflated and
 * then complete. complete takes the entry out, so an id is answered at most once. Two lifetimes
 * are checked on the way: the service's before its members are touched, and the caller's before a
 * callback runs.
 */
#include "core/HttpService.h"

#include <algorithm>

#include "base/Gzip.h"
#include "base/Text.h"
#include "base/Url.h"
#include "core/Logger.h"
#include "platform/Http.h"

namespace poker {
namespace {

using base::Json;
using platform::HttpMethod;
using platform::HttpResponse;

constexpr base::Seconds kTimeout = 15s;
constexpr std::size_t kLongestLoggedReply = 10000;

Logger logger() { return Logger("HttpService"); }

// Member by member, without descending: an object given for a parameter replaces the one below.
Json overlaid(const Json& below, const Json& above) {
  // Anything but an object below counts as empty, so the result is an object in either case.
  Json result = below.isObject() ? below : Json::object();
  for (const auto& [key, value] : above.members()) result.set(key, value);
  return result;
}

std::string formOf(const Json& params) {
  base::Form form;
  for (const auto& [key, value] : params.members()) {
    // Null parameters are left out. A string goes in as it is, because its JSON text would add
    // quotes; other values go in as JSON.
    if (!value.isNull()) form.emplace_back(key, value.isString() ? value.asString() : value.encode());
  }
  return base::encodeForm(form);
}

platform::HttpRequest makeRequest(HttpMethod method, const std::string& url, const Json& params) {
  platform::HttpRequest request{.method = method,
                                .url = url,
                                .headers = {{"Accept-Encoding", "gzip"}},
                                .timeout = kTimeout,
                                .sizeLimit = HttpService::kLargestReply};
  auto form = formOf(params);
  if (method == HttpMethod::Post) {
    request.body = std::move(form);
  } else if (!form.empty()) {
    // A url that already has a query is continued: "/a?x=1" with y=2 becomes "/a?x=1&y=2".
    request.url += (url.find('?') == url.npos ? "?" : "&") + form;
  }
  return request;
}

HttpResponse inflated(HttpResponse response) {
  const auto encoding = base::toLower(platform::findHeader(response.headers, "Content-Encoding"));
  // A failed reply may stay packed, since complete passes on only its code and message and not its
  // body.
  if (!response.ok() || (encoding != "gzip" && encoding != "x-gzip")) return response;
  // The limit holds for the unpacked size, as a small gzip stream can grow to many times its
  // length.
  auto body = base::gunzip(response.body, HttpService::kLargestReply);
  if (!body) {
    // The old status, headers and body are dropped; the error code is what reaches onError.
    return {.error = platform::HttpError::kBadContentEncoding, .errorMessage = "broken or too large gzip stream"};
  }
  response.body = std::move(*body);
  return response;
}

void logRequest(int id, HttpMethod method, const std::string& url, const Json& params) {
  if (!logger().writes(Logger::LEVEL_DEBUG)) return;
  const bool named = params.has("mod") && params.has("act");
  const auto action = named ? base::fill("[%s_%s]", params["mod"].asString(), params["act"].asString()) : "";
  const auto withoutQuery = url.substr(0, url.find('?'));  // which may hold a token
  logger().normalPrint(base::fill("[%s][%s][%s]%s %s", id, method == HttpMethod::Post ? "POST" : "GET", withoutQuery,
                                  action, Logger::concatParams(params)));
}

// A successful reply longer than kLongestLoggedReply leaves no line at all. The length is that of
// the unpacked body, because inflated has already run.
void logResponse(int id, const HttpResponse& response) {
  if (!logger().writes(Logger::LEVEL_DEBUG)) return;
  if (response.error != 0) {
    logger().normalPrint(base::fill("[%d] errCode=%s errmsg=%s", id, response.error, response.errorMessage));
  } else if (!response.ok()) {
    logger().normalPrint(base::fill("[%d] code=%s", id, response.status));
  } else if (response.body.size() <= kLongestLoggedReply) {
    // Secrets cannot be found in what does not decode, so only its size is shown.
    const auto reply = Json::decode(response.body);
    const auto shown = reply.isNull() ? base::fill("(%d bytes)", response.body.size()) : Logger::concatParams(reply);
    logger().normalPrint(base::fill("[%d] response=%s", id, shown));
  }
}

}  // namespace

// The arguments are the other way round than in POST and GET: here a default wins over a parameter
// of the same name, there the caller's parameter wins.
Json HttpService::cloneDefaultParams(const Json& params) const { return overlaid(params, defaultParams_); }

HttpService::RequestId HttpService::POST(const base::Owner& owner, const Json& params, OnResult onResult,
                                         OnError onError) {
  return POST_URL(owner, defaultURL_, overlaid(defaultParams_, params), std::move(onResult), std::move(onError));
}

HttpService::RequestId HttpService::GET(const base::Owner& owner, const Json& params, OnResult onResult,
                                        OnError onError) {
  return GET_URL(owner, defaultURL_, overlaid(defaultParams_, params), std::move(onResult), std::move(onError));
}

// Sends the parameters as given, without the defaults that POST adds; the same holds for GET_URL.
HttpService::RequestId HttpService::POST_URL(const base::Owner& owner, const std::string& url, const Json& params,
                                             OnResult onResult, OnError onError) {
  return send(HttpMethod::Post, url, params, {owner, std::move(onResult), std::move(onError)});
}

HttpService::RequestId HttpService::GET_URL(const base::Owner& owner, const std::string& url, const Json& params,
                                            OnResult onResult, OnError onError) {
  return send(HttpMethod::Get, url, params, {owner, std::move(onResult), std::move(onError)});
}

std::size_t HttpService::pendingCount() const {
  // An entry whose caller is gone may still be waiting for its reply, so the size of requests_
  // could be too high.
  return std::ranges::count_if(requests_, [](const auto& request) { return request.second.owner.alive(); });
}

HttpService::RequestId HttpService::send(HttpMethod method, const std::string& url, const Json& params, Caller caller) {
  const RequestId id = requestId_++;
  // Filed before the request goes out, so that complete finds the entry even if the reply arrives
  // from within http_.send.
  requests_[id] = std::move(caller);
  logRequest(id, method, url, params);
  // The reply may come after the service has ended, so the callback holds its own Owner and asks
  // it before using this.
  http_.send(makeRequest(method, url, params), [this, id, service = base::Owner(lifetime_)](HttpResponse response) {
    if (service.alive()) complete(id, inflated(std::move(response)));
  });
  return id;
}

void HttpService::complete(RequestId id, HttpResponse response) {
  logResponse(id, response);
  // Taking the entry out first lets a callback send new requests without touching it, and keeps
  // the caller's functions alive until this method returns. An id that is not on file is dropped.
  const auto entry = requests_.extract(id);
  if (!entry || !entry.mapped().owner.alive()) return;
  const Caller& caller = entry.mapped();
  if (response.ok()) {
    if (caller.onResult) caller.onResult(response.body);
  } else if (caller.onError) {
    // One number serves for both kinds of failure: the transport's error code if there is one,
    // otherwise the HTTP status, such as 404.
    caller.onError(response.error != 0 ? response.error : response.status, response.errorMessage);
  }
}

}  // namespace poker
