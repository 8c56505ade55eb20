/*
 * Picks a control by weighted chance and learns from where the pick led. A choice scores the
 * controls below a node, draws among them until one can be reached, and remembers it; the caller
 * then reports an exit or a door, which changes later scores. A report after the choice was
 * forgotten, or when nothing was reached, teaches nothing.
 */
#include "support/soak/Curiosity.h"

#include <algorithm>
#include <numeric>

#include "app/MyApp.h"
#include "app/Services.h"
#include "support/app/Player.h"

namespace soak {
namespace {

constexpr double kAppealOfNews = 25, kAppealOfExits = 0.01;
// The share of a screen's promise that the control which opens it has.
constexpr double kPromiseOfDoors = 0.7;

// Needs at least one weight. With weights 1, 3 and 2 and a draw of 2.5, the first leaves 1.5 and
// the second goes below zero, so index 1 wins. The last index takes whatever rounding leaves over.
std::size_t draw(const std::vector<double>& weights, base::Random& random) {
  double left = random.uniform(0, std::accumulate(weights.begin(), weights.end(), 0.0));
  std::size_t index = 0;
  while (index + 1 < weights.size() && (left -= weights[index]) >= 0) ++index;
  return index;
}

}  // namespace

std::optional<Curiosity::Aim> Curiosity::choose(engine::Node& root, Exits exits) {
  const bool isScene = !root.parent();
  const std::string screen = isScene ? qv().app.name : classOf(root), question = isScene ? "" : gistOf(root);
  std::vector<Target> targets = targetsIn(root);
  std::vector<double> weights;
  std::set<std::string> seen;
  // Worked out afresh at each look, so a screen loses its promise as its controls wear out, and
  // one without targets promises 0.
  double& best = promises_[screen] = 0;
  for (Target& target : targets) {
    target.key = screen + "/" + target.key;
    double weight = promise(target.key);
    if (exits == Exits::avoided && exits_.contains({target.key, question})) weight *= kAppealOfExits;
    best = std::max(best, weight);
    // The bonus for news stays out of the screen's promise. Popups neither get it nor change
    // lastSeen_, so a scene's controls are not news again merely because a popup closed.
    weights.push_back(isScene && !lastSeen_.contains(target.key) ? weight * kAppealOfNews : weight);
    seen.insert(target.key);
  }
  if (isScene) lastSeen_ = std::move(seen);

  choice_.reset();
  while (!targets.empty()) {
    const std::size_t index = draw(weights, random_);
    const Target& target = targets[index];
    // What is always covered must lose its appeal too.
    ++touches_[target.key];
    if (const auto point = eyes_.reach(*target.node)) {
      choice_ = {target.key, question};
      return Aim{*point, target.key};
    }
    targets.erase(targets.begin() + index);
    weights.erase(weights.begin() + index);
  }
  return std::nullopt;
}

double Curiosity::promise(const std::string& key) const {
  // Novelty falls from 1 to 1/2 to 1/3 with each touch. A door touched three times has 0.25 of its
  // own, but 0.7 if the screen behind it still promises 1.
  const double novelty = 1.0 / (1 + (touches_.contains(key) ? touches_.at(key) : 0));
  const auto behind = doors_.contains(key) ? promises_.find(doors_.at(key)) : promises_.end();
  return behind == promises_.end() ? novelty : std::max(novelty, behind->second * kPromiseOfDoors);
}

void Curiosity::learnExit() {
  if (choice_) exits_.insert({choice_->key, choice_->question});
}

void Curiosity::learnDoor(const std::string& screen) {
  if (choice_) doors_[choice_->key] = screen;
}

}  // namespace soak
