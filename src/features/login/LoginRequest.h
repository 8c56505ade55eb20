#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

// The form that the login server gets.
namespace login {

// The `pid` of this device.
int platformId();

// All fields, signed. `accessToken` is a social token, a guest's e-mail address, or empty.
base::Json loginFields(int lid, const std::string& accessToken);

// The MD5 of "name=value&" for every field in byte order, and then the suffix.
std::string signatureOf(const base::Json& fields, std::string_view suffix);

}  // namespace login
