#pragma once

#include <array>
#include <string>

#include "ui/Bubble.h"

namespace ui {

class PagedList;

// A bubble that lists numbered records under a heading row. It asks for its first page once it has come up.
class RecordBubble : public Bubble {
 public:
  static constexpr Size kSize{708, 370};

  // The columns after the running number.
  using Cells = std::array<std::string, 3>;

  struct Layout {
    std::string_view name;
    Vec2 offset;  // from the screen's centre
    float arrowX = 0;
    Cells headings;
    std::string emptyText;
    int lastPage = 1;
  };

  explicit RecordBubble(const Layout& layout);

 protected:
  virtual void requestPage(int page, const base::Owner& owner) = 0;
  void addRecord(const Cells& cells);
  PagedList& list() { return list_; }

 private:
  void onShowed() override;

  PagedList& list_;
};

}  // namespace ui
