#pragma once

#include <deque>
#include <map>

#include "base/Random.h"
#include "protocol/FieldEditor.h"

namespace hostile {

// What the honest server has lately put in its fields, by kind of field: the uids at the table, their seats, the cards
// dealt. Values from here get a forged packet past the first check.
class Vocabulary : public protocol::FieldEditor {
 public:
  void editNumber(Name name, std::int64_t& value, protocol::PACKET_DATA_TYPE) override;
  void editText(Name name, std::string& value) override;

  std::int64_t number(Name name, base::Random& random) const;
  std::string text(Name name, base::Random& random) const;

 private:
  std::map<std::string, std::deque<std::int64_t>> numbers_;
  std::map<std::string, std::deque<std::string>> texts_;
};

}  // namespace hostile
