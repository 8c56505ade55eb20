#include "room/betting/PreAction.h"

namespace room::betting {

void PreAction::toggle(Choice choice) { choice_ = choice_ == choice ? Choice::none : choice; }

void PreAction::setAmountToCall(std::int64_t amount) {
  if (choice_ == Choice::call && amount != callMoney_) clear();
  callMoney_ = amount;
}

// A call that was ready to pay something also goes all-in; "check or fold" never pays.
std::optional<Move> PreAction::answer(std::int64_t call, std::int64_t stack) const {
  const bool callHolds = call == callMoney_ || (callMoney_ > 0 && stack < call);
  if (choice_ == Choice::callAny || (choice_ == Choice::call && callHolds)) return Move::checkOrCall(call);
  return std::nullopt;
}

}  // namespace room::betting
