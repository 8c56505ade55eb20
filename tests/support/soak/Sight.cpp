/*
 * Reads what the app shows from its nodes, its popup list and its current place, and changes
 * nothing. A popup counts before the place beneath it, and the search for targets hands names down
 * the tree.
 */
#include "support/soak/Sight.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "app/MyApp.h"
#include "app/Services.h"
#include "ui/Panel.h"

namespace soak {
namespace {

void collect(engine::Node& node, const std::string& nameAbove, std::vector<Target>& found) {
  // An unnamed node goes by the nearest name above it, so several targets may share a key.
  const std::string& name = node.name().empty() ? nameAbove : node.name();
  if (node.takesTouches() && node.width() > 0) found.push_back({&node, name});
  // A hidden child takes its whole subtree with it.
  for (const auto& child : node.children()) {
    if (child->isVisible()) collect(*child, name, found);
  }
}

}  // namespace

std::string classOf(const engine::Node& node) {
  // The demangler allocates this buffer with malloc, so it is copied and then freed.
  char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
  std::string name = demangled;
  std::free(demangled);
  constexpr std::string_view kUnnamed = "(anonymous namespace)::";
  if (const auto at = name.find(kUnnamed); at != name.npos) name.erase(at, kUnnamed.size());
  return name;
}

engine::Node* topPopup() {
  const auto popups = qv().popups.getPopups();
  return popups.empty() ? nullptr : popups.back();
}

std::string currentScreen() {
  const engine::Node* popup = topPopup();
  return popup ? classOf(*popup) : qv().app.name;
}

std::string gistOf(const engine::Node& node) {
  std::string gist = node.shownText();
  for (const auto& child : node.children()) {
    if (std::string words = gistOf(*child); words.size() > gist.size()) gist = std::move(words);
  }
  return gist;
}

std::vector<Target> targetsIn(engine::Node& root) {
  std::vector<Target> found;
  collect(root, root.name(), found);
  return found;
}

}  // namespace soak
