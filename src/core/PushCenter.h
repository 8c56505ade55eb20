#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Lifetime.h"
#include "core/Event.h"

namespace poker {

// The event bus. A push calls, in order, those who were listening when it began, except owners that have died since.
// An exception from a listener ends the push and reaches whoever pushed.
class PushCenter {
 public:
  using ListenerId = std::uint64_t;

  // The listener takes the payload, or nothing. An owner listens to an event once: a second listener is ignored.
  template <class Payload, class Listener>
  ListenerId addListener(Event<Payload> event, const base::Owner& tag, Listener listener) {
    return add(event.name, typeid(Payload), tag,
               [listener = std::move(listener)]([[maybe_unused]] const void* payload) mutable {
                 if constexpr (std::is_void_v<Payload>) {
                   listener();
                 } else if constexpr (std::is_invocable_v<Listener&, const Payload&>) {
                   listener(*static_cast<const Payload*>(payload));
                 } else {
                   listener();
                 }
               });
  }

  void pushEvent(Event<> event) { push(event.name, typeid(void), nullptr); }
  template <class Payload>
  void pushEvent(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
    push(event.name, typeid(Payload), &payload);
  }

  void removeListener(ListenerId id);
  template <class Payload>
  void removeListenerByNameAndTag(Event<Payload> event, const base::Owner& tag) {
    remove(event.name, tag);
  }
  void removeListenersByTag(const base::Owner& tag);
  void removeAllListeners();

  // Of living owners.
  std::size_t listenerCount() const;

 private:
  using Call = std::function<void(const void*)>;
  struct Entry;
  using Entries = std::vector<std::shared_ptr<const Entry>>;

  ListenerId add(std::string_view name, const std::type_info& type, const base::Owner& tag, Call call);
  void push(std::string_view name, const std::type_info& type, const void* payload);
  void remove(std::string_view name, const base::Owner& tag);
  void removeIf(const std::function<bool(const Entry&)>& matches);

  std::map<std::string, Entries, std::less<>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace poker
