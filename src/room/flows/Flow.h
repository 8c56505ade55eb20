#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "protocol/Packet.h"

namespace room {

class SeatView;

// The handlers of a table's packets, by message type. A packet goes to every handler of its type, in the order in
// which they were added, so that several flows may follow one message.
class PacketRoutes {
 public:
  // Handlers that take one message each: routes.on([&](const Start& start) { ... });
  template <class... Handlers>
  void on(Handlers... handlers) {
    (add(std::function(std::move(handlers))), ...);
  }
  // Member functions of a receiver that outlives the routes: routes.to(*this, &Hand::onStart, &Hand::onEnd);
  template <class Receiver, class... Methods>
  void to(Receiver& receiver, Methods... methods) {
    (add(std::function([&receiver, methods](const std::remove_cvref_t<decltype(parameterOf(methods))>& message) {
       std::invoke(methods, receiver, message);
     })),
     ...);
  }
  // Messages that nothing at this table must handle, not even the shared handlers.
  template <protocol::Message... Ts>
  void swallow() {
    (add(std::function([](const Ts&) {})), ...);
  }
  // A watcher sees every packet before its handlers do, and does not take it.
  void watch(std::function<void(const protocol::Packet&)> watcher) { watchers_.push_back(std::move(watcher)); }

  // True when a handler took the packet.
  bool route(const protocol::Packet& packet) const;

 private:
  using Handler = std::function<void(const protocol::Packet&)>;

  template <class Result, class Class, class T>
  static T parameterOf(Result (Class::*)(const T&));
  template <class Result, class Class, class T>
  static T parameterOf(Result (Class::*)(const T&) const);

  template <protocol::Message T>
  void add(std::function<void(const T&)> handler) {
    handlers_[typeid(T)].push_back(
        [handler = std::move(handler)](const protocol::Packet& packet) { handler(*packet.as<T>()); });
  }

  std::vector<std::function<void(const protocol::Packet&)>> watchers_;
  std::unordered_map<std::type_index, std::vector<Handler>> handlers_;
};

// One part of a game's controller: its hand, its betting, its turn clock, its dealer. A controller is composed of
// flows, each of which adds its handlers to the controller's routes and hears of the seats that change.
class Flow {
 public:
  virtual ~Flow() = default;

  virtual void addRoutes(PacketRoutes& /*routes*/) {}
  // As RoomController::onSatDown and onStoodUp; the flows hear of it before the game does.
  virtual void onSatDown(int /*uid*/, SeatView& /*view*/) {}
  virtual void onStoodUp(int /*uid*/) {}
};

}  // namespace room
