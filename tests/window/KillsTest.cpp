// The real client is killed at random moments of something that it stores, and must come back whole.
// PARLOR_KILLS is the number of kills that must fall inside each case's phase. The kill times are drawn from
// PARLOR_KILL_SEED (1 when it is not set), which a failure prints.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>

#include "app/Const.h"
#include "base/Text.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/phone/PhoneStore.h"
#include "protocol/messages/Connection.h"
#include "support/real/KillTimes.h"
#include "support/real/RealClient.h"
#include "support/real/RealSandbox.h"
#include "support/real/Rehearsal.h"
#include "update/UpdateConfig.h"

namespace {

using namespace support;
using app::Const;
using base::Json;
using platform::DeviceKind;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr const char *kProduct = "chips_1", *kDeviceIdKey = "phone.deviceId", *kReceiptsKey = "KEY_RECEIPTS";
constexpr std::int64_t kProductChips = 100'000;  // before a VIP's bonus, which is less than as much again
constexpr int kPatchFiles = 8, kPatchFileSize = 200'000;
constexpr std::pair<const char*, const char*> kOwnSettings[] = {{Const::SET_MUSIC, "0"}, {Const::SET_VOLUME, "0"}};
// The length of a phase changes with the machine's load, so it is measured again now and then.
constexpr int kRoundsPerMeasurement = 10;

enum class Phase { firstSignIn, signInWithOpenPurchase, patching, purchase };

struct Case {
  const char* name;
  Phase phase;
  DeviceKind device;
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.name; }

std::size_t openPurchases(platform::KeyValueStore& store) { return platform::PhoneStore(store).owned().size(); }
std::size_t sales(platform::KeyValueStore& store) { return platform::PhoneStore(store).sales(); }

class Kills : public testing::TestWithParam<Case> {
 protected:
  Kills() {
    Rehearsal rehearsal(device_);
    rehearsal.signUpAndReturn();
    toHall_ = rehearsal.way;
    if (phase_ != Phase::purchase) return;
    rehearsal.tap("hall.shop");
    rehearsal.tap(base::fill("goods.%s.buy", kProduct));
    if (device_ == DeviceKind::Android) rehearsal.tap("store.action");
    toPurchase_ = rehearsal.way;
  }

  void prepareRound(int round) {
    if (round == 0 || phase_ == Phase::patching) startSandbox(round + 1);
    if (round == 0 || phase_ == Phase::firstSignIn) takeNewPhone();
    if (round == 0 && phase_ != Phase::firstSignIn) startAgain();
    if (phase_ != Phase::signInWithOpenPurchase) return;
    platform::SqliteStore store(storePath());
    platform::PhoneStore(store).buy("earlier", kProduct, Json::object());
  }

  // Kills the client `delay` into the phase, or at the phase's end if that comes first. Gives the time that had passed.
  base::Seconds killAfter(base::Seconds delay) {
    RealClient client(display_, {sandbox_->url(), phone_, device_});
    begin(client);
    const auto start = Clock::now();
    client.await("the phase's end", [&] { return Clock::now() - start >= delay || isOver(client); });
    const base::Seconds passed = Clock::now() - start;
    EXPECT_EQ(client.stop(SIGKILL), 128 + SIGKILL) << client.errors();
    inspectRemains(client);
    return passed;
  }

  // As a player would: the shipped build, and a tap only if the phone has never been signed in.
  void startAgain() {
    const std::string tokenBefore = hasAccount() ? account().tokenDigest : "";
    const auto signedIn = [&] { return hasAccount() && account().tokenDigest != tokenBefore; };
    RealClient client(display_, {sandbox_->url(), phone_, device_, RealClient::Build::shipped});
    // A client killed just after an install may fetch the patch again when it starts, so that is waited for too: a
    // patch that never comes back still fails, at the end of the wait.
    const auto patched = [&] { return phase_ != Phase::patching || installedPatches() == std::set{patch_}; };
    // The sign-in buttons show as soon as the bootstrap answers, while the patch list is still on its way; a tap then
    // signs in at once and the hall cuts the patch short. A player waits for the update's spinner to go.
    if (!knowsItsLogin_) client.await("the patch", patched);
    knowsItsLogin_ ? client.await("the sign-in", signedIn) : client.follow(toHall_, signedIn);

    platform::SqliteStore store(storePath());
    client.await("the settling",
                 [&] { return store.get(Const::KEY_FIRST_TO_HALL) && openPurchases(store) == 0 && patched(); });
    EXPECT_EQ(client.stop(SIGTERM), 0) << client.errors();
    EXPECT_THAT(client.errors(), Not(testing::ContainsRegex("ERROR|missing: ")));
    expectSettingsIn(store);
    knowsItsLogin_ = true;
    expectEachPaymentDeliveredOnce();
    if (phase_ == Phase::patching) {
      EXPECT_THAT(installedPatches(), testing::ElementsAre(patch_));
    }
  }

