#pragma once

#include <string>

#include "base/Json.h"
#include "base/Random.h"

// Values that no honest server sends.
namespace hostile {

// At or beside a limit: of an integer type, or of a table's seats, cards and tiles.
std::int64_t oddNumber(base::Random& random);
// No JSON, JSON of another shape, markup, broken UTF-8, a very long text...
std::string oddString(base::Random& random);

// The document with members dropped, retyped, emptied, repeated, or made huge or negative: one, some, or all of a kind.
base::Json distort(const base::Json& document, base::Random& random);

}  // namespace hostile
