#pragma once

#include <climits>
#include <optional>

#include "ui/UIListView.h"

namespace ui {

struct PagedListOptions {
  Size size;
  int lastPage = INT_MAX;
  std::string emptyText;  // shown when a page has come and there is still no row
  // Asks the server, with the owner to name in the request. Add the reply's rows, then call pageArrived or pageFailed.
  std::function<void(int page, const base::Owner& owner)> requestPage;
};

// A list that fetches its next page whenever the player reaches the bottom, one request at a time. app::fillPage
// answers a request from the server's reply:
//   add<PagedList>({...}, {.size = ..., .lastPage = 5, .requestPage = [this](int page, const base::Owner& owner) {
//     app::fillPage(qv().web.call("User-moneyRank", {{"page", page}}), owner, list, page, kRules, addRows);
//   }});
class PagedList : public UIListView {
 public:
  using Options = PagedListOptions;

  explicit PagedList(const Options& options);

  // Empties the list, drops the request under way and asks for page 1.
  void reload();
  // Hides the empty text, drops the request under way and asks for page 1, whose rows replace the list's when they
  // come.
  void refresh();
  // Asks for page 1 unless it has come or is on its way: for a tab that has just been selected.
  void loadOnce();
  // Asks for page 1 while the list has no row and nothing is on its way.
  void loadIfEmpty();
  // With the reply's next page, 0 after the last; without one, the same page is asked for at the next occasion.
  void pageArrived(std::optional<int> nextPage);
  // A later page is asked for again at the next scroll to the bottom; a first page only by loadOnce, loadIfEmpty or
  // refresh.
  void pageFailed(bool showEmptyText = false);
  void showEmptyText(bool shown);
  bool isPending() const { return pending_; }

 private:
  void requestNext();

  Options options_;
  Label& emptyNote_;
  base::Lifetime request_{base::Owner(*this)};
  int nextPage_ = 1;
  bool pending_ = false, loaded_ = false;
};

}  // namespace ui
