#pragma once

#include <string>

// The social network's token of the last sign-in. It is a credential, so it is kept in the protected store only.
namespace login::socialToken {

// Empty when there is none.
std::string load();
void store(const std::string& token);
void forget();
// Moves a token that an earlier installation left in the plain settings into the protected store.
void migrate();

}  // namespace login::socialToken
