#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Json.h"

namespace platform {

// Linux and Windows are both `Desktop`; a Mac has no edition and no picture picker.
enum class DeviceKind { Android, Ios, Desktop, Mac };

// Mostly called with one text. The iOS store reports an object with `id` and `receipt`.
using NativeCallback = std::function<void(const base::Json&)>;

// Android takes its arguments in order and without names; iOS takes them by name.
struct NativeArgument {
  std::variant<base::Json, NativeCallback> value;
  std::string name;
};
using NativeArguments = std::vector<NativeArgument>;

enum class NativeError {
  None = 0,
  TypeNotSupported = -1,
  InvalidSignature = -2,
  MethodNotFound = -3,
  MethodThrew = -4,
  RuntimeUnreachable = -5,
  RuntimeFailed = -6,
};

std::string_view reasonOf(NativeError error);

struct NativeResult {
  NativeError error = NativeError::None;
  base::Json value;  // null when the method gives nothing

  explicit operator bool() const { return error == NativeError::None; }
};

// The way into a phone's native layer: static methods of Android classes and class methods of iOS classes.
class NativeCalls {
 public:
  virtual ~NativeCalls() = default;

  virtual DeviceKind kind() const = 0;
  // Stays the same from run to run.
  virtual std::string deviceId() const = 0;
  virtual std::string deviceModel() const = 0;

  // Never throws. A callback among the arguments runs in a later poll(), and never when the call fails.
  virtual NativeResult call(std::string_view className, std::string_view method, NativeArguments arguments = {}) = 0;
  // Once a frame: runs the callbacks that are due.
  virtual void poll() = 0;
};

// The native classes that the app calls.
namespace nativeClass {
inline constexpr std::string_view kFunction = "com/larkfen/th/core/Function";
inline constexpr std::string_view kPickImage = "com/larkfen/th/core/PickImageFunction";
inline constexpr std::string_view kPickUp = "com/larkfen/th/core/PickUpFunction";
inline constexpr std::string_view kFacebook = "com/larkfen/th/core/facebook/FacebookBridge";
inline constexpr std::string_view kVideoAd = "com/larkfen/th/core/ads/video/FacebookVideoAd";
inline constexpr std::string_view kBilling = "com/larkfen/th/core/iab/InAppBillingBridge";
inline constexpr std::string_view kIos = "IosNativeBridge";
}  // namespace nativeClass

}  // namespace platform
