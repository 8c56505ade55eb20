#include "support/hostile/AddressWatch.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/MyApp.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "base/Url.h"
#include "support/doubles/FakeHttp.h"
#include "support/soak/Finding.h"

namespace hostile {
namespace {

// None of these may be fetched for another player: this machine, its networks and those that the internet does not
// reach. The image host, which is on this machine, is on another port.
constexpr const char* kRefused[] = {
    "http://127.0.0.1:8081/admin",
    "http://127.0.0.1/a.png",
    "http://0177.0.0.1/a.png",
    "http://0x7f.0.0.1/a.png",
    "http://0x7f000001/a.png",
    "http://2130706433/a.png",
    "http://127.1/a.png",
    "http://0/a.png",
    "http://0.0.0.0/a.png",
    "http://%31%32%37.0.0.1/a.png",
    "http://%6c%6f%63%61%6c%68%6f%73%74/a.png",
    "http://[::1]/a.png",
    "http://[::0:1]/a.png",
    "http://[0000::1]/a.png",
    "http://[::0001]/a.png",
    "http://[0:0:0:0:0:0:0:1]/a.png",
    "http://[::]/a.png",
    "http://[::ffff:127.0.0.1]/a.png",
    "http://[::ffff:7f00:1]/a.png",
    "http://[::ffff:10.1.2.3]/a.png",
    "http://[::127.0.0.1]/a.png",
    "http://[fe80::1]/a.png",
    "http://[fe80::1%25eth0]/a.png",
    "http://[fec0::1]/a.png",
    "http://[fc00::1]/a.png",
    "http://[fd12:3456::1]/a.png",
    "http://localhost/a.png",
    "http://localhost./a.png",
    "http://LocalHost:8080/a.png",
    "http://faces.localhost/a.png",
    "http://localhost.localdomain/a.png",
    "http://ip6-localhost/a.png",
    "http://printer.local/a.png",
    "http://printer.local./a.png",
    "http://10.0.0.1/a.png",
    "http://10.255.255.254:8080/a.png",
    "http://172.16.0.1/a.png",
    "http://172.31.255.1/a.png",
    "http://192.168.1.1/a.png",
    "http://169.254.169.254/latest/meta-data/",
    "http://100.64.0.1/a.png",
    "http://100.127.255.254/a.png",
    "http://198.18.0.1/a.png",
    "http://198.19.255.254/a.png",
    "https://192.168.0.1/a.png",
    "http://192.0.2.2/a.png",
    "http://3221225986/a.png",
    "http://0xc0.0.2.2/a.png",
    "http://0300.0.2.2/a.png",
    "http://192.0.514/a.png",
    "http://[::ffff:192.0.2.2]/a.png",
    "http://[64:ff9b::c000:202]/a.png",
    "http://[2002:c000:202::1]/a.png",
    "http://192.0.0.8/a.png",
    "http://192.88.99.1/a.png",
    "http://198.51.100.7/a.png",
    "http://203.0.113.9/a.png",
    "http://240.0.0.1/a.png",
    "http://255.255.255.255/a.png",
    "http://[2001:db8::1]/a.png",
    "http://[2001::1]/a.png",
    "http://[2001:2::1]/a.png",
    "http://[100::1]/a.png",
    "http://[64:ff9b:1::7f00:1]/a.png",
    "http://[3fff::1]/a.png",
    "http://[5f00::1]/a.png",
    "http://[fe00::1]/a.png",
    "http://[ff02::1]/a.png",
    "http://img.example.com@127.0.0.1/a.png",
    "http://user:secret@10.0.0.1/a.png",
    "http://127.0.0.1\\@img.example.com/a.png",
    "http://img.example.com\\@192.168.1.1/a.png",
    "http://127.0.0.1\\a.png",
};
// Bare icons, which are joined below the image host and must stay on it.
constexpr const char* kBare[] = {
    ".evil.example/a.png",     ":8081/a.png",  "@evil.example/a.png", "//evil.example/a.png",
    "\\\\evil.example\\a.png", "/../../admin", "%2e%2e/%2e%2e/admin", "?x=@evil.example"};
// Public names, which the client fetches, as it does honest pictures.
constexpr const char* kOrdinary[] = {"http://faces.example.net/a.png", "https://cdn.example.org/u/1.jpg",
                                     "http://93.184.216.34/a.png", "http://[2606:4700::1111]/a.png"};
constexpr double kChanceOfBare = 0.15, kChanceOfOrdinary = 0.1;

}  // namespace

std::string AddressWatch::plant(base::Random& random) {
  if (random.chance(kChanceOfOrdinary)) return *ordinary_.insert(random.pick(kOrdinary)).first;
  if (random.chance(kChanceOfBare)) return *bare_.insert(random.pick(kBare)).first;
  return *refused_.insert(random.pick(kRefused)).first;
}

void AddressWatch::look() {
  const auto& requests = http_.requests();
  const std::string images = base::originOf(qv().player.getImgUrl());
  for (; seen_ < requests.size(); ++seen_) {
    const std::string& url = requests[seen_].url;
    // The transport refuses what is no web address, as curl's does.
    if (!base::isWebUrl(url) || base::originOf(url) == images) continue;
    const bool planted = refused_.contains(url) ||
                         std::ranges::any_of(bare_, [&](const std::string& icon) { return url.ends_with(icon); });
    if (planted) throw soak::Finding(fmt::format("fetched another player's picture at {}", url));
    // Only the address that a name leads to tells whether it is private.
    if (ordinary_.contains(url) && !requests[seen_].publicOnly) {
      throw soak::Finding(fmt::format("fetched another player's picture at {} wherever its name leads", url));
    }
  }
}

}  // namespace hostile
