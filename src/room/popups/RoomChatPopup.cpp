/*
 * Offers ready phrases and a text field on one page and the chat history on another, in a corner
 * popup. lookOf picks the measures and pictures for the skin, and the building methods read them
 * from there. The constructor makes both pages, fills them through addList and has addTabs switch
 * between them. A tapped phrase goes straight to send, typed text by way of sendTyped; send passes
 * it to the server and closes the popup.
 */
#include "room/popups/RoomChatPopup.h"

#include <array>

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "base/Utf8.h"
#include "engine/Label.h"
#include "protocol/messages/Room.h"
#include "room/popups/Divider.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"
#include "ui/Palette.h"
#include "ui/TabBar.h"
#include "ui/UIButton.h"

namespace room {
namespace {

struct TabIcon {
  std::string_view selected, unselected;
};

struct Look {
  std::string_view name, background;
  Size size;
  Vec2 at;
  std::string_view tabBackground, tabSelection;
  std::array<TabIcon, 2> icons;
  float tabsY, listTop;
  Size phraseList, historyList;
  engine::LabelStyle text;
  std::string_view field, sendButton;
  Size fieldSize;
  Vec2 fieldAt, sendAt;
  std::size_t maxLength;
};

constexpr Look kCommon{
    .name = "RoomChatPopup_2",
    .background = Res::Common_bubble_2,
    .size = {448, 570},
    .at = {240, 293},
    .tabBackground = Res::Common_tab_bg_2,
    .tabSelection = Res::Common_tab_btn_2,
    .icons = {{{Res::Common_tab_msg_d_2, Res::Common_tab_msg_n_2},
               {Res::Common_tab_history_d_2, Res::Common_tab_history_n_2}}},
    .tabsY = 234,
    .listTop = 196,
    .phraseList = {396, 366},
    .historyList = {396, 460},
    .text = {.size = 24, .color = ui::palette::kBody, .wrapWidth = 396},
    .field = Res::Common_chat_input_bg,
    .sendButton = Res::Common_btn_green_2,
    .fieldSize = {244, 64},
    .fieldAt = {-76, -224},
    .sendAt = {130, -225},
    .maxLength = 224,
};

constexpr Look kDummy{
    .name = "RoomChatPopup",
    .background = Res::dummy_pop_bg,
    .size = {475, 550},
    .at = {231.5, 267},
    .tabBackground = Res::newchat_title2,
    .tabSelection = Res::newchat_title1,
    .icons = {{{Res::newchat_msg1, Res::newchat_msg2}, {Res::newchat_history1, Res::newchat_history2}}},
    .tabsY = 222,
    .listTop = 186,
    .phraseList = {450, 366},
    .historyList = {450, 430},
    .text = {.size = 26, .color = Color::hex(0xffe3a1), .wrapWidth = 420},
    .field = Res::newchat_edit,
    .sendButton = Res::newchat_send,
    .fieldSize = {282, 62},
    .fieldAt = {-70, -220},
    .sendAt = {146, -221},
    .maxLength = 100,
};

constexpr Size kTabSize{198, 58}, kSendSize{140, 66};
constexpr float kRowPadding = 35, kFieldPadding = 14;

// Returns a constant with static lifetime, so lambdas may keep the reference.
const Look& lookOf(RoomSkin skin) { return skin == RoomSkin::dummy ? kDummy : kCommon; }

// A peer may send more than the input takes.
std::string shownPart(std::string_view line, const Look& look) { return base::utf8::oneLine(line, look.maxLength); }

}  // namespace

// Keeps the order of the language data, which becomes the order on the page.
std::vector<std::string> chatPhrases(std::string_view section) {
  std::vector<std::string> phrases;
  for (const base::Json& phrase : qv().lang.getData(section).items()) {
    phrases.push_back(phrase["messageContent"].asString());
  }
  return phrases;
}

// addInput reads skin_ and adds its nodes to phrasePage_, so both must be initialised before
// input_.
RoomChatPopup::RoomChatPopup(RoomSkin skin, std::vector<std::string> phrases)
    : CornerPopup(lookOf(skin).name, lookOf(skin).size, lookOf(skin).background, lookOf(skin).at),
      skin_(skin),
      phrasePage_(add()),
      historyPage_(add()),
      input_(addInput()) {
  addList(phrasePage_, Lines::phrases, std::move(phrases));
  // Taken once at opening; lines that arrive later are not added to this page.
  addList(historyPage_, Lines::history, qv().player.getChatHistory());
  addTabs();
}

void RoomChatPopup::addTabs() {
  const Look& look = lookOf(skin_);
  // With z 1 the icons lie above the tab bar, which is added after them.
  const std::array<Sprite*, 2> icons{&add<Sprite>({.at = {-kTabSize.width / 2, look.tabsY}, .z = 1}),
                                     &add<Sprite>({.at = {kTabSize.width / 2, look.tabsY}, .z = 1})};
  // Copies the icon pointers, as the array ends with this function while the sprites stay with the
  // popup.
  const auto showTab = [this, icons, &look](std::size_t selected) {
    for (std::size_t tab = 0; tab < icons.size(); ++tab) {
      icons[tab]->setPicture(tab == selected ? look.icons[tab].selected : look.icons[tab].unselected);
    }
    phrasePage_.setVisible(selected == 0);
    historyPage_.setVisible(selected != 0);
  };
  add<ui::TabBar>({.at = {0, look.tabsY}}, {.tabs = {{"chat.phrasesTab"}, {"chat.historyTab"}},
                                            .tabSize = kTabSize,
                                            .background = look.tabBackground,
                                            .selection = look.tabSelection,
                                            .callback = showTab})
      .select(0);
}

void RoomChatPopup::addList(Node& page, Lines kind, std::vector<std::string> lines) {
  const Look& look = lookOf(skin_);
  const bool tappable = kind == Lines::phrases;
  // Both callbacks hold their own copy of the lines, because the list may still ask for rows after
  // addList has returned and its argument is gone.
  const auto measure = [lines, &look](std::size_t index) {
    // Measures the same shortened text in the same style that fill draws, so a phrase that wraps
    // gets a higher row.
    return Size{look.text.wrapWidth, Label(shownPart(lines[index], look), look.text).height() + kRowPadding};
  };
  const auto fill = [this, lines, tappable, &look](Node& row, std::size_t index) {
    row.add<Label>({.at = row.center(), .name = "chat.line"}, shownPart(lines[index], look), look.text);
    // The common look has a divider under every row, the Dummy look none under the last.
    if (skin_ == RoomSkin::common || index + 1 < lines.size()) addDivider(row, skin_);
    if (!tappable) return;
    // Sends the whole phrase even where the row shows a shortened one. The numbers in the names
    // start at 1.
    row.add<ui::UIButton>({.at = row.center(), .name = base::fill("chat.phrase.%s", index + 1)},
                          {.size = row.size(), .callback = [this, text = lines[index]] { send(text); }});
  };
  auto& list = page.add<ui::ListView>(
      {.at = {0, look.listTop}, .anchor = anchors::kTop, .name = tappable ? "chat.phrases" : "chat.history"},
      tappable ? look.phraseList : look.historyList);
  list.addNodes(measure, fill);
  list.setLengthAndJump(lines.size());
}

ui::EditBox& RoomChatPopup::addInput() {
  const Look& look = lookOf(skin_);
  // The Dummy room's button has its word in the picture.
  const std::string caption = skin_ == RoomSkin::common ? poker::text("GAPLE", "SEND") : "";
  phrasePage_.add<ui::UIButton>(
      {.at = look.sendAt, .name = "chat.send"},
      {.normal = look.sendButton, .size = kSendSize, .text = caption, .textSize = 26, .callback = [this] {
         sendTyped();
       }});
  phrasePage_.add<NineSlice>({.at = look.fieldAt}, look.field, look.fieldSize);
  // The padding comes off both ends: in the common look 244 - 28 = 216 remain, and the input is
  // placed at -76 - 108 = -184.
  const float width = look.fieldSize.width - 2 * kFieldPadding;
  return phrasePage_.add<ui::EditBox>(
      {.at = look.fieldAt - Vec2{width / 2, 0}, .name = "chat.input"},
      {.fontSize = look.text.size, .size = {width, look.fieldSize.height}, .maxLength = look.maxLength});
}

void RoomChatPopup::sendTyped() {
  // Returns without closing, so that the player can go on typing.
  if (input_.getText().empty()) return qv().tips.showTopTip(poker::text("CHAT", "INPUT_EMPTAY"));
  send(input_.getText());
}

void RoomChatPopup::send(const std::string& text) {
  // An empty phrase is not sent, but the popup still closes.
  if (!text.empty()) qv().socket.send(protocol::SendChat{qv().player.getUid(), text});
  hide();
}

}  // namespace room
