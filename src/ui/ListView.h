#pragma once

#include "ui/TableView.h"

namespace ui {

// The lazily filled list as screens use it:
//   list.addNodes({396, 60}, [this](Node& row, std::size_t index) { ... });
//   list.setLengthAndJump(lines.size());
class ListView : public TableView {
 public:
  using TableView::TableView;

  void addNodes(SizeSource sizeSource, LoadSource loadSource) {
    attachTo(std::move(sizeSource), std::move(loadSource));
  }
  void addNodes(Size everyRow, LoadSource loadSource) {
    attachTo([everyRow](std::size_t) { return everyRow; }, std::move(loadSource));
  }

  // Rebuilds the list, which may be empty, and shows it from row `to`.
  void setLengthAndJump(std::size_t count, std::size_t to = 0) {
    initDefaultItems(count);
    if (count > 0) jumpTo(to);
  }
};

}  // namespace ui
