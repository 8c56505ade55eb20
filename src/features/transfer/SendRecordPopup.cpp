/*
 * Fills a record bubble with the id, amount and time of past transfers of one kind. The base class
 * asks for a page, the server's answer is turned into rows, and list() is told that the page has
 * arrived. On closing it pushes the event that makes SendToOthersPopup show its entry again.
 */
#include "features/transfer/SendRecordPopup.h"

#include <ranges>

#include "app/Events.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "features/transfer/Amount.h"
#include "features/transfer/Kind.h"
#include "ui/PagedList.h"

namespace transfer {
namespace {

constexpr ui::Vec2 kOffset{157, -50}, kSpinnerOffset{160, -35};
constexpr float kArrowX = 283;

std::string text(std::string_view key) { return poker::text("SENDTOOTHERS", key); }

}  // namespace

SendRecordPopup::SendRecordPopup(const Kind& kind)
    : RecordBubble({.name = "SendRecordPopup",
                    .offset = kOffset,
                    .arrowX = kArrowX,
                    .headings = {text("RECEIVEID"), text("GOLDNUM2"), text("TIME")},
                    .emptyText = text("NORECORD")}),
      kind_(kind) {}

// The whole log comes as one page.
void SendRecordPopup::requestPage(int, const base::Owner& owner) {
  qv().web.call("Agency-getMyTransferLog", {{"type", kind_.type}})
      .withSpinner(app::Spinner::blocking, kSpinnerOffset)
      .withTimeoutTip()
      .then(owner, [this](const base::Json& log) {
        if (log.isNull()) return;
        for (const base::Json& record : log.items() | std::views::take(app::kMostRows)) {
          addRecord({record["uid"].asString(), shortText(record["money"].asDouble()), record["time"].asString()});
        }
        // The rows go in first and the page is reported after them, for an empty log too; a null
        // one has returned above.
        list().pageArrived(0);
      });
}

void SendRecordPopup::onClearPopup() { qv().bus.pushEvent(app::events::EVT_CHOOSEFRIEND); }

}  // namespace transfer
