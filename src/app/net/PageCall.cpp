/*
 * Connects one page request to its list: a failure or refusal marks the page failed, and a granted
 * reply is cut to size, added by the caller and reported as arrived.
 */
#include "app/net/PageCall.h"

#include "ui/PagedList.h"

namespace app {

using base::Json;

void fillPage(WebCall call, const base::Owner& owner, ui::PagedList& list, int page, const PageRules& rules,
              std::function<void(const Json& rows, const Json& info)> addRows) {
  // Holds a reference, so the list must live as long as the owner.
  const auto fail = [&list](bool showNote) { list.pageFailed(showNote); };
  if (rules.timeoutTip) call.withTimeoutTip(*rules.timeoutTip);
  // The copied rules still view the caller's text for `rows`, which must outlast the request.
  call.failed(owner, [fail, rules](int code) { fail(rules.timeoutShowsEmptyText && WebApi::isTimeout(code)); })
      .refused(owner, [fail](int, const Json&) { fail(false); })
      .then(owner, [&list, page, rules, fail, addRows = std::move(addRows)](const Json& info) {
        if (!info.has(rules.rows) && !rules.absentRowsAreEmpty) return fail(false);
        const Json& rows = firstRows(info[rules.rows], rules.pageRows);
        // Cleared only now, so a failed or refused first page leaves the old rows standing.
        if (page == 1) list.removeAllItems();
        addRows(rows, info);
        std::optional<int> next = info["nextpage"].asInt();
        // Only a page with rows moves the number on; an empty first page leaves none to ask for.
        if (rows.size() == 0 && rules.emptyPageKeepsNumber) next = page == 1 ? std::optional(0) : std::nullopt;
        list.pageArrived(next);
      });
}

}  // namespace app
