/*
 * Reads the build settings from JSON into one checked Settings value and answers lookups on it.
 * Settings::from() settles LANG first, because the edition selector and the block of addresses are
 * both chosen by it. An unusable value ends the reading with an exception, so no half-filled
 * Settings reaches the caller. Afterwards packageName() goes from market and selector through
 * kEditions to an application identifier, and editionId() goes from an identifier back to its key
 * and on to the number in GIDCONFIG.
 */
#include "app/Settings.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/Url.h"

namespace app {
namespace {

// Indexed by Market, so the order must follow the enum: LANG_ID is 2 and gives "id".
constexpr std::array<std::string_view, 4> kMarketNames{"cn", "th", "id", "en"};
constexpr std::size_t kSigningSuffixLength = 7, kUploadKeyLength = 11;

struct Edition {
  Market market;
  std::string_view selector, key;
};

// A selector counts only together with its market. The key cannot be worked out from the selector:
// "zivurid" gives ID_GAPLE.
constexpr Edition kEditions[] = {
    {LANG_TH, "hilo", "TH_HILO"},       {LANG_TH, "dummy", "TH_DUMMY"},     {LANG_TH, "pokdeng", "TH_POKDENG"},
    {LANG_TH, "gaple", "TH_GAPLE"},     {LANG_TH, "qiuqiu", "TH_QIUQIU"},   {LANG_TH, "king", "TH_KING"},
    {LANG_TH, "sangong", "TH_SANGONG"}, {LANG_TH, "yxx", "TH_YXX"},         {LANG_ID, "idhilo", "ID_HILO"},
    {LANG_ID, "zivurid", "ID_GAPLE"},   {LANG_ID, "idqiuqiu", "ID_QIUQIU"}, {LANG_ID, "idtexas", "ID_TEXAS"},
    {LANG_EN, "enhilo", "EN_HILO"},     {LANG_EN, "engaple", "EN_GAPLE"},   {LANG_EN, "entexas", "EN_TEXAS"},
};

void require(bool met, std::string_view setting, std::string_view demand) {
  if (!met) throw std::invalid_argument("setting " + std::string(setting) + " must be " + std::string(demand));
}

// Checks the address, then strips its closing slashes so that a path can be added with one slash.
std::string address(const base::Json& market, std::string_view key) {
  std::string url = market[key].asString();
  require(base::isWebUrl(url), key, "an http or https address");
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

Settings Settings::from(const base::Json& json) {
  Settings settings;
  // The fallback of -1 lies outside the accepted range, so an unreadable value fails the check
  // instead of passing as 0.
  settings.DEBUG = json["DEBUG"].asInt(-1);
  require(settings.DEBUG >= 0, "DEBUG", "a whole number from 0");

  const int market = json["LANG"].asInt(-1);
  require(market >= LANG_CN && market <= LANG_EN, "LANG", "0 (cn), 1 (th), 2 (id) or 3 (en)");
  settings.LANG = static_cast<Market>(market);
  // Stored under the market's own name, so LANG_CN reads "cn" here but the "th" block of addresses
  // below. An unknown selector is not refused here; packageName() then finds nothing.
  settings.edition = json[settings.marketName()].asString();

  const base::Json& addresses = json["addresses"][settings.NATIONAL()];
  settings.releaseHost = address(addresses, "releaseHost");
  settings.testHost = address(addresses, "testHost");
  settings.storePage = address(addresses, "storePage");
  settings.fanPage = address(addresses, "fanPage");

  settings.signingSuffix = json["signingSuffix"].asString();
  require(settings.signingSuffix.size() == kSigningSuffixLength, "signingSuffix", "a text of 7 characters");
  settings.uploadKey = json["uploadKey"].asString();
  require(settings.uploadKey.size() == kUploadKeyLength, "uploadKey", "a text of 11 characters");
  const auto substitution = protocol::Substitution::from(json["bytePermutation"]);
  require(substitution.has_value(), "bytePermutation", "a list that holds each of 0 to 255 once");
  settings.substitution = *substitution;

  settings.applicationIds = json["applicationIds"];
  require(settings.applicationIds.isObject(), "applicationIds", "an object");
  settings.GIDCONFIG = json["GIDCONFIG"];
  require(settings.GIDCONFIG.isObject(), "GIDCONFIG", "an object");
  return settings;
}

std::optional<Market> Settings::marketNamed(std::string_view name) {
  // The match is exact and its position is the market: "th" at index 1 gives LANG_TH.
  const auto found = std::ranges::find(kMarketNames, name);
  if (found == kMarketNames.end()) return std::nullopt;
  return static_cast<Market>(found - kMarketNames.begin());
}

std::string_view Settings::marketName() const { return kMarketNames[LANG]; }

std::string_view Settings::NATIONAL() const { return kMarketNames[LANG == LANG_CN ? LANG_TH : LANG]; }

// LANG_CN has no row in kEditions, so it ends with nothing.
std::optional<std::string> Settings::packageName() const {
  for (const auto& [market, selector, key] : kEditions) {
    if (market == LANG && selector == edition) return applicationIds[key].toString();
  }
  return std::nullopt;
}

std::optional<int> Settings::editionId(std::string_view applicationId) const {
  // The first key that holds the identifier decides; an identifier under no key gives nothing.
  for (const auto& [key, identifier] : applicationIds.members()) {
    if (identifier.asString() == applicationId) return GIDCONFIG[key].toInt();
  }
  return std::nullopt;
}

}  // namespace app
