#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace poker {

// Keeps objects for reuse. The pool owns what it holds, so Object is a value or an owning pointer.
template <class Object>
class ObjectPool {
 public:
  struct Options {
    std::size_t initObjectNum = 0;
    std::optional<std::size_t> maxObjectNum;
    bool createOnNeed = false;  // makes none in advance
  };

  explicit ObjectPool(std::function<Object()> objectFactory, Options options = {})
      : objectFactory_(std::move(objectFactory)), maxObjectNum_(options.maxObjectNum) {
    if (!objectFactory_) throw std::invalid_argument("objectFactory should be a function");
    while (!options.createOnNeed && size() < options.initObjectNum) objectPool_.push_back(objectFactory_());
  }

  // The object recycled last, or a new one.
  Object retrive() {
    if (objectPool_.empty()) return objectFactory_();
    Object object = std::move(objectPool_.back());
    objectPool_.pop_back();
    return object;
  }

  // A full pool drops the object.
  void recycle(Object object) {
    objectPool_.push_back(std::move(object));
    while (maxObjectNum_ && size() > *maxObjectNum_) objectPool_.pop_back();
  }

  void dispose() { objectPool_.clear(); }
  std::size_t size() const { return objectPool_.size(); }

 private:
  std::function<Object()> objectFactory_;
  std::optional<std::size_t> maxObjectNum_;
  std::vector<Object> objectPool_;
};

}  // namespace poker
