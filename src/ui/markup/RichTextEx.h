#pragma once

#include <functional>

#include "ui/Types.h"

namespace ui {

struct MarkupElement;

// Text runs, pictures and line breaks from a small markup, anchored at its centre:
//   <t c="#fa0" s="28" id="terms">Terms</t><br><i s="#coin.png" w="40"/>
class RichTextEx : public Node {
 public:
  // A tapped element that has an id reports it, with its text or its picture's name.
  using Callback = std::function<void(const std::string& id, const std::string& content)>;

  explicit RichTextEx(std::string_view text, Callback callback = {});

 private:
  Node& addText(const MarkupElement& element);
  Node& addImage(const MarkupElement& element);
  void makeTappable(Node& node, const MarkupElement& element, std::string content);

  Callback callback_;
};

}  // namespace ui
