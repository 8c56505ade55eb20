#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Lifetime.h"

namespace poker {

// A keyed store whose observers hear of every change to a value, or to one field of it. Null stands for no value.
class DataProxy {
 public:
  using Handle = int;
  using Observer = std::function<void(const base::Json&)>;
  // Whether the observers of an object's fields hear of it being stored and of setField.
  enum class Watch { No, Fields };

  void setData(std::string_view key, const base::Json& value, Watch watch = Watch::No);
  const base::Json& getData(std::string_view key) const;
  bool hasData(std::string_view key) const { return !getData(key).isNull(); }
  // Observers stay registered. False when there was no value.
  bool clearData(std::string_view key);

  // Changes one field of a stored object. Unless that is watched, follow with notifyPropertyChange.
  void setField(std::string_view key, std::string_view property, base::Json value);
  void notifyPropertyChange(std::string_view key, std::string_view property);

  // A new observer is called at once when the key holds anything but false.
  Handle addDataObserver(std::string_view key, const base::Owner& owner, Observer observer);
  Handle addPropertyObserver(std::string_view key, std::string_view property, const base::Owner& owner,
                             Observer observer);
  bool removeDataObserver(std::string_view key, Handle handle);
  bool removePropertyObserver(std::string_view key, std::string_view property, Handle handle);

 private:
  struct Stored {
    base::Json value;
    Watch watch;
  };
  struct Registration {
    std::string key;
    std::optional<std::string> property;
    base::Owner owner;
    Observer observer;
  };

  Handle add(Registration registration);
  bool remove(std::string_view key, std::optional<std::string_view> property, Handle handle);
  void notify(std::string_view key, const std::function<bool(const Registration&)>& concerns);
  void call(Registration registration) const;

  std::map<std::string, Stored, std::less<>> dataPool_;
  std::map<Handle, Registration> observers_;
  Handle nextHandleIndex_ = 0;
};

}  // namespace poker
