#include "engine/Services.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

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
      scheduler(clock),
      director(clock, scheduler) {}

Services::~Services() { director.shutDown(); }

void Services::reportMissing(std::string_view what) {
  if (std::ranges::count(missing_, what) == 0) onMissing(missing_.emplace_back(what));
}

}  // namespace engine
