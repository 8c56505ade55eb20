/*
 * Maps between command numbers and message types for one direction. Sending looks a format up by
 * the message's type, receiving by the frame's number, so both must be unique within a table. The
 * constructor settles this once; afterwards the entries are only read.
 */
#include "protocol/CommandTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "protocol/BodyReader.h"

namespace protocol {

Formats::Formats(std::initializer_list<Format> own, const Formats& fallback) {
  const auto add = [this](const Format& format) {
    // Either match blocks an entry. If the table itself has 0x2003 for message A, a fallback entry
    // for 0x2003 is skipped, and so is one that has A under 0x2004.
    const bool vacant = !find(format.cmd) && !find(*format.type);
    if (vacant) entries_.push_back(format);
    return vacant;
  };
  for (const Format& format : own) {
    if (format.cmd == kNumberedByTable) throw std::logic_error("a shared message needs its number in each table");
    if (!add(format)) throw std::logic_error(fmt::format("command {:#06x} clashes within its table", format.cmd));
  }
  // Comes after the table's own entries so that those win; here a clash is expected and ignored.
  for (const Format& format : fallback.entries_) add(format);
}

std::string Formats::encode(MessageRef message, const Substitution& substitution) const {
  const Format* format = find(*message.type);
  if (!format) return buildFrame(message.usualCommand, {}, substitution);
  return buildFrame(format->cmd, format->write(message.data), substitution);
}

std::optional<Packet> Formats::decode(const Frame& frame, const Substitution& substitution) const {
  if (const Format* format = find(frame.cmd)) {
    BodyReader reader(frame.body, substitution);
    Packet packet = format->read(frame.cmd, reader);
    // Only a shortfall fails; bytes left over after the last field do not.
    if (reader.ok()) return packet;
  }
  // Reached by an unknown number and also by a known format that ran short.
  if (frame.body.empty()) return Packet(frame.cmd);
  return std::nullopt;
}

std::string Formats::describe(MessageRef message) const {
  return describe(commandOf(message), *message.type, message.data);
}

std::string Formats::describe(const Packet& packet) const {
  return describe(packet.cmd, packet.type(), packet.message_.get());
}

int Formats::commandOf(MessageRef message) const {
  const Format* format = find(*message.type);
  return format ? format->cmd : message.usualCommand;
}

const Format* Formats::find(int cmd) const {
  const auto found = std::ranges::find(entries_, cmd, &Format::cmd);
  return found == entries_.end() ? nullptr : &*found;
}

const Format* Formats::find(const std::type_info& type) const {
  // Compares the type_info objects, not their addresses, which need not be the same for one type.
  const auto found = std::ranges::find_if(entries_, [&](const Format& format) { return *format.type == type; });
  return found == entries_.end() ? nullptr : &*found;
}

std::string Formats::describe(int cmd, const std::type_info& type, const void* message) const {
  const Format* format = find(type);
  const std::string fields = format ? format->print(message) : "";
  return fmt::format("{:#06x}{}{}", cmd, fields.empty() ? "" : " ", fields);
}

}  // namespace protocol
