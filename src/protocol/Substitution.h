#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace base {
class Json;
}

namespace protocol {

// The permutation of byte values that every body passes through, in both directions.
class Substitution {
 public:
  Substitution();  // leaves every byte as it is

  // Nothing unless the list holds each of 0 to 255 exactly once.
  static std::optional<Substitution> from(const base::Json& bytePermutation);

  std::uint8_t SocketJiami(std::uint8_t plain) const { return sent_[plain]; }
  std::uint8_t SocketJiemi(std::uint8_t received) const { return received_[received]; }

 private:
  std::array<std::uint8_t, 256> sent_, received_;
};

}  // namespace protocol
