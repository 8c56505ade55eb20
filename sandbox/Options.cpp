/*
 * Builds a sandbox's options from the build settings, refusing those without a valid byte
 * permutation, a signing suffix and an upload key.
 */
#include "sandbox/Options.h"

#include <stdexcept>

#include "base/Json.h"

namespace sandbox {

Options Options::from(const base::Json& config) {
  const auto substitution = protocol::Substitution::from(config["bytePermutation"]);
  if (!substitution) throw std::runtime_error("bytePermutation is not a permutation of 0 to 255");
  if (!config.has("signingSuffix")) throw std::runtime_error("signingSuffix is missing");
  if (!config.has("uploadKey")) throw std::runtime_error("uploadKey is missing");
  // Fields not named here, such as the addresses, dataDir and seed, keep their defaults for the
  // caller to set. A patchNumber that is missing becomes 1.
  return {.signingSuffix = config["signingSuffix"].asString(),
          .uploadKey = config["uploadKey"].asString(),
          .substitution = *substitution,
          .bootstrap = config["sandbox"]["bootstrap"],
          .patchFolder = config["sandbox"]["patchFolder"].asString(),
          .patchNumber = config["sandbox"]["patchNumber"].asInt(1)};
}

}  // namespace sandbox
