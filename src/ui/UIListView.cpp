#include "ui/UIListView.h"

namespace ui {
namespace {

// What a row may draw beyond its own box: shadows and badges.
constexpr float kOverhang = 60;

// Draws nothing while it is scrolled out of view, so that a long list costs no more than a short one.
class Row : public Node {
 public:
  Row(Size size, const Node& list) : Node(size), list_(list) {}

  void visit(engine::Canvas& canvas, const engine::DrawState& inherited) override {
    const Rect reach =
        Rect::around(parent()->position() + box().center(), {width() + 2 * kOverhang, height() + 2 * kOverhang});
    if (reach.intersects({{}, list_.size()})) Node::visit(canvas, inherited);
  }

 private:
  const Node& list_;
};

}  // namespace

Node& UIListView::addRow(Size size, std::string_view name) {
  Node& row = content().add<Row>({.at = rowOrigin(contentLength(), size), .name = name}, size, *this);
  rows_.emplace_back(row);
  setContentLength(contentLength() + lengthOf(size));
  return row;
}

void UIListView::removeItem(Node& row) {
  if (row.parent() == &content()) row.removeFromParent();
  refreshView();
}

void UIListView::removeAllItems() {
  rows_.clear();
  content().removeAllChildren();
  setContentLength(0);
}

std::vector<Node*> UIListView::getItems() const {
  std::vector<Node*> items;
  for (const auto& row : rows_) {
    if (row) items.push_back(row.get());
  }
  return items;
}

void UIListView::refreshView() {
  std::erase_if(rows_, [](const auto& row) { return !row; });
  float length = 0;
  for (const auto& row : rows_) {
    row->setPosition(rowOrigin(length, row->size()));
    length += lengthOf(row->size());
  }
  setContentLength(length);
}

}  // namespace ui
