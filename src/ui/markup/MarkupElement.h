#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// One top-level element of an HTML-like text.
struct MarkupElement {
  std::string tag;  // in lower case
  std::map<std::string, std::string> attributes;
  std::string text;

  std::string attribute(const std::string& name, std::string_view fallback = {}) const;
};

// The text between the elements is dropped. An `i` is a picture and has no content, closed or not.
std::vector<MarkupElement> parseMarkup(std::string_view markup);

}  // namespace ui
