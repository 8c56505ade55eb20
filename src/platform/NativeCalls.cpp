#include "platform/NativeCalls.h"

namespace platform {

std::string_view reasonOf(NativeError error) {
  switch (error) {
    case NativeError::none:
      return "no error";
    case NativeError::typeNotSupported:
      return "argument or result type not supported";
    case NativeError::invalidSignature:
      return "invalid signature";
    case NativeError::methodNotFound:
      return "method not found";
    case NativeError::methodThrew:
      return "the native method threw";
    case NativeError::runtimeUnreachable:
    case NativeError::runtimeFailed:
      break;
  }
  return "native runtime failure";
}

}  // namespace platform
