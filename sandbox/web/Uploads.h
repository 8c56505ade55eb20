#pragma once

#include <string_view>

namespace sandbox {

class Sandbox;
struct Account;

// Whether this is the `url` of an avatar that was uploaded for the account.
bool isUploadedAvatar(const Sandbox& sandbox, const Account& account, std::string_view url);

}  // namespace sandbox
