#include "features/mall/Paging.h"

#include "ui/PagedList.h"

namespace mall {

void fillPage(app::WebCall call, const base::Owner& owner, ui::PagedList& list, std::string rows,
              app::WebCall::InfoCallback addRows) {
  // A page counts as failed until its rows turn up.
  call.withTimeoutTip()
      .settled(owner, [&list] { list.pageFailed(); })
      .then(owner, [&list, rows = std::move(rows), addRows = std::move(addRows)](const base::Json& info) {
        if (!info.has(rows)) return;
        addRows(info);
        list.pageArrived(info["nextpage"].asInt());
      });
}

}  // namespace mall
