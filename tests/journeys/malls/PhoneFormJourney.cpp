/*
 * Measures whether two close buttons overlap when the top-up form lies over another popup. Each
 * parameter picks an opener, a form variant and a window size; the fixture builds the world with
 * that window, opens the opener, and the test then puts the form on top and compares the two
 * boxes.
 */
#include "MallsJourney.h"
#include "engine/Node.h"

namespace malls_test {
namespace {

enum class Opener { pointsMall, activityCentre, luckyNumbers };

struct FormCase {
  Opener opener;
  const char* openerName;
  int way;  // 2: the number alone
  platform::PixelSize window;
};

// The top-up form stands over the popup that opened it, without the shade: each close button must be seen on its own.
class PhoneFormJourney : public MallsJourney, public testing::WithParamInterface<FormCase> {
 protected:
  PhoneFormJourney() : MallsJourney({.market = "th", .window = GetParam().window}) {}

  // Only the points mall is reached by a tap in the hall; the other two are opened through their
  // routes.
  void openOpener() {
    switch (GetParam().opener) {
      case Opener::pointsMall:
        return tapAndSettle("hall.pointsMall");
      case Opener::activityCentre:
        qv().routes.openActivities(std::nullopt, {});
        return;
      case Opener::luckyNumbers:
        qv().routes.openLuckyNumbers({});
        return;
    }
  }

  // Searches inside the named popup, because both popups call their button popup.close. The box
  // includes the button's children, so artwork that reaches beyond the button counts as well.
  engine::Rect closeOf(std::string_view popup) {
    return player.waitFor(popup).find("popup.close")->worldBoxWithChildren();
  }
};

TEST_P(PhoneFormJourney, TheFormsCloseButtonStandsApartFromItsOpeners) {
  openOpener();
  player.waitFor(GetParam().openerName);
  // Boxes are read in world coordinates, so each popup gets a second to come to rest before it is
  // measured.
  player.wait(1s);
  qv().routes.openPhoneCardPrize({.name = "Top-up", .operators = Json::array({1, 2, 3}), .way = GetParam().way});
  player.wait(1s);
  const engine::Rect form = closeOf("ExchangePhoneCardPopup"), opener = closeOf(GetParam().openerName);
  EXPECT_FALSE(form.intersects(opener)) << "the form's at " << form.left() << "," << form.bottom()
                                        << ", its opener's at " << opener.left() << "," << opener.bottom();
}

constexpr platform::PixelSize kNarrow{1280, 720}, kWide{1440, 720};

// Way 0 runs in both windows for each opener, and way 2 once for each.
INSTANTIATE_TEST_SUITE_P(EveryOpener, PhoneFormJourney,
                         testing::Values(FormCase{Opener::pointsMall, "PointsMallPopup", 0, kNarrow},
                                         FormCase{Opener::pointsMall, "PointsMallPopup", 0, kWide},
                                         FormCase{Opener::pointsMall, "PointsMallPopup", 2, kNarrow},
                                         FormCase{Opener::activityCentre, "ActivityPopup", 0, kNarrow},
                                         FormCase{Opener::activityCentre, "ActivityPopup", 0, kWide},
                                         FormCase{Opener::activityCentre, "ActivityPopup", 2, kWide},
                                         FormCase{Opener::luckyNumbers, "BigSurprisePopup", 0, kNarrow},
                                         FormCase{Opener::luckyNumbers, "BigSurprisePopup", 0, kWide},
                                         FormCase{Opener::luckyNumbers, "BigSurprisePopup", 2, kNarrow}));

}  // namespace
}  // namespace malls_test
