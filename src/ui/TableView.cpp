/*
 * Keeps a size and a start for every row but a node only for those in view. Scrolls, jumps,
 * resizes and new layouts all arrive in onViewChanged(), which removes and fills rows. Call
 * attachTo() first, then initDefaultItems(), then jumpTo(): until a jump or an insertion sets
 * jumped_, no row is filled.
 */
#include "ui/TableView.h"

#include <stdexcept>
#include <utility>

namespace ui {
namespace {

void requireIndex(std::size_t index, std::size_t limit) {
  if (index >= limit) throw std::out_of_range("Wrong index range");
}

}  // namespace

void TableView::attachTo(SizeSource sizeSource, LoadSource loadSource, UnloadSource unloadSource) {
  sizeSource_ = std::move(sizeSource);
  loadSource_ = std::move(loadSource);
  unloadSource_ = std::move(unloadSource);
}

void TableView::initDefaultItems(std::size_t count) {
  // Before the rows are cleared, so the unload source still hears of each filled one.
  unloadFrom(0);
  jumped_ = false;
  rows_.clear();
  for (std::size_t index = 0; index < count; ++index) rows_.push_back({.size = sizeSource_(index)});
  layOut();
}

void TableView::jumpTo(std::size_t index) {
  requireIndex(index, rows_.size());
  jumped_ = true;
  const Row& row = rows_[index];
  // A horizontal row 100 wide that starts at 500 in a view of 300 asks for offset 300, which puts
  // its right edge on the view's.
  jumpToOffset(direction() == Direction::Vertical ? row.start : row.start + row.size.width - width());
}

// The later rows are filled anew, because what they hold may know its index.
void TableView::insertRow(std::size_t index) {
  // One past the last row is allowed, to append.
  requireIndex(index, rows_.size() + 1);
  unloadFrom(index);
  rows_.insert(rows_.begin() + index, {.size = sizeSource_(index)});
  jumped_ = true;
  layOut();
}

void TableView::deleteRow(std::size_t index) {
  requireIndex(index, rows_.size());
  // Unloads under the old indexes, before they shift. layOut() then fills those in view under
  // their new ones.
  unloadFrom(index);
  rows_.erase(rows_.begin() + index);
  layOut();
}

void TableView::reloadRows() {
  unloadFrom(0);
  onViewChanged();
}

void TableView::layOut() {
  float length = 0;
  // Each row starts where the length so far ends: rows of 50 and 70 start at 0 and 50 and make
  // 120.
  for (Row& row : rows_) row.start = std::exchange(length, length + lengthOf(row.size));
  setContentLength(length);
}

void TableView::unload(std::size_t index) {
  // Rows without a node are skipped, so the unload source hears only of filled ones.
  if (!rows_[index].node) return;
  rows_[index].node.remove();
  if (unloadSource_) unloadSource_(index);
}

void TableView::unloadFrom(std::size_t first) {
  for (std::size_t index = first; index < rows_.size(); ++index) unload(index);
}

void TableView::onViewChanged() {
  if (!jumped_) return;
  const float viewStart = scrollOffset(), viewEnd = viewStart + lengthOf(size());
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    Row& row = rows_[index];
    // A row that just touches an edge counts as in view: with the view ending at 300, one starting
    // at 300 is filled.
    if (row.start > viewEnd || row.start + lengthOf(row.size) < viewStart) {
      unload(index);
    } else if (!row.node) {
      // Stored before the load source runs, so a scroll from inside it finds the row taken and
      // does not build it twice.
      row.node = content().add({.at = rowOrigin(row.start, row.size)}, row.size);
      loadSource_(*row.node, index);
    }
  }
}

}  // namespace ui
