#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// What every fuzzer's one source file includes: it defines fuzz::tryInput, which libFuzzer then calls.
namespace fuzz {

void tryInput(std::string_view input);

// A broken promise is a finding, like a crash.
inline void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::tryInput({reinterpret_cast<const char*>(data), size});
  return 0;
}
