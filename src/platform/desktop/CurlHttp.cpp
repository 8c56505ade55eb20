#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "base/Text.h"
#include "base/Url.h"

namespace platform {
namespace {

constexpr const char* kWebSchemes = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutSeconds = 10;

bool isLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

// An IPv4 address in host order, mapped, as an IPv6 socket reaches it.
SocketAddress mapped(std::uint32_t ipv4) {
  SocketAddress bytes{};
  bytes[10] = bytes[11] = 0xff;
  for (int at = 0; at < 4; ++at) bytes[12 + at] = static_cast<std::uint8_t>(ipv4 >> (24 - 8 * at));
  return bytes;
}

// The address of a socket as IPv6 bytes, an IPv4 one mapped; none for another family.
std::optional<SocketAddress> socketAddressOf(const sockaddr& address) {
  SocketAddress bytes{};
  if (address.sa_family == AF_INET) {
    bytes = mapped(ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr));
  } else if (address.sa_family == AF_INET6) {
    std::memcpy(bytes.data(), &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, bytes.size());
  } else {
    return std::nullopt;
  }
  return bytes;
}

// Checks the address that a name resolved to, at each hop, so that no name can lead to this machine or its networks.
curl_socket_t openPublicSocket(void*, curlsocktype, curl_sockaddr* address) {
  const auto own = ownAddresses();
  if (!own || !mayOpenForOthers(address->addr, *own)) return CURL_SOCKET_BAD;
  return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace

std::optional<std::vector<SocketAddress>> ownAddresses() {
  ifaddrs* interfaces = nullptr;
  if (::getifaddrs(&interfaces) != 0) return std::nullopt;
  std::vector<SocketAddress> own;
  for (const ifaddrs* at = interfaces; at != nullptr; at = at->ifa_next) {
    if (const auto address = at->ifa_addr ? socketAddressOf(*at->ifa_addr) : std::nullopt) own.push_back(*address);
  }
  ::freeifaddrs(interfaces);
  return own;
}

// An IPv6 address that carries an IPv4 one reaches the machine that has that one, whichever way it is written.
bool mayOpenForOthers(const sockaddr& address, const std::vector<SocketAddress>& own) {
  const auto bytes = socketAddressOf(address);
  if (!bytes || base::isClosedAddress(*bytes)) return false;
  const auto inside = base::ipv4Inside(*bytes);
  const auto isOwn = [&own](const SocketAddress& candidate) { return std::ranges::find(own, candidate) != own.end(); };
  return !isOwn(*bytes) && !(inside && isOwn(mapped(*inside)));
}

const char* const CurlHttp::kLibrary = PARLOR_CURL_LIBRARY;

// What is used of libcurl, and its one multi handle.
struct CurlHttp::Curl {
  explicit Curl(const SharedLibrary& curl) : library(curl) {
    if (global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = multi_init();
    if (!multi) throw std::runtime_error("cannot start the HTTP client");
  }
  ~Curl() {
    multi_cleanup(multi);
    global_cleanup();
  }

  const SharedLibrary& library;
#define FROM_CURL(name) decltype(&::curl_##name) name = library.function<decltype(&::curl_##name)>("curl_" #name)
  FROM_CURL(global_init);
  FROM_CURL(global_cleanup);
  FROM_CURL(easy_init);
  FROM_CURL(easy_setopt);
  FROM_CURL(easy_getinfo);
  FROM_CURL(easy_cleanup);
  FROM_CURL(easy_strerror);
  FROM_CURL(multi_init);
  FROM_CURL(multi_cleanup);
  FROM_CURL(multi_add_handle);
  FROM_CURL(multi_remove_handle);
  FROM_CURL(multi_perform);
  FROM_CURL(multi_info_read);
  FROM_CURL(mime_init);
  FROM_CURL(mime_addpart);
  FROM_CURL(mime_name);
  FROM_CURL(mime_data);
  FROM_CURL(mime_filename);
  FROM_CURL(mime_type);
  FROM_CURL(mime_free);
  FROM_CURL(slist_append);
  FROM_CURL(slist_free_all);
#undef FROM_CURL
  CURLM* multi = nullptr;
};

// One request on its way, with everything that libcurl borrows for it.
class CurlHttp::Transfer {
 public:
  Transfer(const Curl& curl, HttpRequest request, Completion completion)
      : curl_(curl), request_(std::move(request)), completion_(std::move(completion)) {
    // Left to itself libcurl would guess a scheme for an address that has none.
    if (!base::isWebUrl(request_.url)) {
      finish(CURLE_UNSUPPORTED_PROTOCOL);
      return;
    }
    setTransport();
    setHeaders();
    if (request_.method == HttpMethod::Post) setBody();
    if (curl_.multi_add_handle(curl_.multi, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
  }

  ~Transfer() {
    curl_.multi_remove_handle(curl_.multi, easy_);
    curl_.easy_cleanup(easy_);
    curl_.mime_free(mime_);
    curl_.slist_free_all(headers_);
  }

  bool finished() const { return finished_; }

  void finish(CURLcode code) {
    if (tooLarge_) code = CURLE_FILESIZE_EXCEEDED;
    if (code == CURLE_OK) {
      switch (followRedirect()) {
        case Hop::Followed:
          return;
        case Hop::OffTheWeb:
          code = CURLE_UNSUPPORTED_PROTOCOL;
          break;
        case Hop::None:
          break;
      }
    }
    finished_ = true;
    if (code != CURLE_OK) {
      response_ = {.error = code, .errorMessage = curl_.easy_strerror(code)};
      return;
    }
    response_.status = static_cast<int>(status());
  }

  // The callback may cancel this transfer, so it runs on a copy and nothing follows it.
  void reportProgress() {
    if (!request_.onProgress || response_.body.size() <= reported_) return;
    reported_ = response_.body.size();
    curl_off_t total = 0;
    curl_.easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    const auto onProgress = request_.onProgress;
    onProgress(static_cast<std::int64_t>(reported_), std::max<curl_off_t>(total, 0));
  }

  void complete() {
    if (completion_) completion_(std::move(response_));
  }

 private:
  enum class Hop { None, Followed, OffTheWeb };

  void set(CURLoption option, auto value) { curl_.easy_setopt(easy_, option, value); }

  long status() const {
    long status = 0;
    curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

  // Redirects are followed here rather than by libcurl, which would take a POST and its token to any host and
  // step down from https to http. A redirect that may not be followed is answered as it came.
  Hop followRedirect() {
    const long code = status();
    if (code != 301 && code != 302 && code != 303 && code != 307 && code != 308) return Hop::None;
    char* location = nullptr;
    curl_.easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);
    if (!location || hops_ == kMaxRedirects) return Hop::None;
    const std::string next = location;
    if (!base::isWebUrl(next)) return Hop::OffTheWeb;
    const bool downgrade = base::originOf(url_).starts_with("https:") && !base::originOf(next).starts_with("https:");
    if (downgrade || (posting_ && base::originOf(next) != base::originOf(url_))) return Hop::None;

    curl_.multi_remove_handle(curl_.multi, easy_);
    if (code == 303 || (posting_ && code != 307 && code != 308)) {
      set(CURLOPT_HTTPGET, 1L);
      posting_ = false;
    }
    ++hops_;
    url_ = next;
    set(CURLOPT_URL, url_.c_str());
    response_ = {};
    reported_ = 0;
    if (curl_.multi_add_handle(curl_.multi, easy_) != CURLM_OK) return Hop::None;
    return Hop::Followed;
  }

  void setTransport() {
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_PROTOCOLS_STR, kWebSchemes);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // dropping a request must not wait for its name look-up
    set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout / 1ms)));
    set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    set(CURLOPT_HEADERDATA, this);
    if (isLoopback(request_.url)) set(CURLOPT_PROXY, "");  // a proxy would reach its own machine
    if (request_.publicOnly) {
      // Only a socket of its own has been checked: a kept connection may lead anywhere. Its own is not kept, so that
      // it takes no place of a server's in the pool.
      set(CURLOPT_OPENSOCKETFUNCTION, &openPublicSocket);
      set(CURLOPT_FRESH_CONNECT, 1L);
      set(CURLOPT_FORBID_REUSE, 1L);
    }
  }

  void setHeaders() {
    headers_ = curl_.slist_append(headers_, "Expect:");  // spares an upload the wait for "100 Continue"
    for (const auto& [name, value] : request_.headers) {
      headers_ = curl_.slist_append(headers_, (name + ": " + value).c_str());
    }
    set(CURLOPT_HTTPHEADER, headers_);
  }

  void setBody() {
    if (request_.parts.empty()) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      set(CURLOPT_POSTFIELDS, request_.body.data());
      return;
    }
    mime_ = curl_.mime_init(easy_);
    for (const auto& part : request_.parts) {
      curl_mimepart* field = curl_.mime_addpart(mime_);
      curl_.mime_name(field, part.name.c_str());
      curl_.mime_data(field, part.content.data(), part.content.size());
      if (!part.fileName.empty()) curl_.mime_filename(field, part.fileName.c_str());
      if (!part.contentType.empty()) curl_.mime_type(field, part.contentType.c_str());
    }
    set(CURLOPT_MIMEPOST, mime_);
  }

