/*
 * Records each native call, then settles its result: a scripted answer first, then the phone if
 * there is one, else an empty result. The queries pick calls out of that record by method name,
 * and a test can run a recorded callback later.
 */
#include "support/doubles/RecordingNativeCalls.h"

#include <stdexcept>

namespace support {

base::Json RecordingNativeCalls::Call::values() const {
  auto all = base::Json::array();
  for (const auto& argument : arguments) {
    const auto* value = std::get_if<base::Json>(&argument.value);
    if (!value) continue;
    // Unnamed arguments are appended and named ones set under their name; callbacks are left out.
    if (argument.name.empty()) {
      all.push(*value);
    } else {
      all.set(argument.name, *value);
    }
  }
  return all;
}

void RecordingNativeCalls::Call::callBack(const base::Json& value) const {
  for (const auto& argument : arguments) {
    // Only the first callback among the arguments is run.
    if (const auto* callback = std::get_if<platform::NativeCallback>(&argument.value)) return (*callback)(value);
  }
  throw std::logic_error(method + " was given no callback");
}

std::vector<RecordingNativeCalls::Call> RecordingNativeCalls::callsOf(std::string_view method) const {
  std::vector<Call> found;
  for (const auto& call : calls_) {
    // Copies, so the result outlasts forgetCalls().
    if (call.method == method) found.push_back(call);
  }
  return found;
}

std::vector<std::string> RecordingNativeCalls::textsOf(std::string_view method) const {
  std::vector<std::string> texts;
  // Throws when a call has no arguments or its first one is a callback.
  for (const auto& call : callsOf(method)) texts.push_back(std::get<base::Json>(call.arguments.at(0).value).asString());
  return texts;
}

platform::NativeResult RecordingNativeCalls::call(std::string_view className, std::string_view method,
                                                  platform::NativeArguments arguments) {
  // The arguments are copied here because the phone may still need them below.
  calls_.push_back({std::string(className), std::string(method), arguments});
  // Scripts match on the method name alone, whatever the class, and keep the call from the phone.
  if (const auto found = scripted_.find(method); found != scripted_.end()) return found->second;
  return phone_ ? phone_->call(className, method, std::move(arguments)) : platform::NativeResult{};
}

void RecordingNativeCalls::poll() {
  if (phone_) phone_->poll();
}

}  // namespace support
