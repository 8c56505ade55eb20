#pragma once

#include "baker/drawing/Canvas.h"

// The painters that a layer can name. docs/assets.md lists their parameters.
namespace baker {

struct Layer {
  Value subject;  // the value of the painter's own key
  Params& params;
  Box box;  // centred on the origin

  Value operator[](const std::string& key) const { return params[key]; }
};

using Painter = void (*)(Canvas&, const Layer&);

Painter painterNamed(std::string_view name);

// Plates.cpp
void paintButton(Canvas&, const Layer&);
void paintTile(Canvas&, const Layer&);
void paintPlate(Canvas&, const Layer&);
void paintPanel(Canvas&, const Layer&);
void paintWell(Canvas&, const Layer&);
void paintFrame(Canvas&, const Layer&);
void paintGradient(Canvas&, const Layer&);
void paintRibbon(Canvas&, const Layer&);

// Shapes.cpp
void paintDisc(Canvas&, const Layer&);
void paintRing(Canvas&, const Layer&);
void paintPolygon(Canvas&, const Layer&);
void paintLine(Canvas&, const Layer&);
void paintBubble(Canvas&, const Layer&);
void paintStar(Canvas&, const Layer&);

// Lights.cpp
void paintGlow(Canvas&, const Layer&);
void paintRays(Canvas&, const Layer&);
void paintSparkle(Canvas&, const Layer&);
void paintNight(Canvas&, const Layer&);

// Texts.cpp
void paintTitle(Canvas&, const Layer&);
void paintText(Canvas&, const Layer&);
void paintPictogram(Canvas&, const Layer&);

// Cards.cpp
void paintCard(Canvas&, const Layer&);
void paintCards(Canvas&, const Layer&);
void paintPip(Canvas&, const Layer&);
void paintDomino(Canvas&, const Layer&);
void paintDominoes(Canvas&, const Layer&);

// Money.cpp
void paintChip(Canvas&, const Layer&);
void paintCoin(Canvas&, const Layer&);
void paintPile(Canvas&, const Layer&);

// Each in the file of its name.
void paintDie(Canvas&, const Layer&);
void paintPage(Canvas&, const Layer&);
void paintSvg(Canvas&, const Layer&);
void paintTable(Canvas&, const Layer&);

}  // namespace baker
