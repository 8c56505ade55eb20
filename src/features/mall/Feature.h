#pragma once

namespace mall {

// Sets the routes to the two malls and to the forms that order a prize won elsewhere.
void install();

}  // namespace mall
