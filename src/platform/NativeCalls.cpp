/*
 * Turns a native call's error code into fixed English text that is valid for the whole run.
 */
#include "platform/NativeCalls.h"

namespace platform {

std::string_view reasonOf(NativeError error) {
  switch (error) {
    case NativeError::None:
      return "no error";
    case NativeError::TypeNotSupported:
      return "argument or result type not supported";
    case NativeError::InvalidSignature:
      return "invalid signature";
    case NativeError::MethodNotFound:
      return "method not found";
    case NativeError::MethodThrew:
      return "the native method threw";
    // Both runtime errors share the text below the switch, which also serves a value outside the
    // enumeration.
    case NativeError::RuntimeUnreachable:
    case NativeError::RuntimeFailed:
      break;
  }
  return "native runtime failure";
}

}  // namespace platform
