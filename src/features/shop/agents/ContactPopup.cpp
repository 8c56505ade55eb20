/*
 * Builds an agent's card once, in the constructor, from the record passed in. The agent's picture,
 * id and name go on the left, the chat rows on the right, and a feedback link above those rows.
 * The language decides which channels appear. The popup keeps no reference to the agent: whatever
 * a button needs later is copied into its callback.
 */
#include "features/shop/agents/ContactPopup.h"

#include "app/Routes.h"
#include "app/Settings.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "features/shop/agents/Clipboard.h"
#include "features/shop/agents/Link.h"
#include "ui/Palette.h"

namespace shop {
namespace {

using namespace ui;
using engine::LabelStyle;

constexpr std::string_view kBackground = "image/mall/contact_bg.png", kTitle = "platform/image/mall/contact_title.png",
                           kLineIcon = "image/mall/contact_line.png";

constexpr float kAvatar = 129;
constexpr Vec2 kAvatarAt{-212, 0}, kIdAt{-212, -100}, kNameAt{-108, 64}, kFeedbackAt{232, 64};
// With two rows the centres lie 90 apart, which leaves 12 between plates 78 high. A lone row has a
// height of its own.
constexpr float kFirstRowY = -24, kSecondRowY = -114, kSingleRowY = -44;
constexpr Size kRow{416, 78};
// A plate 416 wide centred on x 90 spans -118 to 298, so the icon and the button fall inside it.
// The value starts at -44 and may run to 148, short of the button's centre at 224.
constexpr float kRowX = 90, kIconX = -80, kTextX = -44, kCopyX = 224, kValueRoom = 192;

}  // namespace

ContactPopup::ContactPopup(const Agent& agent) : Dialog(kSmallFrame.on(kBackground), kTitle, {.name = "ContactPopup"}) {
  addIdentity(agent);
  // In Thai the `wa` field is shown as the LINE id, in a single row, and `bbm` is not shown.
  if (qv().settings.LANG == app::LANG_TH) {
    addContact(kSingleRowY, kLineIcon, "LINE", agent.wa);
  } else {
    addContact(kFirstRowY, Res::Mall_vip_top_up_wa, "WA", agent.wa);
    addContact(kSecondRowY, Res::Mall_vip_top_up_bbm, "BBM", agent.bbm);
  }
  add<Link>({.at = kFeedbackAt, .name = "contact.feedback"}, poker::text("MALL", "VIP_TOP_UP_FEEDBACK"),
            [] { qv().routes.openFeedback(); });
}

void ContactPopup::addIdentity(const Agent& agent) {
  add<app::Avatar>({.at = kAvatarAt}, kAvatar, app::Avatar::Ring::none).show(agent.icon, 0);
  add<Sprite>({.at = kAvatarAt}, Res::Mall_agent_header_big);
  add<Sprite>({.at = kIdAt}, Res::Mall_agent_id_bg);
  add<Label>({.at = kIdAt, .name = "contact.id"}, "ID:" + agent.uid,
             LabelStyle{.size = 22, .color = palette::kBody, .maxWidth = 136});
  add<Label>({.at = kNameAt, .anchor = anchors::kLeft, .name = "contact.name"}, agent.name,
             LabelStyle{.size = 30, .color = palette::kGold, .bold = true, .maxWidth = 270});
}

// The channel gives both the visible heading and the node names: "WA" yields "contact.wa" for the
// value and "contact.wa.copy" for its button.
void ContactPopup::addContact(float y, Picture icon, std::string_view channel, const std::string& value) {
  const std::string name = "contact." + base::toLower(channel);
  add<NineSlice>({.at = {kRowX, y}}, Res::Common_pop_content, kRow);
  add<Sprite>({.at = {kIconX, y}}, std::move(icon));
  add<Label>({.at = {kTextX, y + 16}, .anchor = anchors::kLeft}, std::string(channel),
             LabelStyle{.size = 18, .color = palette::kMuted, .bold = true});
  add<Label>({.at = {kTextX, y - 12}, .anchor = anchors::kLeft, .name = name}, value,
             LabelStyle{.maxWidth = kValueRoom});
  // The callback owns a copy of the value, since the reference need not outlive this call.
  add<UIButton>({.at = {kCopyX, y - 1}, .name = name + ".copy"}, {.normal = Res::Common_btn_yellow_small_2,
                                                                  .text = poker::text("MALL", "COPY"),
                                                                  .offset = {0, 2},
                                                                  .callback = [value] { copyWithTip(value); }});
}

}  // namespace shop
