/*
 * Opens an offscreen window at the first use of the renderer, and then pins the libraries loaded
 * by that time.
 */
#include "support/stage/OffscreenRenderer.h"

#include <dlfcn.h>
#include <link.h>

#include "platform/desktop/SdlWindow.h"

namespace support {

void keepGraphicsDriverLoaded() {
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  // NOLOAD opens only what is already loaded, and NODELETE keeps it until the process ends, so the
  // handles need no keeping.
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

OffscreenRenderer::OffscreenRenderer(platform::PixelSize size) : size_(size) {}

OffscreenRenderer::~OffscreenRenderer() = default;

platform::Renderer& OffscreenRenderer::real() {
  if (!window_) {
    window_ = std::make_unique<platform::SdlWindow>(platform::WindowOptions{.size = size_, .offscreen = true});
    keepGraphicsDriverLoaded();
  }
  return window_->renderer();
}

}  // namespace support
