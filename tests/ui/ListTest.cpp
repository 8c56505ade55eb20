/*
 * Checks three lists: one holding all its rows, one building rows as they come into view, and one
 * asking for pages. The view is 300 high and rows are usually 60, so five fit, and the expected
 * offsets follow from that. Gestures use pull() for a throw and drag() for a move that ends at
 * rest.
 */
#include <set>

#include "ui/KitTest.h"
#include "ui/ListView.h"
#include "ui/PagedList.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kAt{400, 400};
constexpr Size kView{200, 300}, kRow{200, 60};

class ListTest : public KitTest {
 protected:
  UIListView& addButtons(int count, Direction direction = Direction::Vertical) {
    auto& list = scene().add<UIListView>({.at = kAt}, kView, direction);
    for (int index = 0; index < count; ++index) {
      const std::string name = "row" + std::to_string(index);
      // The button fills its row, and its name is also the word it writes, so the diary tells
      // which row was clicked.
      list.addRow(kRow).add<UIButton>({.at = kRow.center(), .name = name}, {.size = kRow, .callback = note(name)});
    }
    return list;
  }

  ListView& addLazy(std::size_t count) {
    auto& list = scene().add<ListView>({.at = kAt}, kView);
    // The tag records the index each row was built for, which loaded() reads back.
    list.addNodes(kRow, [](Node& row, std::size_t index) { row.setTag(static_cast<int>(index)); });
    list.setLengthAndJump(count);
    return list;
  }

  // A set sorts the tags, so the order of the children does not matter.
  static std::set<int> loaded(ListView& list) {
    std::set<int> rows;
    for (const auto& row : list.content().children()) rows.insert(row->tag());
    return rows;
  }
};

TEST_F(ListTest, ATapClicksARowAndADragDoesNot) {
  auto& list = addButtons(20);
  // Moving by 5 still counts as a tap and scrolls nothing, as the final offset of exactly 40
  // shows.
  drag(placeOf("row1"), {0, 5});
  drag(placeOf("row2"), {0, 40});
  EXPECT_THAT(diary, ElementsAre("row1"));
  EXPECT_FLOAT_EQ(list.scrollOffset(), 40);
}

TEST_F(ListTest, RowsOutsideTheViewTakeNoTouches) {
  auto& list = addButtons(20);
  // The middle of row 6 lies 390 below the top of a view 300 high.
  tap("row6");
  EXPECT_THAT(diary, IsEmpty());
  list.reveal(node("row6"));
  tap("row6");
  EXPECT_THAT(diary, ElementsAre("row6"));
}

