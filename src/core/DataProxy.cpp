/*
 * Keeps values by key and tells the observers of a key, or of one field of its value, about them.
 * Changes are written to dataPool_ first; then notify picks the registrations concerned and call
 * reads the value afresh for each. An observer thus gets what is stored at the moment of its own
 * call, even if an earlier one has just replaced it. Registrations of owners that are gone are
 * passed over and swept out when the next one is added.
 */
#include "core/DataProxy.h"

namespace poker {

using base::Json;

void DataProxy::setData(std::string_view key, const Json& value, Watch watch) {
  // Only a table has fields, so storing anything else does not reach the field observers, whatever
  // the caller asked for.
  if (!value.isTable()) watch = Watch::No;
  dataPool_[std::string(key)] = {value, watch};
  if (watch == Watch::Fields) notify(key, [](const Registration& entry) { return entry.property.has_value(); });
  notify(key, [](const Registration& entry) { return !entry.property; });
}

const Json& DataProxy::getData(std::string_view key) const {
  static const Json kNothing;
  const auto found = dataPool_.find(key);
  // A found value is a reference into the pool: a later setData for the key shows through it, and
  // clearData leaves it dangling.
  return found == dataPool_.end() ? kNothing : found->second.value;
}

bool DataProxy::clearData(std::string_view key) {
  if (!hasData(key)) return false;
  dataPool_.erase(dataPool_.find(key));
  // The entry is already gone, so these observers get null unless one of them stores a new value.
  // The order is the reverse of setData's.
  notify(key, [](const Registration& entry) { return !entry.property; });
  notify(key, [](const Registration& entry) { return entry.property.has_value(); });
  return true;
}

void DataProxy::setField(std::string_view key, std::string_view property, Json value) {
  const auto found = dataPool_.find(key);
  if (found == dataPool_.end() || !found->second.value.isTable()) return;
  found->second.value.set(property, std::move(value));
  if (found->second.watch == Watch::Fields) notifyPropertyChange(key, property);
}

void DataProxy::notifyPropertyChange(std::string_view key, std::string_view property) {
  // An observer of the whole value has no property and so matches no name: it does not hear of a
  // field change.
  if (hasData(key)) notify(key, [property](const Registration& entry) { return entry.property == property; });
}

DataProxy::Handle DataProxy::addDataObserver(std::string_view key, const base::Owner& owner, Observer observer) {
  return add({std::string(key), std::nullopt, owner, std::move(observer)});
}

DataProxy::Handle DataProxy::addPropertyObserver(std::string_view key, std::string_view property,
                                                 const base::Owner& owner, Observer observer) {
  return add({std::string(key), std::string(property), owner, std::move(observer)});
}

bool DataProxy::removeDataObserver(std::string_view key, Handle handle) { return remove(key, std::nullopt, handle); }

bool DataProxy::removePropertyObserver(std::string_view key, std::string_view property, Handle handle) {
  return remove(key, property, handle);
}

DataProxy::Handle DataProxy::add(Registration registration) {
  std::erase_if(observers_, [](const auto& entry) { return !entry.second.owner.alive(); });
  const Handle handle = ++nextHandleIndex_;
  observers_[handle] = registration;
  const Json& value = getData(registration.key);
  // The whole value decides for a property observer too: it is called even when the object lacks
  // its field.
  if (!value.isNull() && value != Json(false)) call(std::move(registration));
  return handle;
}

bool DataProxy::remove(std::string_view key, std::optional<std::string_view> property, Handle handle) {
  const auto found = observers_.find(handle);
  // The handle finds the entry, but key and property must agree as well: a data observer's handle
  // given to removePropertyObserver removes nothing.
  if (found == observers_.end() || found->second.key != key || found->second.property != property) return false;
  observers_.erase(found);
  return true;
}

// Observers may add and remove observers, so the walk goes by handle.
void DataProxy::notify(std::string_view key, const std::function<bool(const Registration&)>& concerns) {
  // Handles only grow, so this bound leaves out observers added during the walk; add has dealt
  // with their first call itself.
  const Handle last = nextHandleIndex_;
  for (auto next = observers_.begin(); next != observers_.end() && next->first <= last;) {
    const Handle handle = next->first;
    if (next->second.key == key && concerns(next->second)) call(next->second);
    next = observers_.upper_bound(handle);
  }
}

// Works on copies: the observer may remove itself and replace the value that it is reading.
void DataProxy::call(Registration registration) const {
  // Checked at each call, since an earlier observer in the same walk may have ended this owner.
  if (!registration.owner.alive()) return;
  const Json& stored = getData(registration.key);
  const Json value = registration.property ? stored[*registration.property] : stored;
  registration.observer(value);
}

}  // namespace poker
