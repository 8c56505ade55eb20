/*
 * Looks up a simulated method by class and name, runs it and wraps the outcome in a NativeResult.
 * query and command adapt their bodies to the one shape that function stores, so call has a single
 * path for all three. The body reads its arguments through an Invocation, and what that throws
 * comes back to the caller as an error value.
 */
#include "platform/phone/NativeClasses.h"

#include <stdexcept>

namespace platform {
namespace {

const base::Json& valueOf(const NativeArgument& argument) {
  if (const auto* value = std::get_if<base::Json>(&argument.value)) return *value;
  throw std::invalid_argument("a callback in place of a value");
}

}  // namespace

const base::Json& Invocation::at(std::size_t position) const { return valueOf(arguments_.at(position)); }

std::string Invocation::text(std::string_view name) const {
  for (const auto& argument : arguments_) {
    if (argument.name == name) return valueOf(argument).asString();
  }
  throw std::invalid_argument("no such argument");
}

const NativeCallback& Invocation::callback() const {
  for (const auto& argument : arguments_) {
    if (const auto* callback = std::get_if<NativeCallback>(&argument.value)) return *callback;
  }
  throw std::invalid_argument("no callback");
}

NativeResult NativeClasses::call(std::string_view className, std::string_view method,
                                 const NativeArguments& arguments) const {
  const auto found = methods_.find({className, method});
  if (found == methods_.end()) return {.error = NativeError::MethodNotFound};
  try {
    return {.value = found->second(Invocation(arguments))};
  } catch (const std::logic_error&) {
    // Both the invalid_argument of the accessors and a standard out_of_range are logic errors. One
    // thrown by the body itself is reported the same way; other exceptions pass through.
    return {.error = NativeError::InvalidSignature};
  }
}

void NativeClasses::query(std::string_view className, std::string_view method, std::function<base::Json()> body) {
  function(className, method, [body = std::move(body)](const Invocation&) { return body(); });
}

void NativeClasses::command(std::string_view className, std::string_view method,
                            std::function<void(const Invocation&)> body) {
  function(className, method, [body = std::move(body)](const Invocation& call) {
    if (body) body(call);
    return base::Json();
  });
}

void NativeClasses::function(std::string_view className, std::string_view method,
                             std::function<base::Json(const Invocation&)> body) {
  // The key holds views, not copies, so the characters of both names must outlive this object, as
  // literals do. Registering a pair again replaces its body.
  methods_[{className, method}] = std::move(body);
}

}  // namespace platform
