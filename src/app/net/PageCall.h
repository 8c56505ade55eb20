#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "app/net/WebApi.h"

namespace ui {
class PagedList;
}

namespace app {

// What a paged list does with the reply to one of its pages.
struct PageRules {
  std::string_view rows;  // the member of `info` that holds them
  // The most rows that a page holds, five times what the servers send; a reply that lists more is cut to them, so that
  // no reply, whatever it lists, makes the list build more than a page of rows at a time.
  std::size_t pageRows = 50;
  // Absent: the call's own, such as a screen's time-out flag.
  std::optional<TimeoutTip> timeoutTip = TimeoutTip::always;
  // A reply without that member is a page without rows; otherwise it is ignored like a refusal.
  bool absentRowsAreEmpty = false;
  // After a later page without rows the next page keeps its number, and after an empty first page there is none;
  // otherwise it is the reply's `nextpage`.
  bool emptyPageKeepsNumber = false;
  // A time-out shows the list's empty text when it has no rows.
  bool timeoutShowsEmptyText = false;
};

// Sends the list's page request and fills the list from the reply; page 1 replaces what the list held. `addRows` gets
// the rows, which may be none, and runs only while the owner lives. Exactly one of arrival and failure reaches the list
// for each call.
//   fillPage(qv().web.call("User-moneyRank", {{"page", page}}).withSpinner(), owner, list, page, kRules, addRows);
void fillPage(WebCall call, const base::Owner& owner, ui::PagedList& list, int page, const PageRules& rules,
              std::function<void(const base::Json& rows, const base::Json& info)> addRows);

}  // namespace app
