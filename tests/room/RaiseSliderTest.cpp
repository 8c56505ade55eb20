/*
 * Checks the panel on which a player picks a raise by slider, by quick amount or by the confirm
 * button. An offer sets the unit, the carry, the range and the quick amounts; the choice comes
 * back through one callback as a tag and an amount. One slider serves a whole test, and its
 * reports pile up in order.
 */
#include "room/views/RaiseSlider.h"

#include "app/SignedIn.h"
#include "ui/Audio.h"

namespace room {
namespace {

using testing::ElementsAre;
using testing::Pair;

class RaisePanel : public app::SignedIn {
 protected:
  struct Offer {
    std::int64_t unit, carry, min, max;
    std::vector<std::int64_t> quick;
  };

  RaisePanel() {
    slider.onButtonClicked([this](int tag, std::int64_t money) { reports.emplace_back(tag, money); });
  }

  void offer(const Offer& offer) {
    // A choice hides the slider, so each offer has to show it again.
    slider.setVisible(true);
    slider.setABet(offer.unit).setMCarry(offer.carry).setValueRange(offer.min, offer.max).setAddNum(offer.quick);
    player.wait(0.2s);
  }

  RaiseSlider& slider = qv().director.runningScene()->add<RaiseSlider>();
  std::vector<std::pair<int, std::int64_t>> reports;
};

TEST_F(RaisePanel, SendsWhatItShowsRoundedAndWithinTheRange) {
  struct Case {
    Offer offer;
    double fraction;
    std::string_view shown;
    std::int64_t sent;
  };
  // Amounts go to the nearest unit and are then held within the range. With unit 100, 140 would
  // become 100, below the minimum, so 140 stays; 160 becomes 200. With unit 10, the third case
  // would reach 110 and is cut to the maximum of 108, shown as ALL IN. Unit 0 means no rounding,
  // and the last case must not overflow.
  const Case kCases[] = {
      {{100, 5000, 100, 1000}, 0.5, "500", 500},
      {{100, 5000, 100, 1000}, 0.51, "600", 600},
      {{10, 5000, 10, 108}, 0.98, "ALL IN", 108},
      {{100, 5000, 140, 1000}, 0, "140", 140},
      {{100, 5000, 160, 1000}, 0, "200", 200},
      {{0, 5000, 0, 1000}, 0.333, "333", 333},
      {{100, 5000, 0, 0}, 1, "0", 0},
      {{1, INT64_MAX, 2'000'000'000, INT64_MAX}, 0, "2b", 2'000'000'000},
  };
  for (const Case& each : kCases) {
    offer(each.offer);
    slider.setSliderPercentValue(each.fraction);
    EXPECT_EQ(player.reads("raise.amount"), each.shown);
    player.tap("raise.5");
    EXPECT_THAT(reports.back(), Pair(RaiseSlider::BTN5_CLICK, each.sent));
    EXPECT_FALSE(slider.isVisible());
  }
}

TEST_F(RaisePanel, WithoutAChoiceItIsAllIn) {
  // A carry of 80 below the minimum of 100, or a range of one value, leaves nothing to slide. The
  // button then sends the smaller of the carry and the maximum: 80 and 500.
  for (const auto& [forced, sent] : {std::pair{Offer{10, 80, 100, 1000}, 80}, {Offer{10, 2000, 500, 500}, 500}}) {
    offer(forced);
    EXPECT_FALSE(player.canTap("raise.thumb"));
    EXPECT_EQ(player.reads("raise.5"), std::to_string(sent));
    player.tap("raise.5");
    EXPECT_EQ(reports.back().second, sent);
  }
}

TEST_F(RaisePanel, TheFirstQuickAmountBeyondTheCarryGoesAllIn) {
  // A quick amount of 0 hides its button. With a carry of 100, 120 is the first one out of reach,
  // so its button sends 100 as all in, and the 150 after it is disabled.
  offer({10, 100, 20, 200, {0, 80, 120, 150}});
  EXPECT_FALSE(player.sees("raise.1"));
  EXPECT_EQ(player.reads("raise.3"), "ALL IN");
  EXPECT_FALSE(player.canTap("raise.4"));
  player.tap("raise.3");

  offer({100, 5000, 140, 1000, {140}});
  player.tap("raise.1");
  offer({100, 5000, 140, 1000});
  // A tap beside the buttons is reported too, with tag 0 and amount 0. The quick amount of 140
  // before it was sent as it stood, not rounded to the unit.
  player.tapAt({300, 500});
  EXPECT_THAT(reports, ElementsAre(Pair(3, 100), Pair(1, 140), Pair(0, 0)));
}

TEST_F(RaisePanel, TheThumbFollowsRealDragsAndAnnouncesAllInOnce) {
  offer({1, 5000, 0, 333});
  const Vec2 start = player.waitFor("raise.thumb").worldBox().center();
  const auto dragTo = [&](float height) {
    player.moveTo(start + Vec2{0, height});
    return slider.getValue();
  };
  player.press(start);
  EXPECT_EQ(dragTo(5), 0);
  EXPECT_NEAR(dragTo(100), 100, 8);
  EXPECT_EQ(dragTo(400), 333);
  // Going further past the top keeps the maximum and must not play the sound a second time.
  EXPECT_EQ(dragTo(420), 333);
  player.release();
  EXPECT_EQ(std::ranges::count(phone.ports.audio.played(), Audio::QIUQIU_ALLINSLIDER), 1);
}

}  // namespace
}  // namespace room
