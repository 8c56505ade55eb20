#pragma once

#include <vector>

#include "ui/ScrollView.h"

namespace ui {

// A list whose rows exist only while they are in view. Rows count from 0.
class TableView : public ScrollView {
 public:
  using SizeSource = std::function<Size(std::size_t index)>;
  // Fills an empty row, from its bottom left corner. The row is removed when it leaves the view, and with it goes
  // whatever names it as its owner, such as a picture load.
  using LoadSource = std::function<void(Node& row, std::size_t index)>;
  using UnloadSource = std::function<void(std::size_t index)>;

  using ScrollView::ScrollView;

  void attachTo(SizeSource sizeSource, LoadSource loadSource, UnloadSource unloadSource = {});
  // Rebuilds the list with this many rows, none of them filled until the next jump.
  void initDefaultItems(std::size_t count);
  // Brings the row to the top edge, or in a horizontal list to the right edge. Throws for a row that does not exist.
  void jumpTo(std::size_t index);
  // Call these after changing the data.
  void insertRow(std::size_t index);
  void deleteRow(std::size_t index);
  // Fills the rows in view afresh, where they stand.
  void reloadRows();

  std::size_t rowCount() const { return rows_.size(); }

 private:
  struct Row {
    Size size;
    float start = 0;
    Ref<Node> node;
  };

  void onViewChanged() override;
  void unload(std::size_t index);
  void unloadFrom(std::size_t first);
  void layOut();

  SizeSource sizeSource_;
  LoadSource loadSource_;
  UnloadSource unloadSource_;
  std::vector<Row> rows_;
  bool jumped_ = false;
};

}  // namespace ui
