/*
 * Adds sound, popups, tips and spinners to the core services and reaches them all through kit().
 */
#pragma once

#include "core/Services.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"
#include "ui/Spinners.h"
#include "ui/TopTipManager.h"

namespace ui {

// The kit's layer of the one set of services.
class Services : public poker::Services {
 public:
  explicit Services(const Setup& setup, const poker::Options& options = {});
  ~Services();

  SoundManager sound{ports.audio, ports.resources, state};
  PopupManager popups;
  TopTipManager tips;
  Loading loading;
  LoadingPanel loadingPanel;
  LoginProgress loginProgress;
};

// The cast is unchecked, so the services in use must have been created as a ui::Services.
inline Services& kit() { return static_cast<Services&>(engine::services()); }

}  // namespace ui
