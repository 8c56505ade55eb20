#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/NativeCalls.h"
#include "platform/phone/PhoneScript.h"
#include "platform/phone/PhoneStore.h"

namespace platform {

class Files;
class TextShaper;

struct PhoneOptions {
  DeviceKind kind = DeviceKind::Desktop;
  std::optional<std::string> packageName;
  std::string appVersion = "2.0.6";
  // Without one, an id is drawn at the first start and kept.
  std::string deviceId;
};

// What the phone's own purchase sheet shows before its store charges.
struct StoreSheet {
  std::string productId;
};

// What the phone's own share sheet offers: the title that the app gives, and the text shared.
struct ShareSheet {
  std::string title, text;
};

// What a simulated phone can do, whichever system's classes offer it to the app.
class Handset {
 public:
  Handset(PhoneOptions options, KeyValueStore& storage, Files& files, TextShaper& shaper);

  const PhoneOptions& identity() const { return identity_; }
  // An id for one purpose (adverts, push), stable for this phone.
  std::string idFor(std::string_view purpose) const;
  std::string model() const;

  // "sim." and the account's id, or "canceled" or "failed".
  std::string socialLogin() const;
  std::string shareResult() const;
  // The path of the picked file; empty when nothing was picked.
  std::string pickPicture();
  // The text, cut and ended with dots where it is too wide.
  std::string fitText(const std::string& text, float fontSize, float width);

  // Native layers answer after the call has returned.
  void answerLater(NativeCallback callback, base::Json value);
  void deliverAnswers();

  PhoneScript script;
  PhoneStore store;
  // Shows the phone's own purchase sheet and tells, once, whether the person bought. Without one the script answers
  // for the person at once.
  std::function<void(const StoreSheet&, std::function<void(bool buys)>)> askToBuy;
  // Shows the phone's own share sheet. Without one nothing shows, as on a phone with nowhere to share to.
  std::function<void(const ShareSheet&)> share;
  std::string clipboard;

 private:
  PhoneOptions identity_;
  Files& files_;
  TextShaper& shaper_;
  std::deque<std::pair<NativeCallback, base::Json>> answers_;
};

}  // namespace platform
