#include "core/Log.h"

#include <algorithm>
#include <cstdio>

namespace poker {

void Log::addOutputFunc(const base::Owner& owner, Output output) {
  std::erase_if(outputs_, [](const Entry& entry) { return !entry.owner.alive(); });
  if (std::ranges::count(outputs_, owner, &Entry::owner) == 0) outputs_.push_back({owner, std::move(output)});
}

void Log::write(std::string_view text) const {
  print(text);
  for (const auto& entry : outputs_) {
    if (entry.owner.alive()) entry.output(text);
  }
}

void Log::print(std::string_view text) const {
  if (console) console(text);
}

void Log::standardError(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace poker