  static std::size_t onBody(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    self.tooLarge_ = self.response_.body.size() + size > self.request_.sizeLimit;
    if (self.tooLarge_) return 0;
    self.response_.body.append(data, size);
    return size;
  }

  static std::size_t onHeader(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& headers = static_cast<Transfer*>(transfer)->response_.headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
      headers.clear();  // those of a redirect
    } else if (const auto colon = line.find(':'); colon != line.npos) {
      headers.emplace_back(line.substr(0, colon), base::trim(line.substr(colon + 1)));
    }
    return size;
  }

  const Curl& curl_;
  CURL* easy_ = curl_.easy_init();
  curl_slist* headers_ = nullptr;
  curl_mime* mime_ = nullptr;
  HttpRequest request_;
  Completion completion_;
  HttpResponse response_;
  std::string url_ = request_.url;
  bool posting_ = request_.method == HttpMethod::Post;
  long hops_ = 0;
  std::size_t reported_ = 0;
  bool tooLarge_ = false;
  bool finished_ = false;
};

CurlHttp::CurlHttp(LateLibrary curl) : library_(std::move(curl)) {}

CurlHttp::~CurlHttp() { transfers_.clear(); }

Http::Id CurlHttp::send(HttpRequest request, Completion completion) {
  if (curl_) {
    transfers_.emplace(++lastId_, std::make_unique<Transfer>(*curl_, std::move(request), std::move(completion)));
  } else {
    waiting_.emplace(++lastId_, Waiting{std::move(request), std::move(completion)});
  }
  return lastId_;
}

