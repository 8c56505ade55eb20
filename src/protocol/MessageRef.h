#pragma once

#include <concepts>
#include <typeinfo>

namespace protocol {

// The number of a message that several games share under numbers of their own: each table that has it numbers it,
// and a table that lacks it sends a bare header.
inline constexpr int kNumberedByTable = 0;

// A struct of protocol/messages. `kCommand` is its usual number; a game's table may give it another.
template <class T>
concept Message = requires {
  { T::kCommand } -> std::convertible_to<int>;
};

// Borrows a message of any type for the length of a call, so that senders need not be templates.
struct MessageRef {
  template <Message T>
  MessageRef(const T& message) : type(&typeid(T)), data(&message), usualCommand(T::kCommand) {}

  const std::type_info* type;
  const void* data;
  int usualCommand;
};

}  // namespace protocol
