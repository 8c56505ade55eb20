/*
 * Builds a log line from the fields that a message visits. Records and lists are printed by a
 * fresh inner printer, whose finished line is then put into the outer one between braces or
 * brackets.
 */
#pragma once

#include <utility>

#include "protocol/FieldVisitor.h"

namespace protocol {

// Writes a message's fields as a line for the log, with its secrets masked.
class BodyPrinter : public FieldVisitor<BodyPrinter> {
 public:
  std::string take() { return std::move(line_); }

  BodyPrinter& number(Name name, std::int64_t value, PACKET_DATA_TYPE) { return put(name, std::to_string(value)); }
  BodyPrinter& text(Name name, const std::string& value) { return put(name, '"' + value + '"'); }
  // The value is left unnamed and unread, so not even its length shows.
  BodyPrinter& secret(Name name, const std::string&) { return put(name, "***"); }

  BodyPrinter& record(Name name, auto& record, auto... variant) {
    BodyPrinter inner;
    record.fields(inner, variant...);
    return put(name, '{' + inner.take() + '}');
  }

  template <class T>
  BodyPrinter& list(Name name, std::vector<T>& items, PACKET_DATA_TYPE = UBYTE, auto... elementType) {
    BodyPrinter inner;
    // Elements have no name, so put writes them bare: 3 and 5 in a list named cards give cards=[3
    // 5].
    for (T& item : items) inner("", item, elementType...);
    return put(name, '[' + inner.take() + ']');
  }

  template <class T>
  BodyPrinter& trailing(Name name, std::optional<T>& value, auto...) {
    // An absent value leaves no trace, not even its name.
    return value ? (*this)(name, *value) : *this;
  }

 private:
  BodyPrinter& put(Name name, const std::string& value) {
    if (!line_.empty()) line_ += ' ';
    if (!name.empty()) line_.append(name) += '=';
    line_ += value;
    return *this;
  }

  std::string line_;
};

}  // namespace protocol
