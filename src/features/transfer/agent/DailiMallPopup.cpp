/*
 * Shows the agent desk as a two-tab dialog, ProxyMessageView on the first page and ProxyLabaView
 * on the second, and refreshes both from the server once shown.
 */
#include "features/transfer/agent/DailiMallPopup.h"

#include "core/Services.h"
#include "engine/Sprite.h"
#include "features/transfer/agent/ProxyLabaView.h"
#include "features/transfer/agent/ProxyMessageView.h"

namespace transfer {
namespace {

constexpr std::string_view kTitle = "image/mall/agent_desk_title.png";
// These indices follow the order of the tab list given to TabbedDialog below; reorder both
// together.
constexpr std::size_t kCardTab = 0, kLoudspeakerTab = 1;

}  // namespace

DailiMallPopup::DailiMallPopup()
    : TabbedDialog(kTitle,
                   {{"agent.cardTab", poker::text("MALL", "PROXY_MESSAGE")},
                    {"agent.speakerTab", poker::text("MALL", "PROXY_LABA")}},
                   {.name = "DailiMallPopup"}),
      card_(page(kCardTab).add<ProxyMessageView>()),
      loudspeaker_(page(kLoudspeakerTab).add<ProxyLabaView>()) {
  placeTitleByStyle("MsgPop");
  tabs().select(kCardTab);
}

void DailiMallPopup::onShowed() {
  tabs().select(kCardTab);
  // Both pages are fetched whichever tab is open, so switching tabs sends no request.
  loudspeaker_.requestLabaNums();
  card_.requestMyselAgency();
}

}  // namespace transfer
