/*
 * Shows the common dialogs and one sample of each widget in pictures. Showcase gathers the widgets
 * in a tabbed dialog, while the tests open popups directly and clear them between pictures. Nobody
 * signs in, so the fixture just waits for the start to settle.
 */
#include "app/RoomListNoMoneyPopup.h"
#include "engine/NineSlice.h"
#include "engine/Sheet.h"
#include "support/app/Tour.h"
#include "ui/CommonPopup.h"
#include "ui/EditBox.h"
#include "ui/HeaderNode.h"
#include "ui/HelpBubble.h"
#include "ui/ListView.h"
#include "ui/NumberImage.h"
#include "ui/ProgressBar.h"
#include "ui/RichLabel.h"
#include "ui/ScrollText.h"
#include "ui/SlidingButton.h"
#include "ui/TabbedDialog.h"

namespace ui {
namespace {

using poker::text;

// Eight copies of one tip, each followed by a space, make a text long enough to wrap.
std::string longText() {
  std::string lines;
  for (int count = 0; count < 8; ++count) lines += text("DUMMY", "EXIT_ROOM_TIP") + " ";
  return lines;
}

// One of each widget.
class Showcase : public TabbedDialog {
 public:
  Showcase()
      : TabbedDialog(Res::tips_title, {{"tab.messages", text("MESSAGE", "MEESAGE_TITLE")},
                                       {"tab.notices", text("MESSAGE", "NOTICE_TITLE")}}) {
    tabs().select(0);
    addList();
    addInputs();
    add<SlidingButton>({.at = {90, -150}});
    add<SlidingButton>({.at = {230, -150}}).setChecked(false);
    // The "#" names frames of a sheet, so glyphs_ must be loaded by now. It is, because members
    // are built before the constructor's body runs.
    add<NumberImage>({.at = {320, -150}}, "#room_y_%s.png").setNumber("+12.5k");
    add<ProgressBar>({.at = {20, -100}}, Res::Common_progress_bg_2, Res::Common_progress_2,
                     ProgressBar::Sizes{430, 24, 30, 18})
        .setValue(0.6);
    // The value carries its own square brackets, which must appear as text and not be read as a
    // tag.
    add<RichLabel>(
        {.at = {20, -200}},
        {.str = text("FRIEND", "REQUEST_ADD_FRIEND"), .values = {"[Sari]"}, .fontSize = 24, .rowWidth = 430});
  }

 private:
  // Kept as a member so that the sheet lives as long as the dialog that draws from it.
  engine::Sheet glyphs_{"image/commonroom/room_y_num.sheet"};

  void addList() {
    auto& list =
        add<ListView>({.at = kPageArea.origin, .anchor = anchors::kBottomLeft}, Size{460, kPageArea.size.height});
    // The builder runs with a row's index. Row 1 shows the dark avatar and the disabled button,
    // and row 2 a different caption.
    list.addNodes({460, 96}, [](Node& row, std::size_t index) {
      row.add<NineSlice>({.at = row.center()}, Res::hall_popup_item_bg, Size{460, 90});
      auto& avatar = row.add<HeaderNode>({.at = {52, 48}}, Res::Common_default_woman, Size{72, 72});
      if (index == 1) avatar.setDark();
      row.add<UIButton>({.at = {350, 48}}, {.normal = Res::common_mid_green_btn,
                                            .disable = Res::common_mid_gray_btn,
                                            .text = text("BANKRUPT", index == 2 ? "BTN_GO_SHOP" : "PAY_NOW")})
          .setButtonEnabled(index != 1);
    });
    // The builder must be set first, since the length is what calls for rows.
    list.setLengthAndJump(20);
  }

  void addInputs() {
    // The background is added before its field, so it lies beneath. It spans x from 20 to 450 and
    // the field from 32 to 438, leaving 12 on either side.
    add<NineSlice>({.at = {235, 110}}, Res::Common_chat_input_bg, Size{430, 56});
    add<EditBox>({.at = {32, 110}}, {.size = {406, 0}, .placeHolder = text("FRIEND", "INPUT_FRIENDID")});
    add<NineSlice>({.at = {235, 0}}, Res::Common_chat_input_bg, Size{430, 140});
    // The name lets the Widgets test type into this field.
    add<EditBox>({.at = {32, 0}, .name = "notes"}, {.size = {406, 124}, .mode = InputMode::MultiLine});
  }
};

class WidgetTour : public support::Tour {
 protected:
  WidgetTour() { player.wait(2s); }

  void look(std::string_view shot) {
    player.wait(0.5s);
    shoot(shot);
    qv().popups.removeAllPopup();
  }
};

TEST_P(WidgetTour, Dialogs) {
  show<CommonPopup>({.text = text("POPUPFRAME", "EXITPOPUP"), .popType = CommonPopup::TWOBTN});
  look("widget_message");
  show<app::RoomListNoMoneyPopup>(app::RoomListNoMoneyPopup::RoomType);
  look("widget_no_money");
  // The dialog, the bubble, the top tip and the loading sign are stacked on purpose for a single
  // picture.
  show<Dialog>(kMediumFrame, Res::tips_title);
  show<HelpBubble>({.title = text("MESSAGE", "NOTICE_TITLE"), .text = longText()});
  qv().tips.showTopTip(TopTip{.text = longText(), .image = Res::Common_coin});
  qv().loading.show();
  look("widget_help");
}

TEST_P(WidgetTour, Widgets) {
  show<Showcase>();
  player.type("notes", text("DUMMY", "EXIT_ROOM_TIP"));
  shoot("widget_widgets");
}

TOUR_EVERY_MARKET(WidgetTour);

}  // namespace
}  // namespace ui
