/*
 * Decodes a relayed message as JSON and acts on it by its type. Simple news sets a flag in the
 * shared constants and pushes an event; purchases, broadcasts and invitations use the decoded
 * content to show tips or speaker lines. The flag is set before its event, so that a listener that
 * runs at once already sees it.
 */
#include "app/net/ServerMessages.h"

#include "app/BaseScene.h"
#include "app/Const.h"
#include "app/Events.h"
#include "app/Services.h"
#include "app/Umeng.h"
#include "app/bridge/NativeBridge.h"
#include "app/player/PlayerManager.h"
#include "app/speaker/SpeakerManager.h"
#include "base/Text.h"
#include "protocol/messages/Connection.h"

namespace app {
namespace {

using base::Json;

constexpr int kOriginFirstPurchase = 1;

constexpr std::pair<int, std::string_view> kRefusalTexts[] = {
    {504, "CHECK_LIMIT"},        {505, "MONTH_LIMIT"},     {507, "PLEASE_NEXT_TRY"}, {600, "PLEASE_NEXT_TRY"},
    {601, "SURPLUS_NOT_ENOUGH"}, {602, "PLEASE_NEXT_TRY"}, {605, "PLEASE_NEXT_TRY"},
};

void onPurchaseDelivered(const Json& purchase) {
  notePurchaseDuringVisit();
  qv().tips.showTopTip(poker::text("MALL", "BUY_SUCCESS"));
  qv().player.requestUserInfo();
  // A purchase without a positive price is still announced but not tracked.
  if (purchase["price"].asDouble() > 0) qv().native.AFTrackEvent(kAfPurchase, purchase["price"].asString());
  if (purchase["origin"].asInt() == kOriginFirstPurchase) {
    qv().consts.isFirstPay = false;
    qv().bus.pushEvent(events::EVT_NEW);
  }
}

void onPurchaseRefused(const Json& refusal) {
  if (refusal.isNull()) return;
  // Stands for a status that the table does not list. Status 505 gives MONTH_LIMIT, while 503
  // keeps this general text.
  std::string_view key = "PURCHASE_FAILED_MSG";
  for (const auto& [status, text] : kRefusalTexts) {
    if (status == refusal["status"].asInt()) key = text;
  }
  qv().tips.showTopTip(poker::text("MALL", key));
}

// Each member is one kind of line, and its values fill the configured pattern in their order. The
// member "ext" is not a line: it describes the sender. A kind without a pattern is skipped.
void onBroadcast(const Json& lines) {
  const Json& sender = lines["ext"];
  for (const auto& [kind, values] : lines.members()) {
    const auto pattern = qv().consts.broadcastConfig[kind].toString();
    if (kind == "ext" || !pattern) continue;

    std::vector<std::string> fillers;
    for (const Json& value : values.items()) fillers.push_back(value.asString());
    // A line that a player wrote carries the sender's name as its title; others carry the system
    // notice title.
    const std::string title =
        kind.ends_with("playerSay") ? sender["name"].asString() : poker::text("BROADCAST", "SYSTEM_NOTICE");
    qv().speaker.showSpeaker(SpeakerLine::cut(title + ":", base::fillAll(*pattern, fillers)));
  }
}

}  // namespace

void handleServerMessage(const protocol::ServerMessage& message) {
  using enum protocol::PhpType;
  const Json content = Json::decode(message.msg);
  // A type without a case matches nothing and is ignored.
  switch (static_cast<protocol::PhpType>(message.phpType)) {
    case taskNews:
      return qv().bus.pushEvent(events::EVT_UPDATE_TASK_NEW);
    case purchaseDelivered:
      return onPurchaseDelivered(content);
    case hallNews:
      qv().consts.isnew = true;
      return qv().bus.pushEvent(events::EVT_NEW);
    case chipsFromFriend:
      qv().consts.acceptMoney = 1;
      return qv().bus.pushEvent(events::EVT_FRIEND_NEW);
    case purchaseRefused:
      return onPurchaseRefused(content);
    case feedbackAnswered:
      qv().consts.faqPoint = 1;
      return qv().bus.pushEvent(events::EVT_FEEDBACK_NEW);
    case broadcast:
      return onBroadcast(content);
    case invitation:
      if (content.isObject()) qv().speaker.showSpeakerInvite(content);
      return;
  }
}

}  // namespace app
