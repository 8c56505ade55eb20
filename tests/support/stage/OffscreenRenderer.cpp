#include "support/stage/OffscreenRenderer.h"

#include <dlfcn.h>

#include "platform/desktop/SdlWindow.h"

// Mesa and the font libraries keep caches until the process ends, some in ways that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libglapi\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace support {
namespace {

// SDL unloads the driver with its last window. Whatever the driver still held would then count as leaked by no known
// library, and the next window would have to load it again.
void keepDriverLoaded() {
  for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "swrast_dri.so"})
    dlopen(library, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

OffscreenRenderer::OffscreenRenderer(platform::PixelSize size) : size_(size) {}

OffscreenRenderer::~OffscreenRenderer() = default;

platform::Renderer& OffscreenRenderer::real() {
  if (!window_) {
    window_ = std::make_unique<platform::SdlWindow>(platform::WindowOptions{.size = size_, .offscreen = true});
    keepDriverLoaded();
  }
  return window_->renderer();
}

}  // namespace support
