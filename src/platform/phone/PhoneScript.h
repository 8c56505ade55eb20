#pragma once

#include <optional>
#include <string>

namespace platform {

enum class Permission { Granted, GrantedWhenAsked, Refused };

// How the person at the phone, or the service behind it, ends a request.
enum class Answer { Accept, Cancel, Fail };

// The circumstances of a simulated phone. They may be changed at any time; by default everything works.
struct PhoneScript {
  Permission permission = Permission::Granted;
  Permission storagePermission = Permission::Granted;
  bool online = true;
  int screenState = 1;
  std::string timeZone = "GMT+07:00";
  std::string referrer;
  // The notification that opened the app, as that device's native layer reports it.
  std::optional<std::string> notification;

  Answer socialLogin = Answer::Accept;
  Answer sharing = Answer::Accept;
  Answer picking = Answer::Accept;  // Fail: there is no memory card
  // The file that gets picked; without one the phone offers a picture of its own.
  std::optional<std::string> picture;
  Answer video = Answer::Accept;  // Fail: none is loaded
  Answer purchase = Answer::Accept;
  bool billingSupported = true;
};

}  // namespace platform
