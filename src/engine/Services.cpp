/*
 * Holds the pointer to the one set of services, and runs the drawing of a frame. The registration
 * sets the pointer before the other members are made and clears it after they are gone.
 */
#include "engine/Services.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "engine/Canvas.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// The program's only mutable global.
Services* current = nullptr;

}  // namespace

Services& services() {
  assert(current);
  return *current;
}

Services::Registration::Registration(Services& services) {
  assert(!current);
  current = &services;
}

Services::Registration::~Registration() { current = nullptr; }

Services::Services(const Setup& setup)
    : ports(setup.ports),
      clock(ports.clock),
      screen(setup.screen),
      random(setup.seed),
      onMissing([](const std::string& what) { std::fprintf(stderr, "missing: %s\n", what.c_str()); }),
      textures(ports.resources, ports.files, setup.decoding),
      scheduler(clock),
      director(clock, scheduler),
      canvas_(std::make_unique<Canvas>(ports.renderer, screen)) {
  // every() goes through services(), which already works here because registration_ was made
  // first.
  every(lifetime, 0s, [this] { textures.handBack(); });
}

Services::~Services() { director.shutDown(); }

void Services::draw() {
  Scene* scene = director.runningScene();
  const auto walk = [&] {
    if (scene) director.guarded([&] { scene->visit(*canvas_, {}); });
  };
  canvas_->begin();
  walk();
  // The canvas may ask for the frame to be drawn over again, so a node's draw can run twice in one
  // frame and must not count frames.
  if (canvas_->beginAgainWithNewPictures()) walk();
  canvas_->end();
}

void Services::reportMissing(std::string_view what) {
  // Stored before the handler runs, so the same name reported from inside it is not told again.
  if (std::ranges::count(missing_, what) == 0) onMissing(missing_.emplace_back(what));
}

}  // namespace engine
