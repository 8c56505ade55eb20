#pragma once

#include "protocol/FieldVisitor.h"
#include "protocol/Substitution.h"

namespace protocol {

// Fills a message from a substituted body. Every length and count is checked against the bytes left; after a field
// that falls short, the rest reads as zero and ok() is false.
class BodyReader : public FieldVisitor<BodyReader> {
 public:
  BodyReader(std::string_view body, const Substitution& substitution) : rest_(body), substitution_(substitution) {}

  bool ok() const { return ok_; }

  template <std::integral T>
  BodyReader& number(Name, T& value, PACKET_DATA_TYPE type) {
    value = static_cast<T>(readNumber(type));
    return *this;
  }

  BodyReader& text(Name name, std::string& value) { return cut(name, value, std::string::npos); }
  // Both read no more of the text than they keep.
  BodyReader& cut(Name, std::string& value, std::size_t most);
  BodyReader& whole(Name, std::string& value, std::size_t most);

  BodyReader& record(Name, auto& record, auto... variant) {
    record.fields(*this, variant...);
    return *this;
  }

  template <class T>
  BodyReader& list(Name name, std::vector<T>& items, PACKET_DATA_TYPE lengthType = UBYTE, auto... elementType) {
    const std::int64_t count = readNumber(lengthType);
    // Every element takes at least a byte.
    if (count <= 0 || !has(count)) return *this;
    while (ok_ && std::ssize(items) < count) (*this)(name, items.emplace_back(), elementType...);
    return *this;
  }

  template <class T>
  BodyReader& trailing(Name name, std::optional<T>& value, auto... type) {
    return rest_.empty() ? *this : (*this)(name, value, type...);
  }

 private:
  bool has(std::uint64_t bytes);
  // At most `most` bytes of a text of that length, and never a part of a character; the rest is passed.
  std::string takeText(std::size_t length, std::size_t most);
  std::int64_t readNumber(PACKET_DATA_TYPE type);

  std::string_view rest_;
  const Substitution& substitution_;
  bool ok_ = true;
};

}  // namespace protocol
