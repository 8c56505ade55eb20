#pragma once

#include "protocol/BodyPrinter.h"
#include "protocol/BodyReader.h"
#include "protocol/BodyWriter.h"
#include "protocol/CommandTable.h"
#include "protocol/FieldEditor.h"

// Turns a message into a table's entry. Only the tables include this, so the codec is compiled nowhere else.
namespace protocol {

inline constexpr auto kOwnLayout = [](auto& io, auto& message) { message.fields(io); };

// Writer and printer work on a copy, since one function serves all three and takes the members for writing.
template <class Visitor, class T, class Layout>
std::string visitCopy(const void* message) {
  T copy = *static_cast<const T*>(message);
  Visitor visitor;
  Layout{}(visitor, copy);
  return visitor.take();
}

template <class T, class Layout>
std::string rewrite(BodyReader& reader, FieldEditor& editor) {
  T message;
  Layout{}(reader, message);
  Layout{}(editor, message);
  return visitCopy<BodyWriter, T, Layout>(&message);
}

// A game that numbers a shared message differently names its number; one that also lays it out differently names a
// layout, a lambda of (io, message).
template <Message T, class Layout = decltype(kOwnLayout)>
Format entry(int cmd = T::kCommand, Layout = {}) {
  const auto read = [](int command, BodyReader& reader) {
    T message;
    Layout{}(reader, message);
    return Packet(std::move(message), command);
  };
  return {
      cmd, &typeid(T), read, visitCopy<BodyWriter, T, Layout>, visitCopy<BodyPrinter, T, Layout>, rewrite<T, Layout>};
}

}  // namespace protocol
