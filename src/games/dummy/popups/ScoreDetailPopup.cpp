/*
 * Lays out one panel for each view, with the rank, name and total in its header and three rows
 * below: melds, hand and flowers, each ending in its score. The constructor builds it all once
 * from end_ and nothing changes afterwards. Cards and flowers are set in a strip from left to
 * right, with a step that shrinks when the row would grow too long. Closing it calls notReady, as
 * there is no way to continue from here.
 */
#include "games/dummy/popups/ScoreDetailPopup.h"

#include "app/NameUtil.h"
#include "app/Services.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/dummy/CardMarks.h"
#include "games/dummy/DummyRes.h"
#include "games/dummy/popups/SeatTiles.h"
#include "games/dummy/views/CardView.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace dummy {
namespace {

namespace anchors = engine::anchors;
using engine::LabelStyle;
using room::Label;
using room::Node;
using room::Sprite;
using room::Vec2;

// The panels stand as the table's seats do: view 0 top right, 1 bottom right, 2 bottom left (the own seat), 3 top left.
constexpr Vec2 kPanelAt[] = {{313, 168}, {313, -168}, {-313, -168}, {-313, 168}};
constexpr ui::Size kSize{1280, 720};
// The order in which the panels are made; each still stands at its view's place.
constexpr int kDrawOrder[] = {3, 0, 1, 2};
constexpr Vec2 kCloseAt{598, 320};

// From a panel's centre: the header, and the three rows of melds, hand and flowers.
// The total stays clear of the close button, which stands on the top right panel's corner.
constexpr Vec2 kRankAt{-268, 128}, kNameAt{-222, 126}, kTotalAt{228, 126};
// Melds, hand and flowers from top to bottom, 84 apart; the index is the row number used by
// addCards() and addFlowers(), and picks the label in kRowKeys too.
constexpr float kRowY[] = {55, -29, -113};
// A label may reach from -292 to -206, short of the first card's centre at -178. The score is
// anchored on its right at 294 and may be 56 wide, so it starts at 238 or later, beyond the last
// card's centre at -178 + 393 = 215.
constexpr float kLabelX = -292, kFirstX = -178, kScoreX = 294, kLabelRoom = 86, kNameRoom = 280;
constexpr float kRankScale = 0.39f;

// Cards stand 49 apart; a longer row is squeezed into the same span.
constexpr float kCardScale = 0.55f, kCardStep = 49, kCardSpan = 393;
// Nine cards at the full step span 8 * 49 = 392, which just fits 393; the tenth would not.
constexpr std::size_t kCardsUnsqueezed = 9;
constexpr float kFlowerStep = 70, kFlowerSpan = 350, kFirstFlowerX = kFirstX + 8;
// Six flowers at the full step span 5 * 70 = 350, exactly kFlowerSpan.
constexpr std::size_t kFlowersUnsqueezed = 6;
// A flower badge: the flower's words over its value.
constexpr Vec2 kFlowerWordsAt{0, 14}, kFlowerValueAt{0, -19};
constexpr float kValueScale = 0.85f;

constexpr std::string_view kPanel = "image/dummyroom/result_detail_%s.png", kClose = "image/dummyroom/result_close.png";
constexpr std::string_view kFlowerBackground = "image/dummyroom/%s.png";
constexpr std::string_view kFlowerWords = "platform/image/dummyroom/flower/badge_%s%s.png";
constexpr std::string_view kRowKeys[] = {"RESULT_CARD1", "RESULT_CARD2", "RESULT_CARD3"};

// A row of n items has n - 1 gaps. Ten cards get 393 / 9 = 43.67 each, so the last one still
// stands at 393. The division is reached only above the limit, so an empty row or a single item
// never divides by zero or less.
float stepOf(std::size_t count, std::size_t unsqueezed, float step, float span) {
  return count > unsqueezed ? span / static_cast<float>(count - 1) : step;
}

void addScore(Node& panel, float y, int score) {
  panel.add<Label>({.at = panel.center() + Vec2{kScoreX, y}, .anchor = anchors::kRight, .name = "detail.rowScore"},
                   std::to_string(score),
                   LabelStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 56});
}

}  // namespace

// The lines are needed only while the panels are built, so they stay local. They are read from
// end_, since the parameter has been moved from.
ScoreDetailPopup::ScoreDetailPopup(GameEnd end, ResultHooks hooks)
    : Panel({.name = kName, .size = kSize, .background = Res::Common_Blank}),
      end_(std::move(end)),
      hooks_(std::move(hooks)) {
  const ResultTiles lines = resultTiles(end_.over, end_.ownSeat);
  for (const int view : kDrawOrder) {
    // A view without a line still gets its panel, so the four corners are filled at a table with
    // fewer players.
    if (const auto& line = lines[static_cast<std::size_t>(view)]) {
      addSeat(view, *line);
    } else {
      addEmptySeat(view);
    }
  }
  addClose(kCloseAt, kClose);
}

