#pragma once

#include <span>
#include <utility>

#include "protocol/FieldVisitor.h"

namespace protocol {

// Lays a message out as a plain body. It never fails.
class BodyWriter : public FieldVisitor<BodyWriter> {
 public:
  std::string take() { return std::move(bytes_); }

  BodyWriter& number(Name, std::int64_t value, PACKET_DATA_TYPE type);
  BodyWriter& text(Name name, const std::string& value);

  BodyWriter& record(Name, auto& record, auto... variant) {
    record.fields(*this, variant...);
    return *this;
  }

  template <class T>
  BodyWriter& list(Name name, std::vector<T>& items, PACKET_DATA_TYPE lengthType = UBYTE, auto... elementType) {
    const std::size_t count = writeCount(items.size(), lengthType);
    for (T& item : std::span(items).first(count)) (*this)(name, item, elementType...);
    return *this;
  }

  template <class T>
  BodyWriter& trailing(Name name, std::optional<T>& value, auto... type) {
    return (*this)(name, value, type...);
  }

 private:
  // Gives the count written: a list that its count cannot express is cut, so that the fields after it stay in place.
  std::size_t writeCount(std::size_t size, PACKET_DATA_TYPE type);

  std::string bytes_;
};

}  // namespace protocol
