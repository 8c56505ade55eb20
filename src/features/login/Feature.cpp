/*
 * Registers a route handler that enters the login scene when the route is called.
 */
#include "features/login/Feature.h"

#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "features/login/LoginScene.h"

namespace login {

void install() {
  qv().routes.enterLogin.set([] { qv().app.enterScene<LoginScene>(); });
}

}  // namespace login
