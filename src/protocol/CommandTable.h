#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Frame.h"
#include "protocol/Packet.h"

namespace protocol {

class BodyReader;
class FieldEditor;

// One entry of a table: which message a number stands for and how its body is laid out. Made in Format.h.
struct Format {
  int cmd;
  const std::type_info* type;
  Packet (*read)(int cmd, BodyReader& reader);
  std::string (*write)(const void* message);
  std::string (*print)(const void* message);
  // The plain body of what the reader gives, once the editor has been through it.
  std::string (*rewrite)(BodyReader& reader, FieldEditor& editor);
};

// The formats of one direction.
class Formats {
 public:
  Formats() = default;
  // The fallback serves the numbers and the messages that `own` lacks. Two own entries of one number or one message
  // are a mistake, and throw.
  Formats(std::initializer_list<Format> own, const Formats& fallback = {});

  // The bytes of the packet, under the number and in the layout that this table gives the message. A message that it
  // lacks goes as a bare header.
  std::string encode(MessageRef message, const Substitution& substitution) const;
  // Nothing for a body that is short or has no format here. A bare header always gives a packet.
  std::optional<Packet> decode(const Frame& frame, const Substitution& substitution) const;

  // A line for the log, secrets masked: 0x2003 uid=7 message="hi"
  std::string describe(MessageRef message) const;
  std::string describe(const Packet& packet) const;

  bool has(MessageRef message) const { return find(*message.type) != nullptr; }
  int commandOf(MessageRef message) const;
  const std::vector<Format>& entries() const { return entries_; }

 private:
  const Format* find(int cmd) const;
  const Format* find(const std::type_info& type) const;
  std::string describe(int cmd, const std::type_info& type, const void* message) const;

  std::vector<Format> entries_;
};

// What the numbers mean in one place of the app. The tables themselves are in Tables.h.
struct CommandTable {
  Formats CONFIG;         // client to server
  Formats SERVER_CONFIG;  // server to client
};

}  // namespace protocol
