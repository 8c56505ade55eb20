#pragma once

#include <memory>

#include "ui/Types.h"

namespace ui {

// A node that lies over whichever scene is running. Until there is one, it waits off screen.
class Overlay {
 public:
  Overlay(std::string_view name, int z);

  Node& node();
  // False once the app has shut down.
  bool exists() const { return bool(node_); }

 private:
  void attach();

  std::unique_ptr<Node> waiting_;
  Ref<Node> node_;
  base::Lifetime wait_;
};

}  // namespace ui
