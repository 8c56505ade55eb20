/*
 * Shows how DataProxy tells observers about values and single fields. Observers write to the
 * stage's trace, and noted() returns and empties it, so each expectation covers only what happened
 * since the one before.
 */
#include "CoreStage.h"

namespace poker {
namespace {

using base::Json;

class DataProxyTest : public CoreStage {
 protected:
  DataProxy::Observer observer(std::string name) {
    return [this, name](const Json& value) { trace.push_back(name + "=" + value.encode()); };
  }

  DataProxy& data = core.data;
};

TEST_F(DataProxyTest, ObserversHearTheCurrentValueAndEveryChange) {
  data.setData("signal", 3);
  data.setData("seated", false);
  const auto handle = data.addDataObserver("signal", screen, observer("signal"));
  // The stored false is not announced on registration, although hasData counts it as present.
  data.addDataObserver("seated", screen, observer("seated"));
  EXPECT_EQ(noted(), "signal=3");
  EXPECT_TRUE(data.hasData("seated"));

  EXPECT_TRUE(data.clearData("signal"));
  EXPECT_FALSE(data.clearData("signal"));
  EXPECT_FALSE(data.removeDataObserver("seated", handle));
  data.setData("signal", 0);
  EXPECT_EQ(noted(), "signal=null signal=0");

  EXPECT_TRUE(data.removeDataObserver("signal", handle));
  screen.endLifetime();
  data.setData("signal", 4);
  data.setData("seated", true);
  EXPECT_EQ(noted(), "");
}

TEST_F(DataProxyTest, FieldsAnnounceThemselvesOnlyWhenWatched) {
  data.addPropertyObserver("user", "money", screen, observer("money"));
  data.setData("user", {{"money", 1}});
  data.setField("user", "money", 2);
  EXPECT_EQ(noted(), "");
  data.notifyPropertyChange("user", "money");
  EXPECT_EQ(noted(), "money=2");

  // Watch::Fields makes this and later changes reach the field's observers without
  // notifyPropertyChange; the change of name leaves the money observer alone.
  data.setData("user", {{"money", 3}}, DataProxy::Watch::Fields);
  data.setField("user", "name", "Ann");
  data.setField("user", "money", 4);
  data.clearData("user");
  EXPECT_EQ(noted(), "money=3 money=4 money=null");
}

TEST_F(DataProxyTest, AnObserverMayRemoveItselfAndClearWhatItReads) {
  DataProxy::Handle handle = 0;
  // The handle is captured by reference because it is assigned only after registration; no room is
  // stored yet, so the observer cannot run before that. It reads the room after clearing it, so
  // the value passed must outlive its entry.
  handle = data.addDataObserver("room", screen, [&](const Json& room) {
    data.removeDataObserver("room", handle);
    data.clearData("room");
    trace.push_back(room["name"].asString());
  });
  data.setData("room", {{"name", "first"}});
  data.setData("room", {{"name", "second"}});
  EXPECT_EQ(noted(), "first");
}

}  // namespace
}  // namespace poker
