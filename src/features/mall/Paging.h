#pragma once

#include <functional>

#include "app/net/WebApi.h"

namespace ui {
class PagedList;
}

namespace mall {

// No list of a mall goes further.
inline constexpr int kLastPage = 5;

// Has the reply to a page request fill the list. `addRows` gets the `info`, provided that it has the member `rows`.
void fillPage(app::WebCall call, const base::Owner& owner, ui::PagedList& list, std::string rows,
              app::WebCall::InfoCallback addRows);

}  // namespace mall
