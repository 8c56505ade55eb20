/*
 * Picks the set of native classes by device kind and forwards calls to it; any other kind answers
 * RuntimeUnreachable.
 */
#include "platform/phone/SimulatedPhone.h"

#include "platform/phone/NativeClasses.h"

namespace platform {

SimulatedPhone::SimulatedPhone(PhoneOptions options, KeyValueStore& storage, Files& files, TextShaper& shaper)
    : handset_(std::move(options), storage, files, shaper) {
  // The handset must exist first: kind() reads it and the classes are given a reference to it.
  if (kind() == DeviceKind::Android) classes_ = makeAndroidClasses(handset_);
  if (kind() == DeviceKind::Ios) classes_ = makeIosClasses(handset_);
}

SimulatedPhone::~SimulatedPhone() = default;

NativeResult SimulatedPhone::call(std::string_view className, std::string_view method, NativeArguments arguments) {
  if (!classes_) return {.error = NativeError::RuntimeUnreachable};
  return classes_->call(className, method, arguments);
}

}  // namespace platform
