/*
 * Checks two pieces of betting arithmetic that need no table: turning a fraction of the range into
 * a raise, and deciding whether an answer chosen in advance still holds.
 */
#include <gtest/gtest.h>

#include "room/betting/PreAction.h"
#include "room/betting/RaiseRange.h"

namespace room::betting {
namespace {

TEST(RaiseRange, RoundsToBigBlindsWithinItsEnds) {
  const RaiseRange range = RaiseRange::of({.raiseMin = 130, .raiseMax = 1'180}, 50, 1'180);
  // Values go to the nearest hundred and are then held within the ends: 151 gives 200, 149 would
  // give 100 but is lifted to 130, and 1170 would give 1200 but is cut to 1180.
  for (const auto& [raw, value] :
       {std::pair{130, 130}, {149, 130}, {151, 200}, {250, 200}, {251, 300}, {1'170, 1'180}, {1'180, 1'180}})
    EXPECT_EQ(range.valueAt((raw - 130) / 1'050.0), value) << raw;

  // A stack of 333 wins over a minimum of 400; with 0 for the blind nothing is rounded.
  EXPECT_EQ(RaiseRange::of({.raiseMin = 400, .raiseMax = 400}, 50, 333).valueAt(0.5), 333);
  EXPECT_EQ(RaiseRange::of({.raiseMin = 10, .raiseMax = 20}, 0, 20).valueAt(0.5), 15);
}

TEST(PreAction, AnswersOnlyWhatThePlayerAgreedTo) {
  using enum PreAction::Choice;
  // call holds while the amount is the one it was armed at. Armed at 200 it also holds for 600
  // when the stack is only 500, but armed at 0 it does not.
  const struct {
    PreAction::Choice choice;
    std::int64_t armedAt, call, stack;
    bool answers;
  } cases[] = {{none, 0, 0, 900, false},     {call, 0, 0, 900, true},        {call, 200, 200, 900, true},
               {call, 200, 600, 900, false}, {call, 200, 600, 600, false},   {call, 200, 600, 500, true},
               {call, 0, 600, 500, false},   {callAny, 0, 5'000, 900, true}, {callAny, 200, 0, 900, true}};
  for (const auto& [choice, armedAt, toCall, stack, answers] : cases) {
    PreAction ready;
    ready.setAmountToCall(armedAt);
    ready.toggle(choice);
    EXPECT_EQ(ready.answer(toCall, stack), answers ? std::optional(Move::checkOrCall(toCall)) : std::nullopt)
        << "armed at " << armedAt << ", asked " << toCall << " of " << stack;
  }
}

}  // namespace
}  // namespace room::betting
