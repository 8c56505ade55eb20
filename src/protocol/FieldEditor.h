#pragma once

#include "protocol/FieldVisitor.h"

namespace protocol {

// Sees each field of a message in the order of the wire, and may change it. A change decides which of the fields under
// a condition follow.
class FieldEditor : public FieldVisitor<FieldEditor> {
 public:
  virtual ~FieldEditor() = default;

  // The value must stay within its type on the wire.
  virtual void editNumber(Name, std::int64_t& /*value*/, PACKET_DATA_TYPE) {}
  virtual void editText(Name, std::string& /*value*/) {}
  // A list grows by copies of its last element. Its elements are seen next, under its name.
  virtual void editLength(Name, std::size_t& /*length*/) {}

  template <std::integral T>
  FieldEditor& number(Name name, T& value, PACKET_DATA_TYPE type) {
    std::int64_t wide = value;
    editNumber(name, wide, type);
    value = static_cast<T>(wide);
    return *this;
  }

  FieldEditor& text(Name name, std::string& value) {
    editText(name, value);
    return *this;
  }

  FieldEditor& record(Name, auto& record, auto... variant) {
    record.fields(*this, variant...);
    return *this;
  }

  template <class T>
  FieldEditor& list(Name name, std::vector<T>& items, PACKET_DATA_TYPE = UBYTE, auto... elementType) {
    std::size_t length = items.size();
    editLength(name, length);
    items.resize(length, items.empty() ? T{} : T(items.back()));
    for (T& item : items) (*this)(name, item, elementType...);
    return *this;
  }

  template <class T>
  FieldEditor& trailing(Name name, std::optional<T>& value, auto... type) {
    return (*this)(name, value, type...);
  }
};

}  // namespace protocol
