#pragma once

#include <functional>
#include <vector>

#include "ui/Palette.h"
#include "ui/Types.h"
#include "ui/text/TypedText.h"

namespace ui {

enum class InputMode { Line, Digits, Password, MultiLine };

struct EditBoxOptions {
  float fontSize = 24;
  Size size{190, 63};  // a single line is fontSize + 16 high, whatever this says
  InputMode mode = InputMode::Line;
  Color fontColor;
  Color holderColor = palette::kMuted;
  std::string placeHolder;
  std::size_t maxLength = 190;  // in characters
  Picture image;                // drawn under the field
  Vec2 imageOffset;             // of its centre, from the field's left end
  // When editing ends: by Enter on a single line, by a touch elsewhere or by the back key.
  std::function<void(const std::string& text)> callback;
  // While editing, after each key that was typed.
  std::function<void(const std::string& text)> onTyped;
};

// A text input, anchored at the middle of its left end. A tap starts the editing.
class EditBox : public Node {
 public:
  using Options = EditBoxOptions;

  explicit EditBox(const Options& options);

  const std::string& getText() const { return typed_.text(); }
  EditBox& setText(std::string_view text);
  // As a tap does, with the caret where it last stood.
  void beginEditing();
  bool isEditing() const;
  std::string shownText() const override { return shown(0, getText().size()); }

 private:
  // Byte positions in the text.
  struct Line {
    std::size_t start, end;
  };

  void onTyped(const platform::InputEvent& event) override;
  void type(const platform::InputEvent& event);
  void onFocusLost() override;
  bool touched(const Touch& touch);
  bool multiLine() const { return options_.mode == InputMode::MultiLine; }
  std::string shown(std::size_t start, std::size_t end) const;
  float widthOf(std::size_t start, std::size_t end) const;
  Line lineFrom(std::size_t start) const;
  std::size_t caretRow() const;
  std::size_t positionAt(Vec2 world) const;
  void redraw();
  void placeCaret();

  Options options_;
  TypedText typed_;
  std::vector<Line> lines_;
  Node& sheet_;  // moves inside the field to keep the caret in view
  Node& labels_;
  Label& placeHolder_;
  Node& caret_;
};

}  // namespace ui
