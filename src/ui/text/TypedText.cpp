#include "ui/text/TypedText.h"

#include <algorithm>

#include "base/Utf8.h"

namespace ui {
namespace {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string accepted(std::string_view typed, TypedText::Accepts accepts) {
  std::string text = base::utf8::sanitized(typed);
  if (accepts == TypedText::Accepts::digits) {
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return text;
  }
  std::ranges::replace(text, '\t', ' ');
  if (accepts == TypedText::Accepts::line) std::ranges::replace(text, '\n', ' ');
  std::erase_if(text, [](unsigned char c) { return (c < ' ' && c != '\n') || c == 0x7F; });
  return text;
}

}  // namespace

void TypedText::assign(std::string_view text) {
  const std::string copy(text);  // it may be our own
  text_.clear();
  caret_ = 0;
  insert(copy);
}

void TypedText::insert(std::string_view typed) {
  const std::string clean = accepted(typed, accepts_);
  const auto taken = base::utf8::firstCharacters(clean, maxLength_ - base::utf8::length(text_));
  text_.insert(caret_, taken);
  caret_ += taken.size();
}

void TypedText::eraseBefore() {
  const auto start = previous(caret_);
  text_.erase(start, caret_ - start);
  caret_ = start;
}

void TypedText::eraseAfter() { text_.erase(caret_, next(caret_) - caret_); }

void TypedText::moveTo(std::size_t position) { caret_ = std::min(position, text_.size()); }

std::size_t TypedText::previous(std::size_t position) const {
  while (position > 0 && continuesCharacter(text_[--position])) {
  }
  return position;
}

std::size_t TypedText::next(std::size_t position) const {
  while (position < text_.size() && continuesCharacter(text_[++position])) {
  }
  return position;
}

}  // namespace ui
