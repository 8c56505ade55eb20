/*
 * Draws the paylines over the reels, either as a preview of the first few lines or as a repeating
 * cycle over a result's winning lines. showLines() works out the winners, and startCycle() queues
 * a blink of them together, a turn for each and its own restart as timed steps on cycle_. The
 * sprites of a line are made once in the constructor and then only shown or hidden, while the cut
 * line and the frames are made anew for each turn. stopAllAnim() must end an old cycle before the
 * next result's begins, since showLines() does not.
 */
#include "games/slot/LineNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "games/slot/SlotRes.h"
#include "ui/Audio.h"
#include "ui/Services.h"

namespace slot {
namespace {

using namespace engine::actions;

constexpr float kLabelX = 432, kPlaceGap = 34;
enum Layer { kCutLayer, kFrameLayer, kSmallLabels, kLongLines, kLitLabels };

// A line's turn cuts a hole at each winning cell, so the line runs between the symbols.
constexpr Size kHole{150, 112};

}  // namespace

LineNode::LineNode(TipCallback tip, CellCallback cell)
    : tip_(std::move(tip)),
      cell_(std::move(cell)),
      cutLayer_(add<engine::ClipPicture>({.z = kCutLayer}, engine::ClipSide::Outside)),
      frameLayer_(add({.z = kFrameLayer})),
      cycle_(add({.name = "slot.lineCycle"})),
      carrier_(add()) {
  // The small labels stay in view; the long picture and the two big lights start hidden. lines_ is
  // read by line number - 1, so slotLines() must list the lines in the order of their numbers,
  // from 1.
  for (const rules::SlotLine& line : rules::slotLines()) {
    const std::string number = std::to_string(line.number);
    for (const auto& [left, place] : {std::pair{true, line.leftPlace}, std::pair{false, line.rightPlace}}) {
      add<Sprite>({.at = placeAt(left, place), .z = kSmallLabels}, base::fill(SlotRes::lineSmall, number));
    }
    auto& longPicture =
        add<Sprite>({.at = {0, kCellY[1]}, .z = kLongLines, .visible = false}, base::fill(SlotRes::lineLong, number));
    auto& leftLight = add<Sprite>({.at = placeAt(true, line.leftPlace), .z = kLitLabels, .visible = false},
                                  base::fill(SlotRes::lineBig, number));
    auto& rightLight = add<Sprite>({.at = placeAt(false, line.rightPlace), .z = kLitLabels, .visible = false},
                                   base::fill(SlotRes::lineBig, number));
    for (Sprite* sprite : {&longPicture, &leftLight, &rightLight}) sprite->setName("slot.line" + number);
    lines_.push_back({&longPicture, &leftLight, &rightLight});
  }
}

// Places run from 1 to 9 on each side, three to a row of cells. Place 4 gives band 1 and within 0,
// so y is 10 + 34 = 44; place 9 gives band 2 and within 2, so y is -107 - 34 = -141.
Vec2 LineNode::placeAt(bool left, int place) {
  const int band = (place - 1) / 3, within = (place - 1) % 3;
  return {left ? -kLabelX : kLabelX, kCellY[band] + (1 - within) * kPlaceGap};
}

// Cells count from 1, row by row from the top left: cell 8 has column 7 % 5 = 2 and row 7 / 5 = 1,
// so it lies at {2, 10}.
Vec2 LineNode::cellAt(int cell) { return {kCellX[(cell - 1) % 5], kCellY[(cell - 1) / 5]}; }

std::vector<int> LineNode::litLines() const {
  std::vector<int> lit;
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    // Between two fades of a blink a line is visible with opacity 0, which does not count as lit.
    if (lines_[index].leftLight->isVisible() && lines_[index].leftLight->opacity() > 0) lit.push_back(index + 1);
  }
  return lit;
}

void LineNode::showLine(const Line& line, bool shown) {
  for (Sprite* sprite : {line.longPicture, line.leftLight, line.rightLight}) {
    // A fade still running would overwrite the opacity set below.
    sprite->stopAllActions();
    sprite->setVisible(shown);
    sprite->setOpacity(shown ? 255 : 0);
  }
}

// A count above the number of lines lights them all, and 0 leaves them all dark.
void LineNode::showSelectLine(int count) {
  stopAllAnim();
  for (int number = 1; number <= std::min<int>(count, lines_.size()); ++number) showLine(lines_[number - 1], true);
}

// Leaves carrier_ alone, so a result already given to showLines() still reaches its callback, and
// keeps animData_, so winners() still tells the last result.
void LineNode::stopAllAnim() {
  cutLayer_.removeAllChildren();
  cutLayer_.stencil().removeAllChildren();
  cutLayer_.stopAllActions();
  cycle_.stopAllActions();
  clearFrames(false);
  for (const Line& line : lines_) showLine(line, false);
}

void LineNode::clearFrames(bool keepLast) {
  for (const Ref<Sprite>& frame : frames_) frame.remove();
  frames_.clear();
  if (!keepLast) {
    for (const Ref<Sprite>& frame : lastFrames_) frame.remove();
    lastFrames_.clear();
  }
}

