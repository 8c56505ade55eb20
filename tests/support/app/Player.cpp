/*
 * Plays a person at the phone: finds shown nodes in the running scene, checks that a touch would
 * reach them, and sends presses, moves and releases through the World. Named actions go through
 * aimAt, which polls frame by frame until the target is reachable and steady. All waiting is in
 * virtual time, driven by waitUpTo, and a wait that fails ends in giveUp, which throws with a
 * description of the screen. After each frame noteTip records the top tip, and press and release
 * together remember when a popup closed.
 */
#include "support/app/Player.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "app/MyApp.h"
#include "app/net/GameSocket.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "engine/Scene.h"
#include "platform/Input.h"
#include "support/app/World.h"
#include "ui/Panel.h"
#include "ui/PopupManager.h"
#include "ui/ScrollView.h"

namespace support {
namespace {

using engine::Node;
using engine::Vec2;
using Kind = platform::InputEvent::Kind;
using Matcher = std::function<bool(const Node&)>;

// Longer than a button's guard against double clicks.
constexpr base::Seconds kAfterTap = 0.15s;
// Long enough for the next of a queue of popups to open.
constexpr base::Seconds kQuiet = 1s;
constexpr int kDragSteps = 8;
constexpr float kSteady = 2;  // the most that a target may move in a frame
// Where in a node's box a finger tries, for when its middle is covered.
constexpr Vec2 kAims[] = {{0.5, 0.5}, {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.8}, {0.5, 0.2}, {0.05, 0.5}, {0.95, 0.5}};

// Goes depth first, a parent before its children, so later entries are drawn later. A hidden node
// hides its whole subtree from the search, and the parent itself is not tested.
void collect(const Node& parent, const Matcher& matches, std::vector<Node*>& found) {
  for (const auto& child : parent.children()) {
    if (!child->isVisible()) continue;
    if (matches(*child)) found.push_back(child.get());
    collect(*child, matches, found);
  }
}

// The matcher keeps only a view of the name, so the characters must outlive it.
Matcher named(std::string_view name) {
  return [name](const Node& node) { return node.name() == name; };
}

bool hasWords(const Node& node) { return !node.shownText().empty(); }

// A node's own text wins over that of its children. Otherwise the visible children are read in
// order, and empty ones are skipped so that no double blanks appear.
std::string wordsOf(const Node& node) {
  if (hasWords(node)) return node.shownText();
  std::vector<std::string> words;
  for (const auto& child : node.children()) {
    if (auto text = child->isVisible() ? wordsOf(*child) : ""; !text.empty()) words.push_back(std::move(text));
  }
  return base::join(words, " ");
}

bool isClippedAt(const Node& node, Vec2 point) {
  return node.clipsAt(point) || (node.parent() && isClippedAt(*node.parent(), point));
}

// Nested views are handled from the inside out. The check against content() leaves out a view's
// parts that lie outside what it scrolls.
void scrollIntoView(const Node& node) {
  for (Node* above = node.parent(); above; above = above->parent()) {
    auto* view = dynamic_cast<ui::ScrollView*>(above);
    if (view && node.isWithin(view->content())) view->reveal(node);
  }
}

// Walks the touch listeners at the point in the order in which the director gives them. A listener
// inside the node, or one around it such as a button around its label, means that the touch
// arrives; a swallowing listener met earlier means that the node is covered. Without a related
// listener the answer is no, even if the node is in plain sight.
bool touchReaches(const Node& node, Vec2 point) {
  if (!engine::screen().contains(point) || isClippedAt(node, point)) return false;
  for (const auto& candidate : qv().director.touches().candidatesAt(point)) {
    if (candidate->isWithin(node) || node.isWithin(*candidate)) return true;
    if (candidate->touchOptions().swallow && candidate->contains(point)) return false;
    // What listens everywhere on behalf of a popup covers the screen below that popup.
    if (candidate->touchOptions().swallow && dynamic_cast<const ui::Panel*>(candidate->parent()) &&
        static_cast<const ui::Panel*>(candidate->parent())->guardsOutside(point)) {
      return false;
    }
  }
  return false;
}

}  // namespace

Player::Player(World& world) : world_(world) {
  world_.onFrame = [this] { noteTip(); };
}

// Runs after every frame and records a tip when the shown text changes to something new. The
// frames "", "A", "A", "", "A" give two entries, but an "A" that follows another "A" without a gap
// goes unnoticed.
void Player::noteTip() {
  const Node* tip = qv().director.runningScene() ? qv().director.runningScene()->find("tip.text") : nullptr;
  const std::string shown = tip && tip->isShown() ? tip->shownText() : "";
  if (std::exchange(tipShown_, shown) != shown && !shown.empty()) tips_.push_back(shown);
}

std::vector<Node*> Player::all(const Matcher& matches) const {
  std::vector<Node*> found;
  if (world_.isRunning() && qv().director.runningScene()) collect(*qv().director.runningScene(), matches, found);
  return found;
}

std::vector<Node*> Player::all(std::string_view name) const { return all(named(name)); }

bool Player::seesText(std::string_view part) const {
  return !all([part](const Node& node) { return node.shownText().find(part) != std::string::npos; }).empty();
}

bool Player::canTap(std::string_view name) const {
  return std::ranges::any_of(all(name), [this](const Node* node) { return reach(*node).has_value(); });
}

std::string Player::reads(std::string_view name) { return wordsOf(waitFor(name)); }

// Tries the aims in order, the middle first. In a box that starts at x 100 and is 200 wide, the
// aim 0.2 lies at x 140. A node with an empty box of its own, such as a mere container, is
// measured with its children.
std::optional<Vec2> Player::reach(const Node& node) const {
  const engine::Rect box = node.worldBox().empty() ? node.worldBoxWithChildren() : node.worldBox();
  for (const Vec2 aim : kAims) {
    const Vec2 point = box.origin + Vec2{aim.x * box.size.width, aim.y * box.size.height};
    if (touchReaches(node, point)) return point;
  }
  return std::nullopt;
}

// Waits until a target can be touched and has settled. A point counts only if the check one frame
// earlier also found one and the two are at most kSteady apart: a move from 10 to 12 passes, one
// from 10 to 15 does not. The first check therefore cannot succeed, and at least one frame runs.
Vec2 Player::aimAt(std::string_view what, const Matcher& matches) {
  waitToTapAgain();
  std::optional<Vec2> aim;
  const bool found = waitUpTo(kPatience, [&] {
    const auto before = std::exchange(aim, std::nullopt);
    const auto nodes = all(matches);
    // Drawing order reversed, so the topmost reachable match wins.
    for (const Node* node : nodes | std::views::reverse) {
      if ((aim = reach(*node))) break;
    }
    // Scrolls only for a single match, since with several it is not clear which one is meant. The
    // new position is tried in the next frame.
    if (!aim && nodes.size() == 1) scrollIntoView(*nodes.front());
    return aim && before && (*aim - *before).length() <= kSteady;
  });
  if (!found) giveUp(std::string(what) + (all(matches).empty() ? " is not shown" : " cannot be reached by a touch"));
  return *aim;
}

void Player::tap(std::string_view name) { tapAt(aimAt(name, named(name))); }

// Compares addresses, so just this one node matches, whatever others share its name.
void Player::tap(const Node& node) {
  tapAt(aimAt("the node " + node.name(), [target = &node](const Node& other) { return &other == target; }));
}

void Player::tapText(std::string_view text) {
  tapAt(aimAt(text, [text](const Node& node) { return node.shownText() == text; }));
}

// Aims once and then uses tapAt, which skips the wait after a closed popup. So the second tap can
// land on what the first one uncovered.
void Player::doubleTap(std::string_view name, base::Seconds gap) {
  const Vec2 point = aimAt(name, named(name));
  press(point);
  release();
  wait(gap);
  tapAt(point);
}

void Player::tapAt(Vec2 point) {
  press(point);
  release();
  wait(kAfterTap);
}

void Player::drag(std::string_view name, Vec2 to) { drag(aimAt(name, named(name)), to); }

void Player::drag(Vec2 from, Vec2 to) {
  press(from);
  moveTo(to);
  release();
}

// Remembers the popups that are open before the event is handled, so that release can tell which
// of them this touch closed. Those already closing are left out.
void Player::press(Vec2 point) {
  finger_ = point;
  openAtPress_.clear();
  if (world_.isRunning()) {
    for (ui::Panel* popup : qv().popups.getPopups()) {
      if (!popup->isClosing()) openAtPress_.emplace_back(*popup);
    }
  }
  world_.input({Kind::Press, point.x, point.y});
}

void Player::moveTo(Vec2 point) {
  const Vec2 from = finger_;
  for (int step = 1; step <= kDragSteps; ++step) {
    // Reckoned from the start of the move, so rounding does not add up. From x 100 to 180 the
    // finger stops at 110, 120 and so on to 180, with a frame at each stop.
    finger_ = from + (point - from) * (static_cast<float>(step) / kDragSteps);
    world_.input({Kind::Move, finger_.x, finger_.y});
  }
}

// The input also runs a frame, so a popup that vanished or began to close by the end of that frame
// counts as closed by this touch.
void Player::release() {
  world_.input({Kind::Release, finger_.x, finger_.y});
  const auto closed = [](const engine::Ref<Node>& popup) {
    return !popup || static_cast<const ui::Panel&>(*popup).isClosing();
  };
  if (std::ranges::any_of(openAtPress_, closed)) {
    closedAPopupAt_ = world_.ports.clock.now();
  }
}

// Waits only for what is left of kSecondTap since the last popup closed; once that has passed, the
// span is zero and no frame runs.
void Player::waitToTapAgain() {
  if (closedAPopupAt_)
    wait(std::max<base::Seconds>(*closedAPopupAt_ + ui::Panel::kSecondTap - world_.ports.clock.now(), 0s));
}

void Player::type(std::string_view name, std::string_view text) {
  tap(name);
  const Node* field = qv().director.focus();
  if (!field) giveUp(std::string(name) + " takes no typing");
  // The keys go straight to the director, so the field is emptied without a frame in between. The
  // cursor must be at the end first, because each Backspace removes what stands before it.
  qv().director.handle({.kind = Kind::Key, .key = platform::EditKey::End});
  for (auto left = base::utf8::length(field->shownText()); left > 0; --left) {
    qv().director.handle({.kind = Kind::Key, .key = platform::EditKey::Backspace});
  }
  world_.input({.kind = Kind::Text, .text = std::string(text)});
}

void Player::pressBack() {
  world_.input({Kind::Back});
  wait(kAfterTap);
}

void Player::wait(base::Seconds span) { world_.advance(span); }

// Launches the app first, because conditions look into its services. The condition is checked
// before the clock, so it gets one try even with no patience, and a last one when the time is up.
bool Player::waitUpTo(base::Seconds patience, const std::function<bool()>& condition) {
  world_.launch();
  const base::Seconds end = world_.ports.clock.now() + patience;
  while (!condition()) {
    if (world_.ports.clock.now() >= end) return false;
    world_.step();
  }
  return true;
}

void Player::waitUntil(const std::function<bool()>& condition, base::Seconds patience) {
  if (!waitUpTo(patience, condition)) giveUp("what the player waited for did not happen");
}

// Returns the last match in drawing order, which is the topmost. The node still belongs to the
// scene.
Node& Player::waitFor(std::string_view name, base::Seconds patience) {
  if (!waitUpTo(patience, [&] { return sees(name); })) giveUp(std::string(name) + " is not shown");
  return *all(name).back();
}

void Player::waitForPlace(std::string_view place, base::Seconds patience) {
  if (!waitUpTo(patience, [&] { return qv().app.name == place && !qv().director.isChangingScene(); })) {
    giveUp("the player did not come to " + std::string(place));
  }
}

// Compares the whole text with the tip on screen now, so one that has already gone is found only
// in tips().
void Player::waitForTip(std::string_view text, base::Seconds patience) {
  if (!waitUpTo(patience, [&] { return tipShown_ == text; })) giveUp("no tip said " + std::string(text));
}

void Player::signInAsGuest() {
  // A player who has signed in before is let in without a tap.
  waitUntil([this] { return qv().app.name == app::kHallScene || canTap("login.guest"); });
  // Gives the app kQuiet to reach the hall by itself, and taps only when that time runs out.
  if (!waitUpTo(kQuiet, [] { return qv().app.name == app::kHallScene; })) tap("login.guest");
  waitForPlace(app::kHallScene);
  waitUntil([] { return qv().socket.isConnected(); });
  closePopups();
  if (sees("hall.guide")) followGuide();
}

// The guide goes only when it is followed, and the shorter way is a look into the lobby.
void Player::followGuide() {
  tap("guide.rooms");
  if (qv().app.isInLobby()) tap("lobby.back");
  wait(kQuiet);
}

// Presses back until a whole kQuiet passes without a popup on top, so that a queued one has time
// to open. The overall limit keeps popups that reopen from holding the test forever.
void Player::closePopups() {
  const base::Seconds end = world_.ports.clock.now() + kPatience;
  while (waitUpTo(kQuiet, [] { return qv().popups.isTopLevelPop(); })) {
    if (world_.ports.clock.now() >= end) giveUp("the popups do not close");
    pressBack();
    wait(kAfterTap);
  }
}

// Lists each name once but repeats words as often as they are shown. It reads the app's services,
// so the app must be running, which the callers ensure by waiting first.
void Player::giveUp(const std::string& what) const {
  std::vector<std::string> names, words;
  for (const Node* node : all([](const Node&) { return true; })) {
    if (!node->name().empty() && std::ranges::count(names, node->name()) == 0) names.push_back(node->name());
    if (hasWords(*node)) words.push_back(node->shownText());
  }
  throw std::runtime_error(what + "\nin " + qv().app.name + "\nnames: " + base::join(names, " ") +
                           "\nwords: " + base::join(words, " | ") + "\ntips: " + base::join(tips_, " | "));
}

}  // namespace support
