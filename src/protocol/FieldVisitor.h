#pragma once

#include <concepts>
#include <string_view>

#include "protocol/Fields.h"

namespace protocol {

// The part of the field vocabulary (see Fields.h) that reader, writer and printer share. Each of them supplies
// number(), text(), record(), list() and trailing().
template <class Self>
class FieldVisitor {
 public:
  using Name = std::string_view;

  Self& operator()(Name name, int& value, PACKET_DATA_TYPE type = INT) { return self().number(name, value, type); }
  Self& operator()(Name name, std::int64_t& value, PACKET_DATA_TYPE type = LONG) {
    return self().number(name, value, type);
  }
  Self& operator()(Name name, std::string& value) { return self().text(name, value); }

  // A variant, if any, is handed on to the record's fields().
  template <class Record, class... Variant>
  requires requires(Record record, Self io, Variant... variant) { record.fields(io, variant...); }
  Self& operator()(Name name, Record& record, Variant... variant) { return self().record(name, record, variant...); }

  // A list whose length the format fixes, so that no count travels.
  template <class T, std::size_t N>
  Self& operator()(Name name, std::array<T, N>& items, auto... type) {
    for (T& item : items) self()(name, item, type...);
    return self();
  }

  // A field under a condition: it travels whenever the condition holds.
  template <class T>
  Self& operator()(Name name, std::optional<T>& value, auto... type) {
    if (!value) value.emplace();
    return self()(name, *value, type...);
  }

  Self& secret(Name name, std::string& value) { return self().text(name, value); }
  // Texts that other players write: only a reader limits them.
  Self& cut(Name name, std::string& value, std::size_t) { return self().text(name, value); }
  Self& whole(Name name, std::string& value, std::size_t) { return self().text(name, value); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

constexpr int widthOf(PACKET_DATA_TYPE type) {
  if (type == BYTE || type == UBYTE) return 1;
  if (type == SHORT || type == USHORT) return 2;
  return type == INT || type == UINT ? 4 : 8;
}

// ULONG is signed in spite of its name; the servers rely on that.
constexpr bool isSigned(PACKET_DATA_TYPE type) { return type != UBYTE && type != USHORT && type != UINT; }

}  // namespace protocol
