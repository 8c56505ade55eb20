#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Checking and escaping of web addresses and forms.
namespace base {

// An http or https address with a host, and no blank or control character.
bool isWebUrl(std::string_view text);

// Escapes all but ASCII letters, digits, "." and "-"; a blank becomes "+".
std::string encodeURI(std::string_view text);
// Undoes %XX only; "+" stays.
std::string decodeURI(std::string_view text);

using Form = std::vector<std::pair<std::string, std::string>>;
std::string encodeForm(const Form& form);
Form decodeForm(std::string_view body);

}  // namespace base
