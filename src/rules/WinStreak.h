#pragma once

#include <map>

// The win streaks that a banker table counts for its players, from one settlement to the next.
namespace rules {

class WinStreaks {
 public:
  static constexpr int kLongest = 4;
  // From this count a seat shows its fire.
  static constexpr int kShownFrom = 2;

  // A win adds one, up to the longest; a loss after the longest leaves two, any other loss none; an even result takes
  // one off. A player with no streak yet starts one only by winning.
  void record(int uid, long long net);
  void forget(int uid) { counts_.erase(uid); }
  // Keeps the players and sets every streak to 0.
  void clear();

  // 0 for a player with no streak.
  int of(int uid) const;
  bool has(int uid) const { return counts_.contains(uid); }

 private:
  std::map<int, int> counts_;
};

}  // namespace rules
