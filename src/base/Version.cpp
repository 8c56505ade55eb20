/*
 * Turns a dotted text into numbers without trailing zeros: 2.0 and 2.0.0 both become {2}.
 */
#include "base/Version.h"

#include "base/Text.h"

namespace base {

Version::Version(std::string_view text) {
  for (const std::string& component : split(text, ".")) components_.push_back(parseInt(component).value_or(0));
  while (!components_.empty() && components_.back() == 0) components_.pop_back();
}

}  // namespace base
