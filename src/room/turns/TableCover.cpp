/*
 * Builds a full-screen panel that blocks what lies under it and locks the back key, so it needs
 * exits of its own: the awaited event, a lost connection noticed by a check each second, and a
 * wait of 10 s after a tap.
 */
#include "room/turns/TableCover.h"

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "room/turns/TurnsRes.h"
#include "ui/UIButton.h"

namespace room {
namespace {

constexpr base::Seconds kConnectionCheck = 1s, kLongestWaitForServer = 10s;

}  // namespace

TableCover::TableCover(const Options& options)
    : Panel({.name = options.name,
             .size = engine::screen().size,
             .outside = ui::Outside::Blocked,
             .backLocked = true,
             .shade = options.shade.empty() ? TurnsRes::Gaple_trans : options.shade}) {
  // The handler is copied, since the options may be gone when the button is tapped.
  const auto onTap = [this, ask = options.onTap] {
    engine::after(*this, kLongestWaitForServer, [this] { hide(); });
    ask();
  };
  add<ui::UIButton>({.at = options.buttonAt, .name = options.buttonName},
                    {.normal = options.buttonPicture, .callback = onTap});
  qv().bus.addListener(app::events::GAPLE_LEWAT, *this, [this, closedBy = options.closedBy](app::events::Lewat flag) {
    if (flag == closedBy) hide();
  });
  engine::every(*this, kConnectionCheck, [this] {
    if (!qv().socket.isConnected()) hide();
  });
}

}  // namespace room