TEST_F(ListTest, AThrownListCoastsAndAFingerStopsItWithoutClicking) {
  auto& list = addButtons(100);
  // Lifting without a rest throws the list. It was pulled 120 and coasts past 250 within 0.2s.
  finger(Kind::Release, pull(kAt, {0, 120}));
  advance(0.2s);
  const float caughtAt = list.scrollOffset();
  EXPECT_GT(caughtAt, 250);

  // This tap lands on a row, but it is spent on stopping the list.
  tap(kAt);
  advance(1s);
  EXPECT_EQ(list.scrollOffset(), caughtAt);
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(ListTest, BouncesBackFromEitherEndAndReportsTheEndOnce) {
  auto& list = addButtons(8);
  list.addScrollViewEventListener(note("end"));
  drag(kAt, {0, -100});
  EXPECT_LT(list.scrollOffset(), 0);
  advance(1s);
  EXPECT_EQ(list.scrollOffset(), 0);
  EXPECT_THAT(diary, IsEmpty());

  finger(Kind::Release, pull(kAt, {0, 140}));
  advance(2s);
  // Eight rows are 480 high, so the furthest offset is 480 - 300 = 180. Reaching it reports "end"
  // once, while bouncing at the top reports nothing.
  EXPECT_EQ(list.scrollOffset(), 180);
  EXPECT_THAT(diary, ElementsAre("end"));
}

TEST_F(ListTest, AHorizontalListFollowsOnlyItsOwnAxisAndTheWheel) {
  auto& list = addButtons(5, Direction::Horizontal);
  drag(kAt, {0, 80});
  EXPECT_EQ(list.scrollOffset(), 0);
  drag(kAt, {-80, 0});
  EXPECT_FLOAT_EQ(placeOf("row0").x, kAt.x - 80);
  // The wheel asks for far more than is left, so the list stops with its last row in view.
  wheel(kAt, -100);
  EXPECT_FLOAT_EQ(placeOf("row4").x, kAt.x);
}

TEST_F(ListTest, ARowMayRemoveItself) {
  auto& list = addButtons(3);
  const Vec2 second = placeOf("row1");
  list.getItems()[1]->removeFromParent();
  step();
  EXPECT_EQ(list.getItems().size(), 2u);
  // Removing a row drops it from the items, and refreshView() then moves the later rows up into
  // the gap.
  list.refreshView();
  EXPECT_EQ(placeOf("row2"), second);
}

TEST_F(ListTest, AHorizontalJumpBringsTheRowToTheRightEdge) {
  auto& list = scene().add<ListView>({.at = kAt}, kView, Direction::Horizontal);
  list.addNodes(Size{60, 300}, [](Node& row, std::size_t index) { row.setTag(static_cast<int>(index)); });
  list.setLengthAndJump(20, 9);
  // Row 9 ends at 10 x 60 = 600, so the offset is 600 - 200 = 400. Row 1 ends at 120, which would
  // give -80, and is held at 0.
  EXPECT_FLOAT_EQ(list.content().childByTag(9)->worldBox().right(), list.worldBox().right());
  list.jumpTo(1);
  EXPECT_EQ(list.scrollOffset(), 0);
}

TEST_F(ListTest, ALazyListHoldsOnlyTheRowsInView) {
  auto& list = addLazy(100);
  // Row 5 starts exactly at 300 and is loaded too, because touching the edge is enough. At offset
  // 120 the view runs from 120 to 420, which touches rows 1 to 7.
  EXPECT_THAT(loaded(list), ElementsAre(0, 1, 2, 3, 4, 5));
  const base::Owner firstRow = *list.content().childByTag(0);

  list.jumpToOffset(120);
  EXPECT_THAT(loaded(list), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // The row that left the view was destroyed, not just hidden, so pointers to rows must not be
  // kept.
  EXPECT_FALSE(firstRow.alive());

  list.setLengthAndJump(50, 49);
  EXPECT_THAT(loaded(list), ElementsAre(44, 45, 46, 47, 48, 49));
  // With 50 rows the last valid index is 49.
  EXPECT_THROW(list.jumpTo(50), std::out_of_range);
  list.setLengthAndJump(0);
  EXPECT_THAT(loaded(list), IsEmpty());
}

TEST_F(ListTest, RowsKeepStepWithInsertedAndDeletedData) {
  std::string data = "abcdefgh";
  auto& list = scene().add<ListView>({.at = kAt}, kView);
  list.addNodes(kRow, [&](Node& row, std::size_t index) { row.setName(data.substr(index, 1)); });
  list.setLengthAndJump(data.size());
  const Vec2 second = placeOf("b");

  // The data must change before the list is told, because the builder reads it by index whenever a
  // row is loaded.
  data.erase(1, 1);
  list.deleteRow(1);
  EXPECT_EQ(placeOf("c"), second);
  // Rows 0 to 5 are loaded. Deleting b moves g from index 6 to 5 and so into view, and inserting z
  // pushes it out again.
  EXPECT_NE(list.find("g"), nullptr);

  data.insert(0, "z");
  list.insertRow(0);
  EXPECT_EQ(placeOf("a"), second);
  EXPECT_EQ(list.find("g"), nullptr);
}

TEST_F(ListTest, APagedListAsksForOnePageAtATimeAndRetriesAFailedOne) {
  std::vector<int> asked;
  base::Owner request;
  auto& list = scene().add<PagedList>(
      {.at = kAt},
      {.size = kView, .lastPage = 2, .emptyText = "Nothing", .requestPage = [&](int page, const base::Owner& owner) {
         asked.push_back(page);
         request = owner;
       }});
  list.loadOnce();
  // Page 1 is still on its way, so neither this nor a second loadOnce() may ask again.
  wheel(kAt, -1);
  list.addRow(kRow);
  list.pageArrived(2);
  list.loadOnce();
  EXPECT_THAT(asked, ElementsAre(1));

  drag(kAt, {0, 50});
  list.pageFailed();
  // After a failure the same page is asked for again, which is why 2 appears twice.
  wheel(kAt, -1);
  list.pageArrived(3);
  wheel(kAt, -1);
  EXPECT_THAT(asked, ElementsAre(1, 2, 2));

  // Copied because the request callback overwrites the variable. Reloading ends the old owner, so
  // a late answer can be recognised as stale.
  const base::Owner stale = request;
  list.reload();
  list.pageArrived(0);
  EXPECT_FALSE(stale.alive());
  EXPECT_TRUE(node("list.empty").isShown());
}

}  // namespace
}  // namespace ui
