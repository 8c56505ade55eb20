/*
 * Lays out a non-modal help panel around its centre from the title and text passed in: the close
 * button goes 36 units inside the top right corner, at (314, 204), and the text scrolls, so a long
 * one still fits.
 */
#include "features/tree/LotteryDialogs.h"

#include "engine/Label.h"
#include "ui/Res.h"
#include "ui/ScrollText.h"

namespace tree {
namespace {

constexpr ui::Size kSize{700, 480}, kTextArea{620, 340};

}  // namespace

LotteryHelpPopup::LotteryHelpPopup(const std::string& title, const std::string& text)
    : Panel({.name = "LotteryHelpPopup", .size = kSize, .background = Res::lottery_help_bg, .modal = false}) {
  addClose({kSize.width / 2 - 36, kSize.height / 2 - 36}, Res::lottery_close1);
  add<ui::Label>({.at = {0, kSize.height / 2 - 44}, .name = "lottery.rules.title"}, title,
                 engine::LabelStyle{.size = 30, .color = {255, 209, 82}, .bold = true, .maxWidth = 520});
  add<ui::ScrollText>({.at = {0, -30}, .name = "lottery.rules.text"}, kTextArea, text,
                      engine::LabelStyle{.size = 22, .color = {255, 246, 201}});
}

}  // namespace tree