  // Where in its phase the last kill fell; empty when the phase was over.
  std::string stage_;

 private:
  std::string storePath() const { return phone_ + "settings.db"; }
  update::UpdateConfig patchPlaces() const { return {phone_, "en"}; }
  bool hasAccount() const { return sandbox_->accounts().players().size() >= phones_; }
  sandbox::Account account() const { return sandbox_->accounts().newest(); }
  std::size_t booked() const { return sandbox_->accounts().shared["payments"].size(); }

  // Every file of a patch is its number over and over.
  void startSandbox(int patch) {
    Json announcements = Json::object();
    if (phase_ == Phase::patching) {
      patch_ = patch;
      for (int file = 0; file < kPatchFiles; ++file) {
        folders_.write(folders_.path(base::fill("patch/%d", file)), std::string(kPatchFileSize + file, patch));
      }
      announcements = {{"patchFolder", folders_.path("patch")}, {"patchNumber", patch}};
    }
    sandbox_.emplace(folders_.path("sandbox"), announcements);
  }

  void takeNewPhone() {
    phone_ = folders_.path(base::fill("phone%d/", ++phones_));
    folders_.mkdir(phone_);
    platform::SqliteStore store(storePath());
    for (const auto& [key, value] : kOwnSettings) store.put(key, value);
    paidOnEarlierPhones_ = paid_;
    deviceId_.reset();
    chips_.reset();
    knowsItsLogin_ = false;
  }

  void begin(RealClient& client) {
    if (phase_ == Phase::patching) return client.await("the patch", [&] { return client.hasLogged("response="); });
    if (phase_ == Phase::purchase && device_ == DeviceKind::Android) {
      // The way ends on the store's own sheet, where the person buys.
      platform::SqliteStore store(storePath());
      const std::size_t before = sales(store);
      return client.follow(toPurchase_, [&] { return sales(store) > before; });
    }
    if (phase_ == Phase::purchase)
      return client.follow(toPurchase_, [&] { return client.hasLogged("Pay-createOrder"); });
    client.follow(toHall_, [&] { return client.hasLogged("[POST][" + sandbox_->url() + "/login.php]"); });
  }

  bool isOver(const RealClient& client) const {
    if (phase_ == Phase::patching) return installedPatches() == std::set{patch_};
    if (!client.hasReceived(protocol::ServerLoginReply::kCommand)) return false;
    if (phase_ == Phase::firstSignIn) return true;
    platform::SqliteStore store(storePath());
    // A receipt that an earlier kill left is shown again before the next purchase, so the sale itself is the mark.
    if (phase_ == Phase::purchase && paidOnEarlierPhones_ + sales(store) == paid_) return false;
    return hasShownReceipt(client) && openPurchases(store) == 0;
  }

  static bool hasShownReceipt(const RealClient& client) {
    return client.hasLogged("Pay-checkOut") || client.hasLogged("Pay-iap");
  }

  // The patch that each file belongs to, 0 for one that is missing or cut short. None without a list.
  std::set<int> installedPatches() const {
    std::set<int> patches;
    for (int file = 0; file < kPatchFiles && fs::exists(patchPlaces().Lobby_List_file); ++file) {
      const auto bytes = folders_.read(patchPlaces().UpdatePath_RES + std::to_string(file)).value_or("");
      patches.insert(std::ssize(bytes) == kPatchFileSize + file ? bytes.back() : 0);
    }
    return patches;
  }

  void inspectRemains(const RealClient& client) {
    // Opening the store itself would tidy up after the kill, which is for the client to do.
    const TempFiles copy;
    fs::copy(phone_, copy.writablePath());
    platform::SqliteStore store(copy.path("settings.db"));
    expectSettingsIn(store);
    knowsItsLogin_ = store.get(Const::KEY_LOGIN_TYPE).has_value();
    EXPECT_THAT(installedPatches(), testing::AnyOf(testing::IsEmpty(), testing::ElementsAre(testing::Gt(0))));

    // What the phone's store has sold is what was paid, whatever the client had done with it.
    const bool open = openPurchases(store) > 0, shown = hasShownReceipt(client);
    paid_ = paidOnEarlierPhones_ + sales(store);
    if (open && shown && device_ == DeviceKind::Android) {
      EXPECT_GT(Json::decode(store.get(kReceiptsKey).value_or("")).size(), 0u) << "the receipt is lost";
    }
    stage_ = stageOf(client, open, shown);
  }

