#pragma once

#include <string>
#include <string_view>

namespace ui {

// The text of an input field and the caret in it. The caret is a byte position that never splits a character.
class TypedText {
 public:
  enum class Accepts { line, lines, digits };

  TypedText(Accepts accepts, std::size_t maxLength) : accepts_(accepts), maxLength_(maxLength) {}

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }

  void assign(std::string_view text);
  // Takes what the field accepts and has room for.
  void insert(std::string_view typed);
  void eraseBefore();
  void eraseAfter();
  void moveTo(std::size_t position);
  std::size_t previous(std::size_t position) const;
  std::size_t next(std::size_t position) const;

 private:
  Accepts accepts_;
  std::size_t maxLength_;
  std::string text_;
  std::size_t caret_ = 0;
};

}  // namespace ui
