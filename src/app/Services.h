#pragma once

#include <memory>
#include <vector>

#include "ui/Services.h"

namespace update {
class UpdateController;
}

namespace app {

struct Const;
struct Routes;
struct Settings;
class GameCatalogue;
class GameSocket;
class MyApp;
class NativeBridge;
class PlayerManager;
class SpeakerManager;
class PurchaseManager;
class UmengUtil;
class WebApi;

// The top layer of the one set of services. Its members are references so that this header stays light: include the
// header of each one you use.
class Services : public ui::Services {
  // Destroyed newest first.
  std::vector<std::shared_ptr<void>> owned_;

 public:
  Services(const Setup& setup, const Settings& settings, update::UpdateController& update);
  ~Services();

  // Makes something that lives as long as the app; features keep their own services this way.
  template <class T, class... Args>
  T& keep(Args&&... args) {
    return own(std::make_unique<T>(std::forward<Args>(args)...));
  }

  const Settings& settings;
  update::UpdateController& update;
  Const& consts;
  GameCatalogue& games;
  Routes& routes;
  MyApp& app;
  NativeBridge& native;
  UmengUtil& umeng;
  PlayerManager& player;
  WebApi& web;
  GameSocket& socket;
  PurchaseManager& purchases;
  SpeakerManager& speaker;

 private:
  template <class T>
  T& own(std::unique_ptr<T> service) {
    return *static_cast<T*>(owned_.emplace_back(std::move(service)).get());
  }
};

}  // namespace app

inline app::Services& qv() { return static_cast<app::Services&>(engine::services()); }
