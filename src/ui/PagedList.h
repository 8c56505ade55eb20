#pragma once

#include <climits>

#include "ui/UIListView.h"

namespace ui {

struct PagedListOptions {
  Size size;
  int lastPage = INT_MAX;
  std::string emptyText;  // shown when a page has come and there is still no row
  // Asks the server, with the owner to name in the request. Add the reply's rows, then call pageArrived or pageFailed.
  std::function<void(int page, const base::Owner& owner)> requestPage;
};

// A list that fetches its next page whenever the player reaches the bottom, one request at a time.
class PagedList : public UIListView {
 public:
  using Options = PagedListOptions;

  explicit PagedList(const Options& options);

  // Empties the list, drops the request under way and asks for page 1.
  void reload();
  // Asks for page 1 unless it has come or is on its way: for a tab that has just been selected.
  void loadOnce();
  // With the reply's next page, 0 after the last.
  void pageArrived(int nextPage);
  // The same page is asked for again at the next occasion.
  void pageFailed() { pending_ = false; }

 private:
  void requestNext();

  Options options_;
  Label& emptyNote_;
  base::Lifetime request_{base::Owner(*this)};
  int nextPage_ = 1;
  bool pending_ = false, loaded_ = false;
};

}  // namespace ui
