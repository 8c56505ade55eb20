/*
 * Opens the two result popups by their class and closes whichever of them is up, picking them out
 * of the list of open popups by their type.
 */
#include "games/dummy/popups/Popups.h"

#include "app/Services.h"
#include "games/dummy/popups/ResultPopup.h"
#include "games/dummy/popups/ScoreDetailPopup.h"

namespace dummy {

void showResult(const GameEnd& end, const ResultHooks& hooks) { ui::show<ResultPopup>(end, hooks); }

void showScoreDetail(const GameEnd& end, const ResultHooks& hooks) { ui::show<ScoreDetailPopup>(end, hooks); }

void hideResults() {
  for (ui::Panel* popup : qv().popups.getPopups()) {
    if (dynamic_cast<ResultPopup*>(popup) || dynamic_cast<ScoreDetailPopup*>(popup)) popup->hide();
  }
}

}  // namespace dummy
