#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Services.h"
#include "base/Json.h"
#include "platform/phone/SimulatedPhone.h"
#include "sandbox/Sandbox.h"
#include "support/stage/TestPorts.h"

namespace parlor {
class Client;
}

namespace support {

class Network;

struct WorldOptions {
  std::string market = "en";
  platform::DeviceKind device = platform::DeviceKind::Android;
  platform::PixelSize window{1280, 720};
  std::uint64_t seed = 1;
  base::Json config;      // laid over the shipped build settings
  bool hallLife = false;  // the sandbox plays a live server: bots that speak and befriend, videos
  // The phone's store asks on its own sheet before it charges, and sharing opens its share sheet, as on a real phone.
  bool phoneSheets = false;
};

// The whole app on a simulated phone and its servers, in one process and in virtual time. The app starts with the
// first frame, so a test can prepare the phone and the servers before that.
class World {
 public:
  explicit World(const WorldOptions& options = {});
  ~World();

  void launch();
  // Ends the app without a word to it or its servers. What the phone has stored stays.
  void kill();
  void restart();
  bool isRunning() const { return client_ != nullptr; }

  void step(base::Seconds frameTime = TestPorts::kFrame);
  // The processor time of the app's last frame, with the events that it handled before it.
  double frameSeconds() const { return frameSeconds_; }
  void advance(base::Seconds span);
  void input(const platform::InputEvent& event);

  void goToBackground();
  void returnAfter(base::Seconds absence);

  // The simulated phone's native side: what its owner will allow, buy or cancel.
  platform::SimulatedPhone& handset() { return *phone_; }
  platform::PhoneScript& script() { return phone_->script(); }
  RecordingNativeCalls& nativeCalls() { return *nativeCalls_; }

  const WorldOptions options;
  TestPorts ports;
  sandbox::Sandbox server;
  // Hears of an error that reached the global handler and of a missing picture, sound or text. At first it fails the
  // running test.
  std::function<void(const std::string&)> onProblem;
  // Runs after every frame.
  std::function<void()> onFrame;

 private:
  void switchPhoneOn();
  void watchForProblems();

  std::unique_ptr<Network> network_;
  std::unique_ptr<platform::SimulatedPhone> phone_;
  std::unique_ptr<RecordingNativeCalls> nativeCalls_;
  std::unique_ptr<parlor::Client> client_;
  double frameSeconds_ = 0, handlingSeconds_ = 0;
};

}  // namespace support
