/*
 * Plays the sound of a check, fold or all-in; only all-in also leaves a mark and a lit plate,
 * which stay until hideAllIn.
 */
#include "room/betting/MoveMarks.h"

#include "app/Services.h"
#include "room/seats/AmountPlate.h"
#include "room/seats/SeatView.h"
#include "room/table/AllInMark.h"
#include "ui/Audio.h"

namespace room::betting {

void MoveMarks::show(Status status) {
  if (status == Status::checked) qv().sound.playSound(Audio::CHECK);
  if (status == Status::folded) qv().sound.playSound(Audio::QIUQIU_FOLD);
  if (status != Status::allIn) return;
  qv().sound.playSound(Audio::QIUQIU_ALLIN);
  // A repeated all-in replaces the mark instead of laying a second one over it.
  allIn_.remove();
  allIn_ =
      seat_.add<AllInMark>({.z = z_, .name = "allIn"}, seat_.isOwn() ? AllInMark::kOwnLook : AllInMark::kOthersLook);
  seat_.plate().setAllIn(true);
}

void MoveMarks::hideAllIn() {
  allIn_.remove();
  seat_.plate().setAllIn(false);
}

}  // namespace room::betting
