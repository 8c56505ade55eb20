#pragma once

namespace platform {

class Audio;
class Clock;
class Files;
class Http;
class KeyValueStore;
class NativeCalls;
class Opener;
class Renderer;
class Resources;
class Secrets;
class Tcp;
class TextShaper;

// Everything outside the program, as handed to the services: the desktop's in the client, doubles in tests.
struct Ports {
  Clock& clock;
  Renderer& renderer;
  TextShaper& text;
  Audio& audio;
  Http& http;
  Tcp& tcp;
  KeyValueStore& store;
  Secrets& secrets;
  Files& files;
  Resources& resources;
  Opener& opener;
  NativeCalls& native;
};

}  // namespace platform
