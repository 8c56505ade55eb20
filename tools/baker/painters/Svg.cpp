/*
 * Renders SVG source, or a single element of it, into the layer's box with librsvg, after applying
 * the layer's stylesheet. The font lock is held until the function returns, so it covers loading
 * and rendering alike.
 */
#include <librsvg/rsvg.h>

#include "baker/drawing/Lettering.h"
#include "baker/painters/Painters.h"

namespace baker {

void paintSvg(Canvas& canvas, const Layer& layer) {
  const std::string source = layer.subject.text(), id = layer["id"].text(), css = layer["css"].text();
  const auto bytes = [](const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); };
  const RsvgRectangle viewport{layer.box.left(), layer.box.top(), layer.box.width, layer.box.height};
  const std::string element = "#" + id;

  const auto locked = lockFonts();  // an SVG may hold text
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(
      rsvg_handle_new_from_data(bytes(source), source.size(), &error), g_object_unref);
  // The chain stops at the first failure, so no later call gets an error that is already set, and
  // the message belongs to the step that failed. An empty id passes null, which renders the whole
  // drawing.
  if (!svg || !rsvg_handle_set_stylesheet(svg.get(), bytes(css), css.size(), &error) ||
      !rsvg_handle_render_layer(svg.get(), canvas.cairo(), id.empty() ? nullptr : element.c_str(), &viewport, &error)) {
    fail("{} {}", error->message, id);
  }
}

}  // namespace baker