void LineNode::showLines(const BuyReply& result, std::function<void(const BuyReply&)> done) {
  cutLayer_.removeAllChildren();
  cutLayer_.stencil().removeAllChildren();
  cutLayer_.setVisible(true);
  animData_ = rules::winningLines(result.ids, result.num);
  if (!animData_.empty()) startCycle();
  updateTip(result);
  // The callback comes after kDone with or without a winning line and does not wait for the cycle,
  // which goes on repeating meanwhile. The result is copied, since the caller's may be gone by
  // then.
  carrier_.run(sequence(delay(kDone), call([result, done = std::move(done)] { done(result); })));
}

// With three winners the blink starts at 0 s, the turns at 2.5, 4.5 and 6.5 s, and the restart
// comes at 9.5 s.
void LineNode::startCycle() {
  std::vector<engine::Action> steps;
  steps.push_back(call([this] { blinkAll(); }));
  steps.push_back(delay(kFirstTurn));
  for (std::size_t index = 0; index < animData_.size(); ++index) {
    if (index > 0) steps.push_back(delay(kTurn));
    steps.push_back(call([this, index] { takeTurn(index); }));
  }
  steps.push_back(delay(kLastTurn));
  steps.push_back(call([this] {
    clearFrames(false);
    startCycle();
  }));
  cycle_.run(sequence(std::move(steps)));
}

// Four fades of 0.6 s take 2.4 s, so the blink is over just before the first turn at 2.5 s.
void LineNode::blinkAll() {
  for (const rules::LineWin& win : animData_) {
    const Line& line = lines_[win.line - 1];
    for (Sprite* sprite : {line.longPicture, line.leftLight, line.rightLight}) {
      sprite->stopAllActions();
      sprite->setVisible(true);
      sprite->setOpacity(0);
      sprite->run(sequence(fadeIn(kBlink), fadeOut(kBlink), fadeIn(kBlink), fadeOut(kBlink), vanish()));
    }
  }
}

void LineNode::takeTurn(std::size_t index) {
  const rules::LineWin& win = animData_[index];
  const Line& line = lines_[win.line - 1];
  const rules::SlotLine& payline = rules::slotLines()[win.line - 1];
  for (Sprite* light : {line.leftLight, line.rightLight}) {
    light->stopAllActions();
    light->setVisible(true);
    light->setOpacity(255);
  }
  ui::kit().sound.playSound(Audio::SLOT_LINE);

  cutLayer_.removeAllChildren();
  cutLayer_.stencil().removeAllChildren();
  // The holes cut only what the cut layer holds, so the turn puts a second sprite of the long
  // picture there, and the line's own one stays hidden.
  cutLayer_.add<Sprite>({.at = {0, kCellY[1]}}, line.longPicture->picture());
  const std::string colour = std::to_string(win.line);
  const bool last = index + 1 == animData_.size();
  // A run counts from the first reel: a run of 3 cuts holes and sets frames at cells[0] to
  // cells[2]. The bound of 5 keeps the index within the reels.
  for (int reel = 0; reel < win.run.run && reel < 5; ++reel) {
    const int cell = payline.cells[reel];
    auto& hole = cutLayer_.stencil().add<Sprite>({.at = cellAt(cell)}, SlotRes::lineStencil);
    hole.setSize(kHole);
    cell_(cell);
    auto& frame = frameLayer_.add<Sprite>({.at = cellAt(cell)}, base::fill(SlotRes::lineFrame, colour));
    (last ? lastFrames_ : frames_).push_back(frame);
  }
  cycle_.run(sequence(delay(kTurn), call([this, index] { endTurn(index); })), static_cast<int>(index) + 1);
}

void LineNode::endTurn(std::size_t index) {
  const rules::LineWin& win = animData_[index];
  const Line& line = lines_[win.line - 1];
  for (Sprite* light : {line.leftLight, line.rightLight}) light->setVisible(false);
  // The turn before the last ends just when the last one starts, so the last turn's frames are
  // kept in lastFrames_, which clearFrames(true) spares. Here they are only hidden; startCycle()
  // removes them a second later, before it starts again.
  const bool last = index + 1 == animData_.size();
  if (last) {
    for (const Ref<Sprite>& frame : lastFrames_) {
      if (frame) frame->setVisible(false);
    }
    cutLayer_.removeAllChildren();
    cutLayer_.stencil().removeAllChildren();
  } else {
    clearFrames(true);
  }
}

// A later test overrides an earlier one: winNum 50 with reward 1000 gives TEXT_4, and isWin 1
// beats both.
void LineNode::updateTip(const BuyReply& result) {
  std::string text = poker::text("SLOT", "TEXT_5");
  if (result.winNum > 0) text = base::fill(poker::text("SLOT", "TEXT_2"), result.winNum);
  if (result.reward > 0) text = poker::text("SLOT", "TEXT_4");
  if (result.isWin == 1) text = poker::text("SLOT", "TEXT_3");
  tip_(text);
}

}  // namespace slot
