#pragma once

#include <set>
#include <vector>

#include "baker/Basics.h"

namespace baker {

struct Point {
  double x = 0, y = 0;
};

class Paint;

// A typed view of a recipe's value, which keeps JSON out of the painters.
class Value {
 public:
  explicit Value(const Json* json = nullptr) : json_(json) {}

  // An absent value and an empty text both stand for the default.
  bool given() const;
  bool isNumber() const;
  bool isList() const;
  bool isObject() const;

  double number(double fallback = 0) const;
  bool flag(bool fallback = false) const;
  std::string text(std::string_view fallback = "") const;
  // One number stands for both.
  Point point(Point fallback = {}) const;
  Paint paint(std::string_view fallback) const;
  // Anything but a list is a list of itself.
  std::vector<Value> list() const;

 private:
  friend class Params;
  const Json* json_;
};

// An object of a recipe. It remembers which members were asked for, so that a misspelt one does not pass unseen.
class Params {
 public:
  explicit Params(Value object);

  Value operator[](const std::string& key);
  void expectAllRead() const;

 private:
  const Json& object_;
  std::set<std::string> read_;
};

}  // namespace baker
