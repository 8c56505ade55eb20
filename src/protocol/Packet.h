#pragma once

#include <functional>
#include <memory>

#include "protocol/MessageRef.h"

namespace protocol {

// A decoded packet: its command number and its message, which copies share.
class Packet {
 public:
  // A bare header. It is no message at all, so it never reads as a reply with `ret` 0.
  explicit Packet(int command = 0) : cmd(command) {}

  template <Message T>
  explicit Packet(T message, int command = T::kCommand)
      : cmd(command), type_(&typeid(T)), message_(std::make_shared<const T>(std::move(message))) {}

  // Null for a message of another type.
  template <Message T>
  const T* as() const {
    return is<T>() ? static_cast<const T*>(message_.get()) : nullptr;
  }

  template <Message... Ts>
  bool is() const {
    return ((*type_ == typeid(Ts)) || ...);
  }

  const std::type_info& type() const { return *type_; }  // void for a bare header

  // Calls the first handler whose parameter is the packet's message, and tells whether there was one:
  //   packet.dispatch([&](const Chat& chat) { ... }, [&](const Face& face) { ... });
  template <class... Handlers>
  bool dispatch(const Handlers&... handlers) const {
    return (offer(handlers, &Handlers::operator()) || ...);
  }

  // The same with member functions: packet.dispatchTo(*this, &Room::onChat, &Room::onFace);
  bool dispatchTo(auto& receiver, auto... methods) const { return (offer(receiver, methods) || ...); }

  int cmd;

 private:
  friend class Formats;

  template <class Result, class Class, class T>
  static T parameterOf(Result (Class::*)(const T&));
  template <class Result, class Class, class T>
  static T parameterOf(Result (Class::*)(const T&) const);

  bool offer(auto& receiver, auto method) const {
    // The handler may destroy the queue that holds this packet.
    const auto keep = message_;
    const auto* message = as<decltype(parameterOf(method))>();
    if (message) std::invoke(method, receiver, *message);
    return message != nullptr;
  }

  const std::type_info* type_ = &typeid(void);
  std::shared_ptr<const void> message_;
};

}  // namespace protocol
