#include "support/hostile/Garble.h"

#include <fmt/format.h>

#include "base/Gzip.h"
#include "base/Utf8.h"
#include "core/HttpService.h"

namespace hostile {
namespace {

using support::FakeHttp;

constexpr int kStatuses[] = {201, 204, 206, 304, 400, 401, 403, 404, 408, 413, 429, 500, 502, 503, 504, 599, 999};
constexpr int kRedirects[] = {301, 302, 303, 307, 308};
constexpr const char* kElsewhere[] = {"http://127.0.0.1:8081/api.php",
                                      "http://169.254.169.254/latest/meta-data/",
                                      "http://[::1]/",
                                      "https://other.example/api.php",
                                      "http://other.example/img/a.png",
                                      "ftp://other.example/a.png",
                                      "file:///etc/passwd",
                                      "javascript:alert(1)",
                                      "//other.example/a.png",
                                      "/api.php",
                                      ""};
constexpr std::pair<int, const char*> kFailures[] = {{6, "Could not resolve host"},
                                                     {7, "Couldn't connect to server"},
                                                     {28, "Timeout was reached"},
                                                     {35, "SSL connect error"},
                                                     {47, "Number of redirects hit maximum amount"},
                                                     {52, "Server returned nothing (no headers, no data)"},
                                                     {56, "Failure when receiving data from the peer"},
                                                     {61, "Unrecognized or bad HTTP Content or Transfer-Encoding"},
                                                     {99, ""}};
constexpr const char* kEncodings[] = {"deflate", "br", "gzip, gzip", "identity", "GZIP", "x-gzip", "compress"};
constexpr const char* kNoPictures[] = {"", "<html><body>Moved</body></html>", "\x89PNG\r\n\x1a\n", "GIF89a",
                                       "\xff\xd8\xff\xe0"};
// Beyond what the client inflates.
constexpr std::size_t kBomb = poker::HttpService::kLargestReply + 1;
constexpr std::size_t kPadding = poker::HttpService::kLargestReply / 2;
// The decoder must refuse them before it allocates; the larger ones the picture fuzzer tries.
constexpr int kLyingSides[] = {4097, 8000};

// A GIF whose screen is one pixel and whose one image is as large as given, in 34 bytes or so.
std::string lyingGif(int side) {
  const auto low = static_cast<char>(side & 0xff), high = static_cast<char>(side >> 8 & 0xff);
  std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
  gif += std::string{',', 0, 0, 0, 0, low, high, low, high, 0};
  gif += std::string("\x02\x02\x44\x01\x00;", 6);
  return gif;
}

std::string bodyOf(const platform::HttpResponse& response, base::Random& random) {
  const std::string& body = response.body;
  return random.chance(0.5) ? std::string(body.substr(0, random.between(0, body.size()))) : std::string();
}

void setHeader(platform::HttpHeaders& headers, const std::string& name, std::string value) {
  std::erase_if(headers, [&](const auto& header) { return header.first == name; });
  if (!value.empty()) headers.emplace_back(name, std::move(value));
}

std::string misencode(platform::HttpResponse& response, base::Random& random) {
  switch (random.between(0, 3)) {
    case 0:
      setHeader(response.headers, "Content-Encoding", "");
      return "unlabelled";
    case 1:
      setHeader(response.headers, "Content-Encoding", random.pick(kEncodings));
      return "mislabelled";
    case 2:
      response.body.resize(response.body.size() / 2);
      return "cut";
    default:
      response.body = base::gzip(std::string(kBomb, ' '));
      setHeader(response.headers, "Content-Encoding", "gzip");
      return "bomb";
  }
}

std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (const std::string_view character : base::utf8::characters(text)) {
    const auto first = static_cast<unsigned char>(character[0]);
    char32_t point = character.size() == 1 ? first : first & (0x7f >> character.size());
    for (const char next : character.substr(1)) point = point << 6 | (static_cast<unsigned char>(next) & 0x3f);
    points.push_back(point);
  }
  return points;
}

}  // namespace

std::string garble(const platform::HttpRequest& request, std::optional<FakeHttp::Answer>& answer,
                   base::Random& random) {
  const bool picture = request.url.find("/img/") != std::string::npos;
  if (!answer || random.chance(0.1)) {
    answer.reset();
    return "silent";
  }
  platform::HttpResponse& response = answer->response;
  switch (random.between(0, picture ? 6 : 5)) {
    case 0:
      response.status = random.pick(kStatuses);
      response.body = bodyOf(response, random);
      return fmt::format("status {}", response.status);
    case 1: {
      response.status = random.pick(kRedirects);
      std::string to = random.pick(kElsewhere);
      setHeader(response.headers, "Location", to);
      return fmt::format("redirect {} to {}", response.status, to);
    }
    case 2: {
      const auto& [code, message] = random.pick(kFailures);
      response = {.error = code, .errorMessage = message};
      return fmt::format("failure {}", code);
    }
    case 3:
      answer->delay = request.timeout * random.uniform(0.5, 1.5);
      return fmt::format("slow {:.0f} s", answer->delay.count());
    case 4:
      response.body = std::string(request.sizeLimit + 1, '[');
      return "huge";
    case 5:
      return misencode(response, random);
    default:
      response.body = random.chance(0.5) ? lyingGif(random.pick(kLyingSides)) : random.pick(kNoPictures);
      return "lying picture";
  }
}

std::string otherEncoding(const std::string& text, base::Random& random) {
  switch (random.between(0, 3)) {
    case 0: {
      // UTF-16, little end first, behind its mark.
      std::string wide = "\xff\xfe";
      for (const char32_t c : codePoints(text)) {
        wide += static_cast<char>(c & 0xff);
        wide += static_cast<char>(c >> 8 & 0xff);
      }
      return wide;
    }
    case 1: {
      // One byte for each letter, as Latin-1 and TIS-620 have it.
      std::string narrow;
      for (const char32_t c : codePoints(text)) narrow += static_cast<char>(c < 0x100 ? c : c - 0xd60);
      return narrow;
    }
    case 2:
      return "\xef\xbb\xbf" + text;
    default:
      return std::string(kPadding, random.chance(0.5) ? ' ' : '\n') + text;
  }
}

}  // namespace hostile
