#include "core/Logger.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "core/Masking.h"
#include "core/Services.h"

namespace poker {
namespace {

constexpr std::array LEVEL_TAGS = {"FETAL", "ERROR", "WARN", "INFO", "DEBUG"};
constexpr int kTraceDepth = 24;

}  // namespace

std::string stackTrace() {
  std::array<void*, kTraceDepth> frames;
  const int count = backtrace(frames.data(), kTraceDepth);
  const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
  std::string trace = "stack traceback:";
  for (int frame = 1; names && frame < count; ++frame) trace += std::string("\n\t") + names[frame];
  return trace;
}

Logger& Logger::setTag(std::string name) {
  name_ = std::move(name);
  return *this;
}

Logger& Logger::enabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  return *this;
}

bool Logger::writes(Level level) const { return isEnabled_ && level <= services().log.debugLevel; }

void Logger::normalPrint(std::string_view message) const {
  if (writes(LEVEL_DEBUG)) services().log.print(message);
}

std::string Logger::jsonText(const base::Json& value) {
  const auto shown = maskSecrets(value);
  return shown.isString() ? shown.asString() : shown.encode();
}

void Logger::write(Level level, std::string_view caller, std::string_view message) const {
  const bool nameless = caller.empty() || caller == "operator()";
  const Log& log = services().log;
  log.write(base::fill("[%s][%s][%s]%s", LEVEL_TAGS[level - 1], name_, nameless ? "main" : caller, message));
  if (level <= LEVEL_ERROR) log.write(stackTrace());
}

}  // namespace poker
