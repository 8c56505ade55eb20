/*
 * Lets the agent type a message, broadcasts it and shows how many loudspeakers remain. The owner
 * calls requestLabaNums to fill the badge, and a successful send calls it again, so the number
 * comes from the server and is not counted down here.
 */
#include "features/transfer/agent/ProxyLabaView.h"

#include <algorithm>

#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/speaker/LoudspeakerProp.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/transfer/agent/DeskLayout.h"
#include "ui/InputField.h"
#include "ui/Res.h"

namespace transfer {
namespace {

using base::Json;

constexpr std::int64_t kHighestCount = 99;

constexpr std::string_view kPicture = "image/mall/agent_loudspeaker.png";
constexpr ui::Vec2 kPictureAt{0, 36}, kBadgeAt{72, 88}, kEntryAt{0, -112};
constexpr ui::Size kEntrySize{720, 64};

}  // namespace

ProxyLabaView::ProxyLabaView()
    : entry_(add<ui::InputField>(
          {.at = kEntryAt, .name = "agent.message"},
          {.size = kEntrySize, .placeHolder = poker::text("SPEAKER", "EDITTIPS"), .maxLength = desk::kLongestEntry})),
      count_(add<ui::Label>({.at = kBadgeAt, .z = 1, .name = "agent.count"}, "",
                            engine::LabelStyle{.size = 24, .bold = true, .maxWidth = 36})) {
  desk::furnish(*this, "agent.send", poker::text("GAPLE", "SEND"), [this] { sendLaba(); });
  add<ui::Sprite>({.at = kPictureAt}, kPicture);
  add<ui::Sprite>({.at = kBadgeAt}, Res::Mall_proxy_dian);
}

void ProxyLabaView::requestLabaNums() {
  app::requestLoudspeakerCount(*this, [this](std::int64_t count) { updateNum(count); });
}

// Caps the number so that it fits the small badge: 7 shows as 7, 250 as 99.
void ProxyLabaView::updateNum(std::int64_t count) { count_.setText(std::to_string(std::min(count, kHighestCount))); }

void ProxyLabaView::sendLaba() {
  if (sending_) return;
  const std::string text = entry_.trimmed();
  if (text.empty()) return qv().tips.showTopTip(poker::text("CHAT", "INPUT_EMPTAY"));

  // Set only after the text check, so an empty entry does not block the next tap. It stays set
  // until the call settles, which keeps a second tap from sending the message twice.
  sending_ = true;
  qv().web.call("Broadcast-send", {{"text", text}})
      .withSpinner()
      .withTimeoutTip()
      .withRefusalTip([](int, const Json&) { return poker::text("SPEAKER", "SEND_FAIL"); })
      .settled(*this, [this] { sending_ = false; })
      .apply([](const Json&) { qv().tips.showTopTip(poker::text("SPEAKER", "SEND_SUCCESS")); })
      .then(*this, [this](const Json&) { requestLabaNums(); });
}

}  // namespace transfer