void CurlHttp::cancel(Id id) {
  transfers_.extract(id);
  waiting_.extract(id);
}

void CurlHttp::poll() {
  if (!waiting_.empty()) startWaiting();
  if (transfers_.empty()) return;
  collectFinished();
  // Callbacks send and cancel, so the walk goes by id and leaves out what they add.
  const Id last = lastId_;
  for (auto next = transfers_.begin(); next != transfers_.end() && next->first <= last;) {
    const Id id = next->first;
    report(id);
    next = transfers_.upper_bound(id);
  }
}

// Requests made while libcurl was still opening start once it is open. If it cannot be, each is answered so.
void CurlHttp::startWaiting() {
  if (!library_.isSettled()) return;
  try {
    if (!curl_) curl_ = std::make_unique<Curl>(library_.get());
  } catch (const std::exception& error) {
    const Id last = lastId_;
    while (!waiting_.empty() && waiting_.begin()->first <= last) {
      Waiting waiting = std::move(waiting_.extract(waiting_.begin()).mapped());
      waiting.completion({.error = CURLE_FAILED_INIT, .errorMessage = error.what()});
    }
    return;
  }
  for (auto& [id, waiting] : waiting_) {
    transfers_.emplace(id,
                       std::make_unique<Transfer>(*curl_, std::move(waiting.request), std::move(waiting.completion)));
  }
  waiting_.clear();
}

void CurlHttp::collectFinished() {
  int count = 0;
  curl_->multi_perform(curl_->multi, &count);
  while (const CURLMsg* message = curl_->multi_info_read(curl_->multi, &count)) {
    Transfer* transfer = nullptr;
    curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->finish(message->data.result);
  }
}

void CurlHttp::report(Id id) {
  transfers_.at(id)->reportProgress();
  const auto found = transfers_.find(id);
  if (found != transfers_.end() && found->second->finished()) transfers_.extract(found).mapped()->complete();
}

}  // namespace platform
