/*
 * Plays the app at random, one deed at a time, and can lead it back to the hall. Each act draws a
 * deed by weight, types if a field has the focus, lets some time pass, and then tells the
 * curiosity whether the touched control ended a stay or opened something. Whether the player wants
 * to stay steers both the choice of controls and the use of the back key. Going home drops that
 * wish and repeats small steps until the hall is free, or reports a finding when patience runs
 * out.
 */
#include "support/soak/RandomPlayer.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Settings.h"
#include "platform/Input.h"
#include "support/soak/Finding.h"
#include "support/soak/OddText.h"
#include "ui/EditBox.h"

namespace soak {
namespace {

using engine::Vec2;
using Kind = platform::InputEvent::Kind;

constexpr base::Seconds kLongestPause = 4s, kLongestIdling = 40s, kLongestHold = 3s, kLongestAbsence = 100s;
constexpr base::Seconds kLongestDoubleTap = 0.25s, kLongestStay = 8min, kPauseGoingHome = 1s;
// Some popups let touches through to what lies beside them.
constexpr double kBesidePopup = 0.05, kBesidePopupGoingHome = 0.1;
constexpr float kMostNotches = 8;

bool isHome() { return qv().app.name == app::kHallScene && !qv().director.isChangingScene() && !topPopup(); }

// A room counts 2, so going from a popup over the hall, at depth 1, straight into a room still
// counts as going deeper although the popup has closed.
std::size_t depthFromHall() { return qv().popups.getPopups().size() + qv().app.isInLobby() + 2 * qv().app.isInRoom(); }

}  // namespace

// The weights add up to 100.
const RandomPlayer::Deed RandomPlayer::kDeeds[] = {
    {68, &RandomPlayer::tap},        {5, &RandomPlayer::doubleTap},
    {4, &RandomPlayer::tapAnywhere}, {10, &RandomPlayer::drag},
    {1, &RandomPlayer::hold},        {1, &RandomPlayer::turnWheel},
    {8, &RandomPlayer::pressBack},   {0.6, &RandomPlayer::goToBackground},
    {0.1, &RandomPlayer::restart},   {2.3, &RandomPlayer::idle},
};

RandomPlayer::RandomPlayer(WatchedPhone& phone, std::uint64_t seed)
    : phone_(phone), finger_(phone.world), random_(seed) {
  // Nobody reads the tips here, and looking for them takes most of a frame.
  phone_.world.onFrame = nullptr;
}

void RandomPlayer::act() {
  // Each weight is taken off the draw until it goes below zero: 70 leaves 2 after the tap's 68,
  // and the next 5 make it negative, so it is a double tap. The last deed takes any rest.
  double left = random_.uniform(0, 100);
  const Deed* deed = kDeeds;
  while (deed + 1 != std::end(kDeeds) && (left -= deed->weight) >= 0) ++deed;
  const std::size_t depth = depthFromHall();
  // Deeds such as the back key or idling choose no control, and must not have their effect
  // credited to the control of an earlier act.
  curiosity_.forgetChoice();
  (this->*deed->perform)();
  if (qv().director.focus()) random_.chance(0.5) ? type(oddText(random_)) : fillForm();
  if (qv().director.hasEnded()) curiosity_.learnExit();
  // The two random factors favour short pauses: 0.5 and 0.6 give 1.2 s of the possible 4. The
  // extra millisecond keeps time moving even at a draw of 0. The depth is compared after this,
  // when a screen has had time to open.
  phone_.pass(1ms + kLongestPause * random_.uniform() * random_.uniform(0.2, 1));
  if (depthFromHall() > depth) curiosity_.learnDoor(currentScreen());
  keepTrack();
}

void RandomPlayer::keepTrack() {
  // Nothing happens while the place is the same. On a change, having been in a room makes the last
  // choice an exit, and coming into a room draws a new end of the stay, up to eight minutes ahead.
  if (place_ == qv().app.name) return;
  place_ = qv().app.name;
  const bool wasInRoom = std::exchange(inRoom_, qv().app.isInRoom());
  if (wasInRoom) curiosity_.learnExit();
  if (inRoom_) stayUntil_ = phone_.now() + kLongestStay * random_.uniform();
}

// Outside a room there is no time limit, so there the wish ends only while going home.
bool RandomPlayer::wantsToStay() const { return !goingHome_ && (!inRoom_ || phone_.now() < stayUntil_); }

void RandomPlayer::goHome(base::Seconds patience) {
  phone_.note("did", "go-home");
  const base::Seconds end = phone_.now() + patience;
  // Makes wantsToStay() false, so that exits are chosen freely and the back key is no longer
  // mostly held back.
  goingHome_ = true;
  while (!isHome()) {
    if (phone_.now() > end) throw Finding("trapped: " + currentScreen() + " in " + qv().app.name + " cannot be left");
    stepTowardsHome();
    phone_.pass(kPauseGoingHome);
  }
  // Reaching the hall is not enough: a touch must also get through to something in it. This look
  // leaves a choice behind, which is forgotten before keepTrack() could take it for the control
  // that ended a stay in a room.
  if (!curiosity_.choose(*qv().director.runningScene(), Curiosity::Exits::allowed)) {
    throw Finding("trapped: nothing in the hall can be touched");
  }
  goingHome_ = false;
  curiosity_.forgetChoice();
  keepTrack();
}

// A popup may be a question that wants an answer, and the login scene is left only forwards. The back key may leave a
// popup open, as at a Gaple table over the auto-play cover, and then a tap beside it closes it. A debug build whose
// bootstrap gave it no login address ignores the sign-in buttons until a developer picks its server again.
void RandomPlayer::stepTowardsHome() {
  if (qv().app.name == app::kLoginScene && qv().settings.DEBUG != 0 && !qv().consts.HOST_URL &&
      phone_.world.ports.http.pendingCount() == 0) {
    phone_.note("did", "pick-server");
    return qv().bus.pushEvent(app::events::EVT_SERVER_SET, app::events::ServerSet::test);
  }
  if (topPopup() && random_.chance(kBesidePopupGoingHome)) return tapAnywhere();
  // With a popup open, a tenth of the steps have already gone to a tap anywhere, so the rest split
  // into 45% taps and 45% back keys. In the login scene without a popup it is always a tap,
  // elsewhere a tap one time in ten.
  const double chanceOfTap = topPopup() ? 0.5 : qv().app.name == app::kLoginScene ? 1 : 0.1;
  random_.chance(chanceOfTap) ? tap() : pressBack();
}

std::optional<Curiosity::Aim> RandomPlayer::aim(std::string_view deed) {
  engine::Node* popup = topPopup();
  // One choice in twenty looks past an open popup at the whole scene.
  engine::Node& root = popup && !random_.chance(kBesidePopup) ? *popup : *qv().director.runningScene();
  auto chosen = curiosity_.choose(root, wantsToStay() ? Curiosity::Exits::avoided : Curiosity::Exits::allowed);
  if (chosen) phone_.note("did", deed, chosen->key);
  return chosen;
}

Vec2 RandomPlayer::anyPoint() {
  const engine::Size screen = engine::screen().size;
  return {static_cast<float>(random_.uniform(0, screen.width)), static_cast<float>(random_.uniform(0, screen.height))};
}

void RandomPlayer::tapAt(Vec2 point) {
  finger_.press(point);
  finger_.release();
}

void RandomPlayer::tap() {
  if (const auto target = aim("tap")) tapAt(target->point);
}

void RandomPlayer::doubleTap() {
  const auto target = aim("double-tap");
  if (!target) return;
  tapAt(target->point);
  phone_.pass(kLongestDoubleTap * random_.uniform());
  // Goes to the same point, whatever the first tap has brought there in the meantime.
  tapAt(target->point);
}

void RandomPlayer::tapAnywhere() {
  phone_.note("did", "tap-anywhere");
  tapAt(anyPoint());
}

void RandomPlayer::drag() {
  if (const auto target = aim("drag")) finger_.drag(target->point, anyPoint());
}

// The screen may change under the finger.
void RandomPlayer::hold() {
  const auto target = aim("hold");
  if (!target) return;
  finger_.press(target->point);
  phone_.pass(kLongestHold * random_.uniform());
  // One hold in five ends as a cancelled touch instead of a release.
  random_.chance(0.8) ? finger_.release() : phone_.world.input({Kind::Cancel});
}

void RandomPlayer::turnWheel() {
  const auto notches = static_cast<float>(random_.uniform(-kMostNotches, kMostNotches));
  if (const auto target = aim("wheel")) phone_.world.input({Kind::Wheel, target->point.x, target->point.y, notches});
}

// The same in every field, which gets past those that ask for something twice.
void RandomPlayer::fillForm() {
  const std::string text = oddText(random_);
  // All points are gathered before the first tap, so no pointer to a field is used after a tap
  // that may have changed the screen.
  std::vector<Vec2> points;
  for (const ui::EditBox* field : finger_.all<ui::EditBox>()) {
    if (const auto point = finger_.reach(*field)) points.push_back(*point);
  }
  for (const Vec2 point : points) {
    tapAt(point);
    // A tap need not give a field the focus, and type() relies on there being one.
    if (qv().director.focus()) type(text);
  }
}

void RandomPlayer::type(const std::string& text) {
  constexpr int kLastKey = static_cast<int>(platform::EditKey::Enter), kMostKeys = 4;
  phone_.note("did", "type", text);
  if (random_.chance(0.7)) {
    for (auto left = qv().director.focus()->shownText().size(); left > 0; --left) {
      // Deletes on both sides of the cursor, as often as the text is long, so it does not matter
      // where the cursor stands. In the other 30% the new text joins the old.
      qv().director.handle({.kind = Kind::Key, .key = platform::EditKey::Backspace});
      qv().director.handle({.kind = Kind::Key, .key = platform::EditKey::Delete});
    }
  }
  phone_.world.input({.kind = Kind::Text, .text = text});
  // Mostly confirms with Enter; otherwise sends up to four random keys, or none, which can leave
  // the text unconfirmed.
  if (random_.chance(0.7)) return phone_.world.input({.kind = Kind::Key, .key = platform::EditKey::Enter});
  for (int keys = random_.between(0, kMostKeys); keys > 0; --keys) {
    phone_.world.input({.kind = Kind::Key, .key = static_cast<platform::EditKey>(random_.between(0, kLastKey))});
  }
}

void RandomPlayer::pressBack() {
  // In a hall or room without a popup, 19 of 20 presses are dropped while the player wants to
  // stay, as the back key could end the stay. Popups and lobbies always get the key.
  if (!topPopup() && wantsToStay() && !qv().app.isInLobby() && random_.chance(0.95)) return;
  phone_.note("did", "back");
  phone_.world.input({Kind::Back});
}

void RandomPlayer::goToBackground() {
  phone_.note("did", "background");
  phone_.world.goToBackground();
  // The product of two draws averages a quarter, so an absence lasts about 25 s on average and
  // seldom comes near 100.
  phone_.pass(kLongestAbsence * random_.uniform() * random_.uniform());
  phone_.note("did", "foreground");
  phone_.world.input({Kind::Foreground});
}

void RandomPlayer::restart() { phone_.launch(); }

void RandomPlayer::idle() { phone_.pass(kLongestIdling * random_.uniform()); }

}  // namespace soak
