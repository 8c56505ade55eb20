/*
 * Feeds the board and then the two hole cards to a new evaluator, which the caller gets to
 * question.
 */
#include "games/texas/model/Hand.h"

namespace texas {

rules::PokerEvaluator Hand::evaluate(Cards hole) const {
  rules::PokerEvaluator evaluator;
  for (const int card : board) evaluator.addCard(rules::Card::fromByte(card));
  for (const int card : hole) evaluator.addCard(rules::Card::fromByte(card));
  return evaluator;
}

}  // namespace texas
