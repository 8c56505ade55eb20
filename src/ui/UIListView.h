#pragma once

#include <vector>

#include "ui/ScrollView.h"

namespace ui {

// A list to which the screen appends finished rows.
class UIListView : public ScrollView {
 public:
  using ScrollView::ScrollView;

  // An empty row to fill; its children are placed from its bottom left corner.
  Node& addRow(Size size, std::string_view name = {});
  // Wraps the node, which keeps its position, in a new row.
  void addNode(std::unique_ptr<Node> node, Size size) { addRow(size).adopt(std::move(node)); }
  void removeItem(Node& row);
  void removeAllItems();
  // Without any row that has removed itself.
  std::vector<Node*> getItems() const;

  // Lays the rows out again, after some have changed their size.
  void refreshView();
  // Each time the player scrolls to the end.
  void addScrollViewEventListener(std::function<void()> callback) { onEndReached(std::move(callback)); }

 private:
  std::vector<Ref<Node>> rows_;
};

}  // namespace ui
