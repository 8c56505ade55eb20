/*
 * Holds a byte permutation as two tables, each the inverse of the other, starting from the
 * identity.
 */
#include "protocol/Substitution.h"

#include <bitset>
#include <numeric>

#include "base/Json.h"

namespace protocol {

Substitution::Substitution() {
  std::iota(sent_.begin(), sent_.end(), 0);
  received_ = sent_;
}

std::optional<Substitution> Substitution::from(const base::Json& bytePermutation) {
  Substitution result;
  if (bytePermutation.items().size() != result.sent_.size()) return std::nullopt;
  std::bitset<256> seen;
  for (std::size_t plain = 0; plain < result.sent_.size(); ++plain) {
    const int sent = bytePermutation[plain].asInt(-1);
    // With 256 entries, no repeat means no gap, so every slot of received_ gets overwritten.
    if (sent < 0 || sent > 255 || seen[sent]) return std::nullopt;
    seen.set(sent);
    result.sent_[plain] = sent;
    // If 3 is sent as 200, received_[200] is 3.
    result.received_[sent] = plain;
  }
  return result;
}

}  // namespace protocol
