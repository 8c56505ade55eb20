/*
 * Turns scrolling and the load calls into page requests, all of which go through requestNext. That
 * sets pending_, so reaching the bottom again asks for nothing until the reply is reported through
 * pageArrived or pageFailed. loaded_ tells a list whose first page has come from one still waiting
 * for it.
 */
#include "ui/PagedList.h"

#include "engine/Label.h"
#include "ui/Palette.h"

namespace ui {
namespace {

constexpr float kNoteSize = 28;

}  // namespace

PagedList::PagedList(const Options& options)
    : UIListView(options.size),
      options_(options),
      emptyNote_(add<Label>({.at = center(), .name = "list.empty", .visible = false}, options.emptyText,
                            engine::LabelStyle{.size = kNoteSize, .color = palette::kMuted, .maxWidth = width()})) {
  onEndReached([this] { requestNext(); });
}

void PagedList::reload() {
  removeAllItems();
  emptyNote_.setVisible(false);
  refresh();
}

void PagedList::refresh() {
  emptyNote_.setVisible(false);
  request_.renewLifetime();
  nextPage_ = 1;
  // Must precede requestNext, which returns at once while pending_ is set.
  pending_ = loaded_ = false;
  requestNext();
}

void PagedList::loadOnce() {
  if (loaded_ || pending_) return;
  nextPage_ = 1;
  requestNext();
}

void PagedList::loadIfEmpty() {
  if (!getItems().empty() || pending_) return;
  nextPage_ = 1;
  requestNext();
}

void PagedList::pageArrived(std::optional<int> nextPage) {
  if (nextPage) nextPage_ = *nextPage;
  pending_ = false;
  loaded_ = true;
  showEmptyText(getItems().empty());
}

void PagedList::pageFailed(bool showEmpty) {
  pending_ = false;
  // A first page that failed is asked for again only when the list is shown anew, not by scrolling.
  if (!loaded_) nextPage_ = 0;
  if (showEmpty && getItems().empty()) showEmptyText(true);
}

void PagedList::showEmptyText(bool shown) { emptyNote_.setVisible(shown && !options_.emptyText.empty()); }

void PagedList::requestNext() {
  // With lastPage 5, page 6 is refused as well as 0, which stands for no further page.
  if (pending_ || nextPage_ < 1 || nextPage_ > options_.lastPage) return;
  // Set before the call, so that a requestPage that reports back at once can clear it again.
  pending_ = true;
  options_.requestPage(nextPage_, request_);
}

}  // namespace ui