void ScoreDetailPopup::addSeat(int view, const ResultLine& line) {
  const protocol::dummy::Outcome& outcome = line.outcome;
  auto& panel = add<Sprite>({.at = kPanelAt[view], .name = base::fill("dummy.detail.seat.%s", view)},
                            tiles::pictureOf(kPanel, view));
  const Vec2 centre = panel.center();
  panel.add<Sprite>({.at = centre + kRankAt, .scale = kRankScale, .name = "detail.rank"},
                    tiles::rankPicture(line.rank));
  panel.add<Label>({.at = centre + kNameAt, .anchor = anchors::kLeft, .name = "detail.name"},
                   app::NameUtil::getNewSplitName(tiles::playerOf(end_, outcome.uid).nickName, 11, 34),
                   LabelStyle{.size = 26, .bold = true, .maxWidth = kNameRoom, .shadow = engine::TextShadow{}});
  panel.add<Label>({.at = centre + kTotalAt, .anchor = anchors::kRight, .name = "detail.total"},
                   poker::text("DUMMY", "SCORE") + std::to_string(outcome.totalScores),
                   LabelStyle{.size = 26,
                              .color = ui::palette::kGold,
                              .bold = true,
                              .maxWidth = 200,
                              .outline = engine::TextOutline{engine::Color::hex(0x3a1a08)}});

  for (int row = 0; row < 3; ++row) {
    panel.add<Label>({.at = centre + Vec2{kLabelX, kRowY[row]}, .anchor = anchors::kLeft},
                     poker::text("DUMMY", kRowKeys[row]),
                     LabelStyle{.size = 20, .color = ui::palette::kBody, .bold = true, .maxWidth = kLabelRoom});
  }
  // The two card rows differ only in their list, score and row index; flowers have a method of
  // their own because they are drawn as badges.
  addCards(panel, 0, outcome.suitCards, outcome.suitScores);
  addCards(panel, 1, outcome.handCards, outcome.handScores);
  addFlowers(panel, outcome.flowerCards, outcome.flowerScores);
}

void ScoreDetailPopup::addEmptySeat(int view) {
  auto& panel = add<Sprite>({.at = kPanelAt[view], .name = base::fill("dummy.detail.seat.%s", view)},
                            tiles::pictureOf(kPanel, tiles::kNoPlayer));
  tiles::addNoPlayer(panel);
}

// The strip's origin is the first card's place, so the cards count their x from 0. An empty list
// leaves an empty strip, and the score is drawn all the same.
void ScoreDetailPopup::addCards(Node& panel, int row, std::span<const int> cards, int score) {
  const float step = stepOf(cards.size(), kCardsUnsqueezed, kCardStep, kCardSpan);
  auto& strip = panel.add<Node>(
      {.at = panel.center() + Vec2{kFirstX, kRowY[row]}, .name = row == 0 ? "detail.melds" : "detail.hand"});
  float x = 0;
  for (const int card : cards) {
    // The table has forgotten by now who laid which card, so no card carries an owner's flag.
    addCard(strip, {.at = {x, 0}, .scale = kCardScale}, card,
            marksOf(card, end_.firstCard, std::nullopt, end_.ownSeat));
    x += step;
  }
  addScore(panel, kRowY[row], score);
}

// A flower that shows nothing (the special card's) keeps its place empty.
void ScoreDetailPopup::addFlowers(Node& panel, std::span<const int> codes, int score) {
  // The step counts the unseen flowers too, since they take up a place: with three codes and the
  // middle one unseen, badges stand at 0 and 140.
  const float step = stepOf(codes.size(), kFlowersUnsqueezed, kFlowerStep, kFlowerSpan);
  auto& strip = panel.add<Node>({.at = panel.center() + Vec2{kFirstFlowerX, kRowY[2]}, .name = "detail.flowers"});
  float x = 0;
  for (const int code : codes) {
    const FlowerLook look = flowerLook(code);
    if (look.isSeen()) {
      auto& badge = strip.add<Sprite>({.at = {x, 0}, .name = base::fill("flower.%s", code)},
                                      base::fill(kFlowerBackground, look.background));
      // The words' picture is picked by "p" for a bonus or "d" for any other flower, followed by
      // the flower's number.
      badge.add<Sprite>({.at = badge.center() + kFlowerWordsAt},
                        base::fill(kFlowerWords, look.isBonus ? "p" : "d", look.number));
      badge.add<Sprite>({.at = badge.center() + kFlowerValueAt, .scale = kValueScale},
                        base::fill(DummyRes::flower_value, look.badge));
    }
    // Outside the condition, so that an unseen flower moves the next one along as well.
    x += step;
  }
  addScore(panel, kRowY[2], score);
}

// Runs notReady however the popup was closed, so the hook must cope with hideResults() at a game's
// start too.
void ScoreDetailPopup::onClearPopup() {
  if (hooks_.notReady) hooks_.notReady();
}

}  // namespace dummy
