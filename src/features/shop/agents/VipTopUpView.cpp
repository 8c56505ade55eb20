/*
 * Shows the player's own id with a copy link, then asks the server for the agents and lays them
 * out as cards, three to a row. The id is there at once; the cards follow when the reply arrives.
 * Tapping a card opens the contact popup for its agent.
 */
#include "features/shop/agents/VipTopUpView.h"

#include <algorithm>

#include "app/net/WebApi.h"
#include "app/pay/MallUtil.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/shop/agents/Clipboard.h"
#include "features/shop/agents/ContactPopup.h"
#include "features/shop/agents/Link.h"
#include "ui/Palette.h"
#include "ui/UIListView.h"

namespace shop {
namespace {

using namespace ui;
using base::Json;
using engine::LabelStyle;

constexpr Size kPage{775, 494}, kList{706, 388}, kRow{706, 146};
constexpr Vec2 kOwnIdAt{40, 452}, kListAt{387.5, 218};
constexpr std::size_t kCardsInRow = 3;
constexpr float kFirstCardX = 113, kCardSpacing = 240, kAvatar = 57;
// Within a card.
constexpr Vec2 kAvatarAt{48, 88}, kNameAt{88, 88}, kContactAt{112, 28};

// Columns count from 0, so their centres lie at x 113, 353 and 593. The callback holds its own
// copy of the agent, because the parsed record is gone by the time of a tap.
void addCard(Node& row, std::size_t column, const Agent& agent) {
  auto& card = row.add<UIButton>(
      {.at = {kFirstCardX + kCardSpacing * static_cast<float>(column), row.center().y}, .name = "agent." + agent.uid},
      {.normal = Res::Mall_vip_top_up_item, .callback = [agent] { show<ContactPopup>(agent); }});
  card.add<app::Avatar>({.at = kAvatarAt}, kAvatar, app::Avatar::Ring::none).show(agent.icon, 0);
  card.add<Sprite>({.at = kAvatarAt}, Res::Mall_agent_header_small);
  card.add<Label>({.at = kNameAt, .anchor = anchors::kLeft}, agent.name,
                  LabelStyle{.size = 18, .bold = true, .maxWidth = 124});
  card.add<Label>({.at = kContactAt}, poker::text("MALL", "VIP_TOP_UP_CONTACT"),
                  LabelStyle{.size = 22, .bold = true, .maxWidth = 170, .shadow = engine::TextShadow{}});
}

}  // namespace

VipTopUpView::VipTopUpView() : Node(kPage), list_(add<UIListView>({.at = kListAt}, kList)) {
  addOwnId();
  app::MallUtil::getAgency().replied(*this, [this](const Json& reply) {
    // Without "info" the page keeps just the id line; an empty "info" brings up the notice
    // instead.
    if (reply.has("info")) updateList(reply["info"]);
  });
}

void VipTopUpView::addOwnId() {
  const std::string uid = base::toText(qv().player.getUid());
  const auto& line = add<Label>({.at = kOwnIdAt, .anchor = anchors::kLeft, .name = "agents.ownId"},
                                base::fill(poker::text("MALL", "VIP_TOP_UP_UID"), uid),
                                LabelStyle{.size = 26, .color = palette::kGold, .bold = true});
  // The link starts where the id text ends, so the label has to be built first.
  add<Link>({.at = {line.box().right(), line.y()}, .anchor = anchors::kLeft, .name = "agents.copy"},
            poker::text("MALL", "COPY"), [uid] { copyWithTip(uid); });
}

// This appends and clears nothing, so it expects a list that is still empty.
void VipTopUpView::updateList(const Json& agents) {
  if (agents.items().empty()) {
    add<Label>({.at = kListAt, .name = "agents.empty"}, poker::text("MALL", "NO_COIN_LABEL"),
               LabelStyle{.size = 28, .color = palette::kMuted});
  }
  // The limit counts agents, not rows of three.
  for (std::size_t i = 0; i < std::min(agents.items().size(), app::kMostRows); ++i) {
    // A new row is opened before its first card, as the card goes into the last row. Agent 4 has 4
    // % 3 = 1, so it joins the second row in the middle column.
    if (i % kCardsInRow == 0) list_.addRow(kRow);
    addCard(*list_.getItems().back(), i % kCardsInRow, Agent::from(agents[i]));
  }
}

}  // namespace shop
