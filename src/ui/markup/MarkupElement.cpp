#include "ui/markup/MarkupElement.h"

#include <gumbo.h>

#include <memory>
#include <regex>
#include <span>

#include "base/Text.h"

namespace ui {
namespace {

// Deeper elements give no text, so that no input can exhaust the stack.
constexpr int kMaxDepth = 32;

template <typename T>
std::span<T* const> itemsOf(const GumboVector& vector) {
  return {reinterpret_cast<T* const*>(vector.data), vector.length};
}

std::span<GumboNode* const> childrenOf(const GumboNode& node) { return itemsOf<GumboNode>(node.v.element.children); }

std::string innerText(const GumboNode& node, int depth = 0) {
  if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) return node.v.text.text;
  std::string text;
  if (node.type != GUMBO_NODE_ELEMENT || depth > kMaxDepth) return text;
  for (const auto* child : childrenOf(node)) text += innerText(*child, depth + 1);
  return text;
}

std::string tagOf(const GumboElement& element) {
  if (element.tag == GUMBO_TAG_IMG) return "i";
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  GumboStringPiece name = element.original_tag;
  gumbo_tag_from_original_text(&name);
  return base::toLower({name.data, name.length});
}

MarkupElement read(const GumboNode& node) {
  MarkupElement element{.tag = tagOf(node.v.element), .text = innerText(node)};
  for (const auto* attribute : itemsOf<GumboAttribute>(node.v.element.attributes)) {
    element.attributes.emplace(attribute->name, attribute->value);
  }
  return element;
}

}  // namespace

std::string MarkupElement::attribute(const std::string& name, std::string_view fallback) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

std::vector<MarkupElement> parseMarkup(std::string_view markup) {
  // To HTML an <i .../> opens italics that take in all that follows, so pictures are read as <img>.
  static const std::regex kPictureTag(R"(<[iI](?=[\s/>]))");
  const std::string html = "<body>" + std::regex_replace(std::string(markup), kPictureTag, "<img");
  const auto destroy = [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); };
  const std::unique_ptr<GumboOutput, decltype(destroy)> document(
      gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()), destroy);

  std::vector<MarkupElement> elements;
  for (const auto* section : childrenOf(*document->root)) {
    if (section->type != GUMBO_NODE_ELEMENT) continue;
    for (const auto* node : childrenOf(*section)) {
      if (node->type == GUMBO_NODE_ELEMENT) elements.push_back(read(*node));
    }
  }
  return elements;
}

}  // namespace ui
