#pragma once

#include <set>
#include <string>

#include "app/Routes.h"
#include "base/Json.h"
#include "engine/Label.h"
#include "features/tree/TreeKind.h"
#include "ui/Panel.h"

namespace ui {
class InputField;
}

namespace tree {

class MoneyTreePopup;

// The own invite code of the money tree, to copy and share, and the code of the friend who invited the player, bound
// once.
class MoneyTreeInvitePopup : public ui::Panel {
 public:
  MoneyTreeInvitePopup(app::Currency currency, MoneyTreePopup* treeView);

 private:
  void onShowed() override;
  void requestInviteInfo();
  void bind();
  void setBindedUi(const base::Json& person);
  void nextGuideStep();

  const TreeKind& kind_;
  ui::Ref<MoneyTreePopup> treeView_;
  std::string myInviteCode_;
  std::set<std::string> pending_;
  ui::Ref<ui::Label> code_, status_;
  ui::Ref<ui::InputField> input_;
  ui::Ref<ui::Node> bindButton_, bindedUser_, guide_;
};

}  // namespace tree