  std::string stageOf(const RealClient& client, bool open, bool shown) const {
    if (phase_ == Phase::patching) {
      if (installedPatches() == std::set{patch_}) return "";
      if (installedPatches().empty()) return "between the old patch and the new";
      return fs::exists(patchPlaces().stagingPath) ? "during the download" : "before the download";
    }
    if (open && shown) return booked() == paid_ ? "delivered but not consumed" : "receipt on its way";
    if (phase_ == Phase::purchase) return open ? "paid" : shown ? "" : "ordered";
    if (client.hasReceived(protocol::ServerLoginReply::kCommand) && !open) return "";
    return client.hasLogged("hallip") ? "entering the hall" : "before the login reply";
  }

  void expectSettingsIn(const platform::KeyValueStore& store) {
    for (const auto& [key, value] : kOwnSettings) EXPECT_EQ(store.get(key), value) << key;
    if (!deviceId_) deviceId_ = store.get(kDeviceIdKey).value();
    EXPECT_EQ(store.get(kDeviceIdKey), deviceId_);
    EXPECT_TRUE(!knowsItsLogin_ || store.get(Const::KEY_LOGIN_TYPE));
  }

  void expectEachPaymentDeliveredOnce() {
    EXPECT_EQ(sandbox_->accounts().players().size(), phones_) << "each phone has one account";
    EXPECT_EQ(booked(), paid_);
    const std::int64_t chips = account().money, gained = chips - chips_.value_or(chips);
    EXPECT_EQ(gained / kProductChips, static_cast<std::int64_t>(paid_ - delivered_)) << gained;
    chips_ = chips;
    delivered_ = paid_;
  }

  const Phase phase_ = GetParam().phase;
  const DeviceKind device_ = GetParam().device;
  std::vector<Landmark> toHall_, toPurchase_;
  TempFiles folders_;
  const VirtualDisplay display_;
  std::optional<RealSandbox> sandbox_;
  int patch_ = 0;
  std::size_t phones_ = 0, paid_ = 0, delivered_ = 0, paidOnEarlierPhones_ = 0;

  // Of the phone in use.
  std::string phone_;
  std::optional<std::string> deviceId_;
  std::optional<std::int64_t> chips_;
  bool knowsItsLogin_ = false;
};

TEST_P(Kills, TheClientStartsAgainWithAllThatItHad) {
  const std::uint64_t seed = killSeed();
  SCOPED_TRACE(fmt::format("PARLOR_KILL_SEED={}", seed));
  std::mt19937_64 random(seed);
  std::map<std::string, int> killsByStage;
  base::Seconds length{};
  for (int round = 0, inside = 0; inside < killsWanted() && !HasFailure(); ++round) {
    const bool measuring = round % kRoundsPerMeasurement == 0;
    const base::Seconds delay = measuring ? base::Seconds::max() : length * std::uniform_real_distribution()(random);
    prepareRound(round);
    const base::Seconds passed = killAfter(delay);
    if (passed < delay) length = passed;
    SCOPED_TRACE(fmt::format("killed after {:.3f} s: {}", passed.count(), stage_));
    startAgain();

    if (!stage_.empty()) ++inside;
    ++killsByStage[stage_.empty() ? "just after its end" : stage_];
  }
  for (const auto& [stage, kills] : killsByStage) fmt::print("{:3} kills in {}: {}\n", kills, GetParam().name, stage);
}

INSTANTIATE_TEST_SUITE_P(RealWindow, Kills,
                         testing::Values(Case{"FirstSignIn", Phase::firstSignIn, DeviceKind::Android},
                                         Case{"SignInWithAnOpenPurchase", Phase::signInWithOpenPurchase,
                                              DeviceKind::Ios},
                                         Case{"Patching", Phase::patching, DeviceKind::Android},
                                         Case{"AndroidPurchase", Phase::purchase, DeviceKind::Android},
                                         Case{"IosPurchase", Phase::purchase, DeviceKind::Ios}),
                         testing::PrintToStringParamName());

}  // namespace
