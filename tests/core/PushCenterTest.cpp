/*
 * Exercises the event bus: listeners are kept by event and owner, called in order of registering,
 * and removed by handle, by event and owner, or by owner alone.
 */
#include "CoreStage.h"

namespace poker {
namespace {

constexpr Event<> kRang{"RANG"};
constexpr Event<std::string> kSaid{"SAID"};

class PushCenterTest : public CoreStage {
 protected:
  PushCenter& bus = core.bus;
  base::Lifetime a, b, c;
};

TEST_F(PushCenterTest, CallsEachOwnerOnceInTheOrderOfRegistering) {
  bus.addListener(kSaid, a, note("a"));
  bus.addListener(kSaid, b, [this](const std::string& word) { trace.push_back(word); });
  bus.addListener(kSaid, a, note("ignored"));
  const auto ring = bus.addListener(kRang, a, note("ring"));
  bus.pushEvent(kSaid, "hello");
  EXPECT_EQ(noted(), "a hello");

  bus.removeListenerByNameAndTag(kSaid, a);
  // Registering anew puts the owner at the end, so "hello" now comes before "again".
  bus.addListener(kSaid, a, note("again"));
  bus.pushEvent(kSaid, "hello");
  bus.pushEvent(kRang);
  EXPECT_EQ(noted(), "hello again ring");

  bus.removeListener(ring);
  bus.pushEvent(kRang);
  EXPECT_EQ(noted(), "");
}

TEST_F(PushCenterTest, APushKeepsToItsSnapshotButNeverCallsTheDead) {
  // The running push still calls b, which was in its list when it began, but skips c, whose
  // lifetime has ended. The listener added here waits for the next push.
  bus.addListener(kRang, a, [this] {
    bus.removeListenersByTag(a);
    bus.removeListenersByTag(b);
    c.endLifetime();
    bus.addListener(kRang, screen, note("late"));
  });
  bus.addListener(kRang, b, note("removed"));
  bus.addListener(kRang, c, note("dead"));

  bus.pushEvent(kRang);
  EXPECT_EQ(noted(), "removed");
  bus.pushEvent(kRang);
  EXPECT_EQ(noted(), "late");
  EXPECT_EQ(bus.listenerCount(), 1u);
}

TEST_F(PushCenterTest, AnExceptionEndsThatPushOnly) {
  bus.addListener(kSaid, a, [](const std::string& word) {
    if (word == "bad") throw std::runtime_error(word);
  });
  bus.addListener(kSaid, b, note("b"));
  EXPECT_THROW(bus.pushEvent(kSaid, "bad"), std::runtime_error);
  // The same name with another argument type is refused before any listener runs.
  EXPECT_THROW(bus.pushEvent(Event<int>{"SAID"}, 1), std::logic_error);
  bus.pushEvent(kSaid, "good");
  EXPECT_EQ(noted(), "b");
}

}  // namespace
}  // namespace poker
