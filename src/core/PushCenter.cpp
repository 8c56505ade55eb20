/*
 * Keeps listeners by event name and calls them with an untyped payload pointer, whose type is
 * checked before the call. Entries of dead owners are skipped at once, but erased only when a
 * later call goes through their list. The lists hold shared entries, so a push can walk a copy
 * while listeners add or remove others.
 */
#include "core/PushCenter.h"

#include <algorithm>
#include <stdexcept>

namespace poker {

struct PushCenter::Entry {
  ListenerId id;
  base::Owner tag;
  const std::type_info* type;
  Call call;
};

PushCenter::ListenerId PushCenter::add(std::string_view name, const std::type_info& type, const base::Owner& tag,
                                       Call call) {
  auto& entries = listeners_[std::string(name)];
  std::erase_if(entries, [](const auto& entry) { return !entry->tag.alive(); });
  const auto earlier = std::ranges::find(entries, tag, &Entry::tag);
  // The new listener is discarded, and the caller gets the id of the one already there.
  if (earlier != entries.end()) return (*earlier)->id;
  entries.push_back(std::make_shared<Entry>(++lastId_, tag, &type, std::move(call)));
  return lastId_;
}

void PushCenter::push(std::string_view name, const std::type_info& type, const void* payload) {
  const auto found = listeners_.find(name);
  if (found == listeners_.end()) return;
  // The copy shares ownership, so a listener removed during the push still gets this event if its
  // owner lives.
  const Entries snapshot = found->second;
  std::erase_if(found->second, [](const auto& entry) { return !entry->tag.alive(); });
  for (const auto& entry : snapshot) {
    if (!entry->tag.alive()) continue;
    // The stored call casts the pointer back to its own payload type, so a mismatch has to stop
    // before it.
    if (*entry->type != type) throw std::logic_error("two payload types for the event " + std::string(name));
    entry->call(payload);
  }
}

void PushCenter::remove(std::string_view name, const base::Owner& tag) {
  const auto found = listeners_.find(name);
  if (found != listeners_.end()) std::erase_if(found->second, [&](const auto& entry) { return entry->tag == tag; });
}

void PushCenter::removeIf(const std::function<bool(const Entry&)>& matches) {
  for (auto& [name, entries] : listeners_) {
    std::erase_if(entries, [&](const auto& entry) { return !entry->tag.alive() || matches(*entry); });
  }
}

void PushCenter::removeListener(ListenerId id) {
  removeIf([id](const Entry& entry) { return entry.id == id; });
}

void PushCenter::removeListenersByTag(const base::Owner& tag) {
  removeIf([&](const Entry& entry) { return entry.tag == tag; });
}

void PushCenter::removeAllListeners() {
  removeIf([](const Entry&) { return true; });
}

std::size_t PushCenter::listenerCount() const {
  // Dead owners may still have entries here, so adding up the list sizes would count too many.
  std::size_t count = 0;
  for (const auto& [name, entries] : listeners_) {
    count += std::ranges::count_if(entries, [](const auto& entry) { return entry->tag.alive(); });
  }
  return count;
}

}  // namespace poker
