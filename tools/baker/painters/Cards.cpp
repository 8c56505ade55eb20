/*
 * Draws cards, dominoes and suit pips as vector shapes. The single painters and the hands go
 * through the same two piece functions, which share a signature so that one layout routine serves
 * both kinds. A piece starts with a blank body, and everything on it is measured from that body,
 * so it scales with the box. A Box is given as width, height and then its centre.
 */
#include <algorithm>
#include <cmath>
#include <sstream>

#include "baker/drawing/Lettering.h"
#include "baker/painters/Painters.h"
#include "baker/painters/Pips.h"

// Playing cards and dominoes, singly and as hands.
namespace baker {
namespace {

// The order must match kSuitLetters and the suit numbers in card codes, as both are used as
// indexes.
enum class Suit { diamond, club, heart, spade };

constexpr std::string_view kSuitLetters = "dchs";
// A rank's index is its value less 2, which cardName relies on.
constexpr std::array<std::string_view, 13> kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr double kCardShape = 0.73, kDominoShape = 0.52;  // width over height

using PiecePainter = void (*)(Canvas&, const std::string& name, Box box, const Paint& back);

// Only the first letter counts, so "h" and "hearts" are the same suit.
Suit suitOf(std::string_view name) {
  const auto index = name.empty() ? name.npos : kSuitLetters.find(name.front());
  if (index == name.npos) fail("\"{}\" is no suit", name);
  return static_cast<Suit>(index);
}

Paint colourOf(Suit suit) { return suit == Suit::diamond || suit == Suit::heart ? "crimson" : "ink"; }

// The outlines below lie in a square from -1 to 1.
void heartOutline(cairo_t* cairo) {
  cairo_move_to(cairo, 0, 0.98);
  cairo_curve_to(cairo, -0.3, 0.5, -0.98, 0.1, -0.98, -0.42);
  cairo_curve_to(cairo, -0.98, -1.02, -0.18, -1.1, 0, -0.48);
  cairo_curve_to(cairo, 0.18, -1.1, 0.98, -1.02, 0.98, -0.42);
  cairo_curve_to(cairo, 0.98, 0.1, 0.3, 0.5, 0, 0.98);
}

void spadeOutline(cairo_t* cairo) {
  cairo_move_to(cairo, 0, -1);
  cairo_curve_to(cairo, 0.3, -0.55, 0.88, -0.22, 0.88, 0.22);
  cairo_curve_to(cairo, 0.88, 0.72, 0.2, 0.78, 0, 0.3);
  cairo_curve_to(cairo, -0.2, 0.78, -0.88, 0.72, -0.88, 0.22);
  cairo_curve_to(cairo, -0.88, -0.22, -0.3, -0.55, 0, -1);
}

// Shared by spade and club. It runs the same way round as the spade, so where they overlap the
// shape stays filled under cairo's default winding rule.
void stemOutline(cairo_t* cairo) {
  cairo_move_to(cairo, 0.05, 0);
  cairo_curve_to(cairo, 0.05, 0.6, 0.15, 0.82, 0.36, 1);
  cairo_line_to(cairo, -0.36, 1);
  cairo_curve_to(cairo, -0.15, 0.82, -0.05, 0.6, -0.05, 0);
}

void drawPip(Canvas& canvas, Suit suit, Box box, const Paint& paint) {
  const Canvas::Saved saved(canvas);
  canvas.translate(box.x, box.y);
  // One unit becomes half the short side, so the outlines fit the box and keep their proportions
  // in one that is not square.
  canvas.scale(box.shortSide() / 2, box.shortSide() / 2);
  switch (suit) {
    case Suit::diamond:
      canvas.polygon({{0, -1}, {0.78, 0}, {0, 1}, {-0.78, 0}});
      break;
    case Suit::heart:
      heartOutline(canvas.cairo());
      break;
    case Suit::spade:
      spadeOutline(canvas.cairo());
      stemOutline(canvas.cairo());
      break;
    case Suit::club:
      // The small circle in the middle closes the gap that the three leaves leave between them.
      canvas.circle({0, -0.54}, 0.44).circle({-0.52, 0.2}, 0.44).circle({0.52, 0.2}, 0.44).circle({}, 0.24);
      stemOutline(canvas.cairo());
      break;
  }
  canvas.fill(paint);
}

// The ivory body that cards and dominoes share; gives its box.
Box drawBlank(Canvas& canvas, Box box, double roundness) {
  // The depth follows the size within limits: a short side of 100 gives 3, one of 20 gives 1, one
  // of 200 gives 4. The body is shrunk and lifted by parts of it to make room for the shadow, so
  // callers must lay out inside the returned box.
  const double depth = std::clamp(box.shortSide() * 0.03, 1.0, 4.0), radius = box.shortSide() * roundness;
  const Box body = box.inset(depth * 0.6).moved(0, -depth * 0.4);
  canvas.shadow(body, radius, depth);
  canvas.rounded(body, radius).fill("ivory");
  canvas.rounded(body.inset(0.5), radius).stroke("#8d836a90", 1);
  return body;
}

void drawBack(Canvas& canvas, Box body, const Paint& paint) {
  const Canvas::Saved saved(canvas);
  const double unit = body.shortSide(), radius = unit * 0.06;
  const Box field = body.inset(unit * 0.055);
  canvas.rounded(field, radius).fill(std::vector{paint.middle(), paint.last().darker(0.2)});
  canvas.rounded(field.inset(unit * 0.05), radius * 0.6).stroke("gold/85", unit * 0.018);
  // Keeps the lattice inside the gold frame until the saved state is restored. Hence the lines can
  // simply overshoot.
  canvas.rounded(field.inset(unit * 0.05), radius * 0.6).clip();
  const double reach = body.width + body.height;
  // Each turn adds two lines of opposite slant that cross at (x, 0). They are stroked once as a
  // single path, so the translucent white does not get brighter at the crossings.
  for (double x = -reach; x <= reach; x += reach / 13) {
    canvas.line({{x - reach, -reach}, {x + reach, reach}}).line({{x + reach, -reach}, {x - reach, reach}});
  }
  canvas.stroke("white/16", unit * 0.014);
  canvas.circle({body.x, body.y}, unit * 0.21).fillWithRim(paint.last().darker(0.35), "gold", unit * 0.02);
  drawPip(canvas, Suit::diamond, body.square().scaled(0.27, 0.27), "gold");
}

void drawJoker(Canvas& canvas, Box body, const Paint& colour) {
  // Five letters at this spacing have their centres from 16 to 80 on a body 100 high.
  const double step = body.height * 0.16;
  double y = body.top() + step;
  for (const char* letter : {"J", "O", "K", "E", "R"}) {
    drawText(canvas, letter, {.font = step * 1.15, .weight = PANGO_WEIGHT_HEAVY, .fill = colour},
             {step, step, body.left() + body.width * 0.17, y});
    y += step;
  }
  drawPictogram(canvas, "🎭", body.square().scaled(0.6, 0.6).moved(body.width * 0.14, body.height * 0.08));
}

// A bust in the suit's colour, told apart by its hair and headgear.
void drawCourtFigure(Canvas& canvas, const std::string& rank, Suit suit, Box box) {
  // Later shapes cover earlier ones, so the order matters: hair lies behind robe and face, a
  // king's beard goes over the face but under the eyes and mouth, and the headgear comes last.
  const Canvas::Saved saved(canvas);
  const Paint robe = colourOf(suit), hair = rank == "K" ? "#b9bcc6" : "#6b3a1a", goldEdge = "#a8640a";
  canvas.translate(box.x, box.y);
  // From here the figure is 100 units wide, with its origin at the centre of the box. The width
  // sets both scales, so nothing is stretched.
  canvas.scale(box.width / 100, box.width / 100);

  // Both kinds of hair begin at -54; the queen's reaches down to 22, behind the robe, and the
  // others' stops at -4.
  canvas.rounded({62, rank == "Q" ? 76.0 : 50.0, 0, rank == "Q" ? -16.0 : -29.0}, 26).fill(hair);
  canvas.rounded({100, 54, 0, 29}, {27, 27, 8, 8}).fill(robe);
  canvas.polygon({{-24, 3}, {24, 3}, {0, 20}}).fill("gold");
  drawPip(canvas, suit, {29, 29, 0, 38}, "white");
  canvas.ellipse({46, 52, 0, -21}).fill("#ffd9b0");
  if (rank == "K") canvas.polygon({{-22, -14}, {0, -11}, {22, -14}, {14, 6}, {0, 15}, {-14, 6}}).fill(hair);
  canvas.circle({-9, -24}, 3).circle({9, -24}, 3).fill("ink");
  canvas.line({{-5, -8}, {0, -6}, {5, -8}}).stroke("crimson", 3);

  // The jack wears a feathered cap and returns here; the crown below is for king and queen.
  if (rank == "J") {
    canvas.polygon({{8, -52}, {22, -76}, {42, -80}, {32, -60}}).fillWithRim("gold", goldEdge, 1.5);
    canvas.ellipse({72, 28, -2, -49}).fill(robe);
    canvas.rounded({56, 7, 0, -39}, 3).fill("amber");
    return;
  }
  // The king's crown is taller: its outer points reach -72 and the middle one -80, against -58 and
  // -66 for the queen.
  const double tip = rank == "K" ? -72 : -58;
  canvas.polygon({{-25, -39}, {-32, tip}, {-14, -53}, {0, tip - 8}, {14, -53}, {32, tip}, {25, -39}})
      .circle({-32, tip}, 3.5)
      .circle({0, tip - 8}, 4)
      .circle({32, tip}, 3.5)
      .fillWithRim("gold", goldEdge, 1.5);
}

void drawCard(Canvas& canvas, const std::string& name, Box box, const Paint& back) {
  const Box body = drawBlank(canvas, box, 0.1);
  if (name == "blank") return;
  if (name == "back") return drawBack(canvas, body, back);
  if (name == "joker" || name == "redjoker") return drawJoker(canvas, body, name == "joker" ? "ink" : "crimson");

  // All but the last letter is the rank, so "10h" splits into "10" and "h". An empty name gives an
  // empty rank and fails on the next line.
  const std::string rank = name.substr(0, name.size() - 1);
  if (std::ranges::find(kRanks, rank) == kRanks.end()) fail("\"{}\" is no card", name);
  const Suit suit = suitOf(name.substr(rank.size()));
  const Paint colour = colourOf(suit);
  // The height limits the unit too, so on a wide body the marks do not outgrow the card. The
  // column is the centre line of rank and small pip.
  const double unit = std::min(body.width, body.height * 0.76), column = body.left() + unit * 0.215;
  {
    // Ten is narrowed, not shrunk, to keep to the strip that shows in an overlapping hand.
    const Canvas::Saved saved(canvas);
    canvas.translate(column, body.top() + unit * 0.235);
    canvas.scale(rank == "10" ? 0.78 : 1, 1);
    drawText(canvas, rank, {.font = unit * 0.41, .weight = PANGO_WEIGHT_BOLD, .fill = colour}, {unit, unit});
  }
  drawPip(canvas, suit, {unit * 0.23, unit * 0.23, column, body.top() + unit * 0.56}, colour);
  // A square of 0.54 units whose centre is 0.36 from the right and 0.39 from the bottom, which
  // leaves margins of 0.09 and 0.12.
  const Box corner{unit * 0.54, unit * 0.54, body.right() - unit * 0.36, body.bottom() - unit * 0.39};
  if (rank == "J" || rank == "Q" || rank == "K") return drawCourtFigure(canvas, rank, suit, corner);
  drawPip(canvas, suit, corner, colour);
}

void drawDominoHalf(Canvas& canvas, int count, Box half) {
  // A lone pip is drawn at twice the radius.
  const double unit = half.shortSide(), radius = unit * (count == 1 ? 0.2 : 0.1);
  for (const Point place : pipPlaces(count)) {
    canvas.circle({half.x + place.x * half.width * 0.23, half.y + place.y * half.height * 0.265}, radius)
        .fill("crimson");
  }
}

void drawDomino(Canvas& canvas, const std::string& name, Box box, const Paint& back) {
  Box body = drawBlank(canvas, box, 0.15);
  if (name == "blank") return;
  if (name == "back") return drawBack(canvas, body, back);
  // Two digits are the upper and lower half, "35" being 3 above 5. A single digit is the lower
  // half, with 0 above it.
  if (name.empty() || name.size() > 2) fail("\"{}\" is no domino", name);

  const Canvas::Saved saved(canvas);
  canvas.translate(body.x, body.y);
  // In a box wider than it is high the canvas is turned and the sides are swapped, so the code
  // below only deals with an upright piece centred on the origin.
  if (body.width > body.height) canvas.rotate(-90);
  body = {body.shortSide(), std::max(body.width, body.height)};
  const Box half = body.scaled(1, 0.49);
  drawDominoHalf(canvas, name.size() == 2 ? name.front() - '0' : 0, half.moved(0, -half.height / 2));
  drawDominoHalf(canvas, name.back() - '0', half.moved(0, half.height / 2));
  canvas.rounded({body.width * 0.74, std::max(1.2, body.width * 0.045)}, 1).fill("crimson");
}

// A number is the byte that the servers use: the suit in its high half, the value (2 to 14) in its low half.
std::string cardName(Value card) {
  if (!card.isNumber()) return card.text("back");
  // Code 46 is 2 * 16 + 14: suit 2 is "h" and value 14 is the ace, so the name is "Ah". A negative
  // code gives a negative suit and is refused.
  const int code = card.number(), suit = code >> 4, value = code & 15;
  if (suit < 0 || suit > 3 || value < 2 || value > 14) fail("{} is no card", code);
  return std::string(kRanks[value - 2]) + kSuitLetters[suit];
}

void drawHand(Canvas& canvas, const Layer& layer, PiecePainter drawPiece, double shape, const char* defaultBack) {
  std::vector<std::string> names;
  std::istringstream words(layer.subject.text());
  for (std::string name; words >> name;) names.push_back(name);
  // At least one gap is assumed, so that a single piece does not lead to a division by zero below.
  const double fan = layer["fan"].number(), gaps = std::max(1.0, names.size() - 1.0);
  // The slant of the outermost piece: five pieces with a fan of 5 degrees have four gaps, so it
  // leans by 10.
  const double tilt = std::abs(fan) * gaps / 2 * kDegree;
  const Paint back = layer["back"].paint(defaultBack);

  // Room is left for the corners of the outermost pieces, which swing out and down.
  const double height = layer.box.height / (1 + std::sin(tilt) * 0.75);
  const Box piece{height * shape, height};
  // The width that a piece takes up once it leans as far as the outermost one.
  const double widest = piece.width * std::cos(tilt) + height * std::sin(tilt);
  // Fanned pieces overlap and straight ones stand slightly apart, unless the box is too narrow.
  // Five straight pieces 50 wide would step by 51.5, but a box of 210 allows only (210 - 50) / 4 =
  // 40, so they overlap.
  const double step = std::min(piece.width * (fan ? 0.62 : 1.03), (layer.box.width - widest) / gaps);
  // Painted from left to right, so each piece covers the right side of the one before and the
  // ranks on the left stay visible.
  for (std::size_t i = 0; i < names.size(); ++i) {
    // An underscore keeps a place empty: it still counts, so the others do not close up.
    if (names[i] == "_") continue;
    // For five pieces the place runs from -2 to 2 and outward from -1 to 1.
    const double place = i - (names.size() - 1) / 2.0, outward = place / (gaps / 2);
    const Canvas::Saved saved(canvas);
    // The square bends the row into an arc, with the middle highest and the ends lowest. Without a
    // fan the piece is as high as the box, and the shift is zero.
    canvas.translate(place * step, (outward * outward - 0.75) * (layer.box.height - height) * 0.5);
    canvas.rotate(place * fan);
    drawPiece(canvas, names[i], piece, back);
  }
}

}  // namespace

void paintCard(Canvas& canvas, const Layer& layer) {
  drawCard(canvas, cardName(layer.subject), layer.box, layer["back"].paint("red"));
}

void paintDomino(Canvas& canvas, const Layer& layer) {
  drawDomino(canvas, layer.subject.text("back"), layer.box, layer["back"].paint("blue"));
}

void paintCards(Canvas& canvas, const Layer& layer) { drawHand(canvas, layer, drawCard, kCardShape, "red"); }
void paintDominoes(Canvas& canvas, const Layer& layer) { drawHand(canvas, layer, drawDomino, kDominoShape, "blue"); }

void paintPip(Canvas& canvas, const Layer& layer) {
  const Suit suit = suitOf(layer.subject.text());
  // A given fill takes precedence over the suit's own colour.
  drawPip(canvas, suit, layer.box, layer["fill"].given() ? Paint(layer["fill"]) : colourOf(suit));
}

}  // namespace baker
