#pragma once

#include <optional>
#include <string>

#include "base/Random.h"
#include "support/doubles/FakeHttp.h"

// What a web host or the way to it can do to an answer besides its text.
namespace hostile {

// Another status or a redirect elsewhere, a transport's failure, a long delay or silence, a body that is huge, cut,
// of another content encoding, or a picture that lies about its size. Gives what was done.
std::string garble(const platform::HttpRequest& request, std::optional<support::FakeHttp::Answer>& answer,
                   base::Random& random);

// A JSON text in another character encoding, or behind a byte-order mark or a megabyte of blanks.
std::string otherEncoding(const std::string& text, base::Random& random);

}  // namespace hostile
