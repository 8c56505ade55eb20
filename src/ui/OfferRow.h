#pragma once

#include "ui/UIButton.h"

namespace ui {

struct OfferRowOptions {
  bool featured = false;  // taller and bright, with a turning light and stars around the icon
  Picture icon;
  std::string text;
  std::string formerText;  // below it, struck through
  // On a banner across the top left corner: a number such as "+50%", or a picture.
  std::string bannerNumber;
  Picture bannerMark;
  ButtonOptions button;
};

// One line of a list of things to take or buy: an icon, a text and a button. Anchored at its centre. The button is
// named as the row with ".button", the texts with ".text" and ".former".
class OfferRow : public Node {
 public:
  using Options = OfferRowOptions;

  OfferRow(std::string_view name, const Options& options);

  UIButton& button() { return *button_; }

 private:
  void addIcon(const Options& options);
  void playStarAnimation();
  void addTexts(const Options& options);
  void addBanner(const Options& options);

  UIButton* button_;
};

}  // namespace ui
