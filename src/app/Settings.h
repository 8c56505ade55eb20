#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "protocol/Substitution.h"

namespace app {

enum Market { LANG_CN, LANG_TH, LANG_ID, LANG_EN };

// The build settings: fixed for one run.
struct Settings {
  // Throws std::invalid_argument, in one line that names the setting, when one is missing or unusable.
  static Settings from(const base::Json& json);
  static std::optional<Market> marketNamed(std::string_view name);

  // "cn", "th", "id" or "en": the folder of the market's texts and pictures.
  std::string_view marketName() const;
  // The market code that servers know; the development market counts as Thai.
  std::string_view NATIONAL() const;
  // The application identifier of the edition that the market's selector names.
  std::optional<std::string> packageName() const;
  std::string applicationId(std::string_view key) const { return applicationIds[key].asString(); }
  std::optional<int> editionId(std::string_view applicationId) const;

  int DEBUG = 0;
  Market LANG = LANG_ID;
  std::string edition;  // the selector of this market
  std::string releaseHost, testHost, storePage, fanPage;
  std::string signingSuffix, uploadKey;
  protocol::Substitution substitution;
  // By identifier key, such as TH_GAPLE.
  base::Json applicationIds, GIDCONFIG;
};

}  // namespace app
