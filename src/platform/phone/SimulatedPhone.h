#pragma once

#include <memory>

#include "platform/NativeCalls.h"
#include "platform/phone/Handset.h"

namespace platform {

class NativeClasses;

// Stands in for a phone's native layer, so that the Android and iOS paths run on a desktop. As a desktop it has a
// device id and no native classes.
class SimulatedPhone : public NativeCalls {
 public:
  SimulatedPhone(PhoneOptions options, KeyValueStore& storage, Files& files, TextShaper& shaper);
  ~SimulatedPhone() override;

  PhoneScript& script() { return handset_.script; }
  Handset& handset() { return handset_; }

  DeviceKind kind() const override { return handset_.identity().kind; }
  std::string deviceId() const override { return handset_.identity().deviceId; }
  std::string deviceModel() const override { return handset_.model(); }
  NativeResult call(std::string_view className, std::string_view method, NativeArguments arguments = {}) override;
  void poll() override { handset_.deliverAnswers(); }

 private:
  Handset handset_;
  std::unique_ptr<NativeClasses> classes_;
};

}  // namespace platform
