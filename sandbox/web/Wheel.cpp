// The lucky wheel: one spin a day, on eight prizes of chips and points, the dearer ones the rarer.
#include <algorithm>
#include <numeric>

#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/Tasks.h"

namespace sandbox {
namespace {

using base::Json;

struct Sector {
  std::int64_t chips, points;
  int weight;  // the chance of the sector, out of the sum of all
  const char* name;
};

constexpr Sector kSectors[] = {{500, 0, 30, "500"},      {1'000, 0, 24, "1,000"}, {0, 5, 14, "5 points"},
                               {2'000, 0, 12, "2,000"},  {5'000, 0, 9, "5,000"},  {0, 20, 6, "20 points"},
                               {10'000, 0, 4, "10,000"}, {50'000, 0, 1, "50,000"}};

bool spunToday(const Call& call) { return call.sandbox.daily(call.account, "wheel")["spun"].asBool(); }

Reply configuration(const Call& call) {
  Json ids = Json::array();
  for (int id = 0; id < static_cast<int>(std::size(kSectors)); ++id) {
    ids.push({{"id", id}, {"img", base::fill("wheel/%s.png", id + 1)}, {"name", kSectors[id].name}});
  }
  const bool can = !spunToday(call);
  return Json{{"fontImg", "wheel/face.png"},
              {"ids", ids},
              {"complete", roundsToday(call.sandbox, call.account)},
              {"can", int{can}},
              {"show", can ? 0 : 2},
              {"aim", 1},
              {"nextAim", 0}};
}

Reply play(const Call& call) {
  if (spunToday(call)) return Reply::refusal(1);
  const int total = std::accumulate(std::begin(kSectors), std::end(kSectors), 0,
                                    [](int sum, const Sector& sector) { return sum + sector.weight; });
  int roll = call.sandbox.random.between(1, total), id = 0;
  while (roll > kSectors[id].weight) roll -= kSectors[id++].weight;
  Json today = call.sandbox.daily(call.account, "wheel");
  call.account.extra.set("wheel", today.set("spun", true));
  return Json{{"id", id},
              {"addMoney", kSectors[id].chips},
              {"addPoint", kSectors[id].points},
              {"money", call.account.money += kSectors[id].chips},
              {"point", call.account.point += kSectors[id].points}};
}

}  // namespace

void addWheel(Sandbox& sandbox) {
  sandbox.web.on("Activity-turntableConfig", configuration);
  sandbox.web.on("Activity-playTurntable", play);
  // The wheel comes on the days that the sign-in does, before it among the hall's login popups.
  sandbox.web.extend("Config-load", [](const Call& call, Json& info) {
    if (spunToday(call)) return;
    Json::Array pop = info["pop"].items();
    const auto sign = std::ranges::find_if(pop, [](const Json& entry) { return entry["name"].asString() == "sign"; });
    if (sign == pop.end()) return;
    pop.insert(sign, Json{{"name", "turntable"}});
    info.set("pop", Json(std::move(pop)));
  });
}

}  // namespace sandbox
