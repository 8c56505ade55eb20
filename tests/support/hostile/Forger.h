#pragma once

#include "protocol/CommandTable.h"
#include "support/hostile/AddressWatch.h"
#include "support/hostile/Vocabulary.h"

namespace hostile {

// Makes well-formed packets with hostile values. It knows no message, only the fields that a format shows it.
class Forger : private protocol::FieldEditor {
 public:
  Forger(const protocol::Substitution& substitution, AddressWatch& addresses, base::Random& random)
      : substitution_(substitution), addresses_(addresses), random_(random) {}

  // Learns from an honest packet.
  void hear(const protocol::Format& format, const protocol::Frame& frame);
  // These give a whole packet's bytes: a new one, and the honest one with some of its values changed.
  std::string invent(const protocol::Format& format);
  std::string alter(const protocol::Format& format, const protocol::Frame& frame);

 private:
  std::string forge(const protocol::Format& format, std::string_view body, double shareChanged, double shareOdd);
  void editNumber(Name name, std::int64_t& value, protocol::PACKET_DATA_TYPE type) override;
  void editText(Name name, std::string& value) override;
  void editLength(Name name, std::size_t& length) override;

  const protocol::Substitution& substitution_;
  AddressWatch& addresses_;
  base::Random& random_;
  Vocabulary vocabulary_;
  double shareChanged_ = 0, shareOdd_ = 0;  // of the fields, and of those changed
  int fields_ = 0;
};

}  // namespace hostile
