#include "support/soak/Curiosity.h"

#include <numeric>

#include "app/MyApp.h"
#include "app/Services.h"
#include "support/app/Player.h"

namespace soak {
namespace {

constexpr double kAppealOfNews = 25, kAppealOfExits = 0.01;

std::size_t draw(const std::vector<double>& weights, base::Random& random) {
  double left = random.uniform(0, std::accumulate(weights.begin(), weights.end(), 0.0));
  std::size_t index = 0;
  while (index + 1 < weights.size() && (left -= weights[index]) >= 0) ++index;
  return index;
}

}  // namespace

std::optional<Curiosity::Aim> Curiosity::choose(engine::Node& root, Exits exits) {
  const bool isScene = !root.parent();
  const std::string prefix = (isScene ? qv().app.name : classOf(root)) + "/";
  std::vector<Target> targets = targetsIn(root);
  std::vector<double> weights;
  std::set<std::string> seen;
  for (Target& target : targets) {
    target.key.insert(0, prefix);
    weights.push_back(appeal(target, exits));
    seen.insert(target.key);
  }
  if (isScene) lastSeen_ = std::move(seen);

  while (!targets.empty()) {
    const std::size_t index = draw(weights, random_);
    if (const auto point = eyes_.reach(*targets[index].node)) {
      ++touches_[targets[index].key];
      return Aim{*targets[index].node, *point, targets[index].key};
    }
    targets.erase(targets.begin() + index);
    weights.erase(weights.begin() + index);
  }
  return std::nullopt;
}

double Curiosity::appeal(const Target& target, Exits exits) const {
  if (exits == Exits::avoided && exits_.contains(target.key)) return kAppealOfExits / (1 + touches_.at(target.key));
  const auto touched = touches_.find(target.key);
  const double novelty = touched == touches_.end() ? 1 : 1.0 / (1 + touched->second);
  return lastSeen_.contains(target.key) ? novelty : novelty * kAppealOfNews;
}

}  // namespace soak
