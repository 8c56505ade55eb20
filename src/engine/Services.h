#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Textures.h"
#include "platform/Clock.h"
#include "platform/Ports.h"

namespace engine {

class Canvas;

inline constexpr float kDesignWidth = 1280, kDesignHeight = 720;

// The lowest layer of the one set of services. Each floor above derives from it and adds its own, so there is one
// object and one pointer to it. It must outlive every node; each layer's destructor calls director.shutDown() first.
class Services {
  // First to be made and last to go, so that the other members can reach the set.
  struct Registration {
    explicit Registration(Services& services);
    ~Registration();
  } registration_{*this};

 public:
  struct Setup {
    platform::Ports ports;
    Size screen{kDesignWidth, kDesignHeight};  // the design height, and the width that the window gives
    std::uint64_t seed = 1;
    // The program's pictures from outside are decoded on a worker; a test's at once, in its own frames.
    Decoding decoding = Decoding::atOnce;
  };

  explicit Services(const Setup& setup);
  Services(const Services&) = delete;
  ~Services();

  // A picture, frame, sound or text was asked for and is not there. Each is told to onMissing once.
  void reportMissing(std::string_view what);

  // Draws the running scene into the renderer's frame, which the caller then presents or reads.
  void draw();
  const Canvas& canvas() const { return *canvas_; }

  const platform::Ports ports;
  const platform::Clock& clock;
  const Size screen;
  base::Random random;
  // Owns what lasts as long as the app.
  base::Lifetime lifetime;
  std::function<void(const std::string& what)> onMissing;
  Textures textures;
  Scheduler scheduler;
  Director director;

 private:
  std::unique_ptr<Canvas> canvas_;
  std::vector<std::string> missing_;
};

Services& services();

// The design area.
inline Rect screen() { return {{}, services().screen}; }

inline TimerId after(const base::Owner& owner, base::Seconds delay, std::function<void()> callback) {
  return services().scheduler.after(owner, delay, std::move(callback));
}

inline TimerId every(const base::Owner& owner, base::Seconds interval, std::function<void()> callback) {
  return services().scheduler.every(owner, interval, std::move(callback));
}

}  // namespace engine
