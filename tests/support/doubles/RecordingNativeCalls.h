#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/NativeCalls.h"

namespace support {

// Notes every native call. It passes them on to a phone when given one; otherwise they succeed with no value.
class RecordingNativeCalls : public platform::NativeCalls {
 public:
  struct Call {
    std::string className;
    std::string method;
    platform::NativeArguments arguments;

    // The arguments that are not callbacks: an object when they have names, else a list.
    base::Json values() const;
    // Runs the call's callback, as the native side would.
    void callBack(const base::Json& value) const;
  };

  explicit RecordingNativeCalls(platform::DeviceKind kind = platform::DeviceKind::Desktop) : kind_(kind) {}
  explicit RecordingNativeCalls(platform::NativeCalls& phone) : kind_(phone.kind()), phone_(&phone) {}

  void answer(const std::string& method, base::Json value) { scripted_[method] = {.value = std::move(value)}; }
  void fail(const std::string& method) { scripted_[method] = {.error = platform::NativeError::MethodThrew}; }

  // Since the last forgetCalls().
  const std::vector<Call>& calls() const { return calls_; }
  void forgetCalls() { calls_.clear(); }
  std::vector<Call> callsOf(std::string_view method) const;
  // The first argument of each call of the method, as text.
  std::vector<std::string> textsOf(std::string_view method) const;

  platform::DeviceKind kind() const override { return kind_; }
  std::string deviceId() const override { return phone_ ? phone_->deviceId() : "test-device"; }
  std::string deviceModel() const override { return phone_ ? phone_->deviceModel() : "Test model"; }
  platform::NativeResult call(std::string_view className, std::string_view method,
                              platform::NativeArguments arguments = {}) override;
  void poll() override;

 private:
  platform::DeviceKind kind_;
  platform::NativeCalls* phone_ = nullptr;
  std::map<std::string, platform::NativeResult, std::less<>> scripted_;
  std::vector<Call> calls_;
};

}  // namespace support
