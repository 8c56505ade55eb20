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
  request_.renewLifetime();
  removeAllItems();
  emptyNote_.setVisible(false);
  nextPage_ = 1;
  pending_ = loaded_ = false;
  requestNext();
}

void PagedList::loadOnce() {
  if (!loaded_) requestNext();
}

void PagedList::pageArrived(int nextPage) {
  nextPage_ = nextPage;
  pending_ = false;
  loaded_ = true;
  emptyNote_.setVisible(getItems().empty());
}

void PagedList::requestNext() {
  if (pending_ || nextPage_ < 1 || nextPage_ > options_.lastPage) return;
  pending_ = true;
  options_.requestPage(nextPage_, request_);
}

}  // namespace ui
