#pragma once

#include "core/DataProxy.h"
#include "core/GameState.h"
#include "core/HttpService.h"
#include "core/ImageLoader.h"
#include "core/LangUtil.h"
#include "core/Log.h"
#include "core/PushCenter.h"
#include "core/SchedulerPool.h"
#include "core/StyleUtil.h"
#include "core/Timer.h"
#include "engine/Services.h"

namespace poker {

struct Options {
  std::string market = "en";  // th, id, en or cn
  int debugLevel = 0;
};

// The core library's layer of the one set of services.
class Services : public engine::Services {
 public:
  explicit Services(const Setup& setup, const Options& options = {});
  ~Services();

  // Reads the texts and styles again, as is needed after a patch.
  void reloadTexts();

  const std::string market;
  Log log;
  PushCenter bus;
  DataProxy data;
  LangUtil lang{market};
  StyleUtil style{market};
  GameState state{ports.store};
  HttpService http{ports.http};
  ImageLoader images{ports.http, ports.files};
  SchedulerPool timers;
  Timer timer;
};

inline Services& services() { return static_cast<Services&>(engine::services()); }

// The market's text, with {1} to {n} filled.
std::string text(std::string_view section, std::string_view key, const auto&... values) {
  return services().lang.getText(section, key, values...);
}

// A count and its word in the market's language, as "1 game" or "3 games".
inline std::string countText(std::string_view section, std::string_view key, std::int64_t count) {
  return services().lang.getCount(section, key, count);
}

}  // namespace poker
