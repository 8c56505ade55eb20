/*
 * Checks typing, pasting, caret movement and the end of editing in a text field. edit() adds a
 * field and taps it to give it the keyboard, after which text and keys go through the director as
 * they would from a real device.
 */
#include "ui/EditBox.h"

#include "engine/ColorLayer.h"
#include "ui/KitTest.h"

namespace ui {
namespace {

using platform::EditKey;
using testing::ElementsAre;

class EditBoxTest : public KitTest {
 protected:
  EditBox& edit(EditBoxOptions options) {
    options.callback = [this](const std::string& text) { diary.push_back(text); };
    auto& box = scene().add<EditBox>({.at = {200, 300}}, options);
    tap(box.worldBox().center());
    return box;
  }
  void type(std::string typed) { services.director.handle({.kind = Kind::Text, .text = std::move(typed)}); }
  void press(EditKey key) { services.director.handle({.kind = Kind::Key, .key = key}); }

  // Searches depth first for a ColorLayer, children before the node itself, and gives null if
  // there is none. It relies on the caret being the first one found.
  static const Node* caretOf(const Node& node) {
    for (const auto& child : node.children()) {
      if (const Node* caret = caretOf(*child)) return caret;
    }
    return dynamic_cast<const engine::ColorLayer*>(&node);
  }
};

TEST_F(EditBoxTest, EditsWholeCharactersAtTheCaret) {
  auto& box = edit({});
  // Backspace takes the whole emoji and Left steps over ข. After x is typed, the first Delete
  // removes ข, the second finds nothing after the caret, and Backspace after Home finds nothing
  // before it.
  type("aกข😀");
  press(EditKey::Backspace);
  press(EditKey::Left);
  type("x");
  press(EditKey::Delete);
  press(EditKey::Delete);
  press(EditKey::Home);
  press(EditKey::Backspace);
  EXPECT_EQ(box.getText(), "aกx");

  tap({box.worldBox().right() - 2, 300});
  type("!");
  tap({box.worldBox().left() + 2, 300});
  type("?");
  EXPECT_EQ(box.getText(), "?aกx!");
}

TEST_F(EditBoxTest, APasteIsCutToWhatTheFieldTakes) {
  const struct {
    InputMode mode;
    // The limit of 5 counts characters, not bytes. A \r\n becomes one space or one newline, and
    // the invalid byte is dropped. Digits are filtered before the cut: cutting "-1.5k 20" first
    // would leave 15, not 1520. A password shows one dot per character.
    std::string pasted, kept, shown;
  } cases[] = {{InputMode::Line, "กขคงจฉ", "กขคงจ", "กขคงจ"},
               {InputMode::Line, "a\r\nb\xff", "a b", "a b"},
               {InputMode::MultiLine, "a\r\nb", "a\nb", "a\nb"},
               {InputMode::Digits, "-1.5k 20", "1520", "1520"},
               {InputMode::Password, "กx", "กx", "••"}};
  for (const auto& [mode, pasted, kept, shown] : cases) {
    auto& box = edit({.mode = mode, .maxLength = 5});
    type(pasted);
    EXPECT_EQ(box.getText(), kept);
    EXPECT_EQ(box.shownText(), shown);
    box.removeFromParent();
  }
}

TEST_F(EditBoxTest, EditingEndsByEnterOrBeforeAButtonActs) {
  auto& box = edit({});
  addSceneButton({50, 50});
  type("one");
  press(EditKey::Enter);
  // Enter has ended the editing, so this text must go nowhere.
  type("lost");
  tap(box.worldBox().center());
  type("two");
  tap({50, 50});
  // The field reports its text before the button's own callback runs, so the button can rely on
  // it.
  EXPECT_THAT(diary, ElementsAre("one", "onetwo", "scene"));
}

TEST_F(EditBoxTest, TheCaretStaysInViewOfALongText) {
  for (const InputMode mode : {InputMode::Line, InputMode::MultiLine}) {
    auto& box = edit({.size = {200, 110}, .mode = mode});
    const auto caret = [&] { return caretOf(box)->worldBox().center(); };
    for (int word = 0; word < 20; ++word) type("word ");
    type("end");
    EXPECT_TRUE(box.contains(caret()));
    // The field is centred at y 300. Wrapped text carries the caret below the middle, while a
    // single line does not.
    EXPECT_EQ(caret().y < 300, mode == InputMode::MultiLine);
    // 20 words of 5 characters plus "end" make 103, so this many steps reach the start.
    for (int count = 0; count < 103; ++count) press(EditKey::Left);
    EXPECT_TRUE(box.contains(caret()));
    box.removeFromParent();
  }
}

}  // namespace
}  // namespace ui
