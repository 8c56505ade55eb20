#pragma once

#include <functional>
#include <string>

#include "base/Json.h"
#include "base/Lifetime.h"

namespace login {

// Signs the player in, as a guest or through the social network, and goes on to the hall.
class LoginController : public base::Lifetime {
 public:
  // `repeatBootstrap` is the way to a login address while there is none.
  LoginController(const base::Owner& scene, std::function<void()> repeatBootstrap);

  void loginAsGuest();
  void loginThroughSocialNetwork();
  // Repeats the last successful kind of sign-in; not in debug builds, nor after a sign-out.
  void autoLogin();

 private:
  void onSocialResult(const std::string& result);
  void postLogin(const std::string& token, int lid, const std::string& email);
  void onLoginCallBack(const base::Json& reply, base::Json fields);

  std::function<void()> repeatBootstrap_;
};

}  // namespace login
