/*
 * Holds a table of pointers to the Pango, Cairo and fontconfig functions in use, looked up by name
 * in a library opened while the program runs. The headers supply only types and constants, so
 * callers go through pangoCairo() and name the function as a member. A function that is not listed
 * here has to be added before it can be called that way.
 */
#pragma once

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/desktop/SharedLibrary.h"

namespace platform {

// What is used of Pango, Cairo and fontconfig, which all come with one library. None is needed before the first frame.
struct PangoCairo {
  static const char* const kLibrary;

  // Must stay the first member: members are initialized in the order of declaration, and each
  // pointer below reads it.
  const SharedLibrary& library;
// The type comes from the header's declaration and the lookup name from the same word, so the two
// cannot drift apart. The leading :: is needed because the member hides the global function of
// that name.
#define FROM_PANGO_CAIRO(name) decltype(&::name) name = library.function<decltype(&::name)>(#name)
  FROM_PANGO_CAIRO(g_object_unref);
  // Pango counts lengths in 1/1024 of a unit, so 26 becomes 26624 on the way in.
  FROM_PANGO_CAIRO(pango_units_to_double);
  FROM_PANGO_CAIRO(pango_units_from_double);
  // The default font map belongs to Pango and must not be released, unlike the contexts and
  // layouts made new, which go to g_object_unref.
  FROM_PANGO_CAIRO(pango_cairo_font_map_get_default);
  FROM_PANGO_CAIRO(pango_font_map_create_context);
  // The font map caches what fontconfig told it, so it has to hear of fonts added later with
  // FcConfigAppFontAddFile.
  FROM_PANGO_CAIRO(pango_fc_font_map_config_changed);
  FROM_PANGO_CAIRO(pango_context_set_round_glyph_positions);
  FROM_PANGO_CAIRO(pango_context_set_language);
  FROM_PANGO_CAIRO(pango_language_from_string);
  FROM_PANGO_CAIRO(pango_cairo_context_set_font_options);
  FROM_PANGO_CAIRO(pango_cairo_show_layout);
  FROM_PANGO_CAIRO(pango_cairo_layout_path);
  FROM_PANGO_CAIRO(pango_font_description_new);
  FROM_PANGO_CAIRO(pango_font_description_free);
  FROM_PANGO_CAIRO(pango_font_description_set_family);
  FROM_PANGO_CAIRO(pango_font_description_set_weight);
  FROM_PANGO_CAIRO(pango_font_description_set_absolute_size);
  FROM_PANGO_CAIRO(pango_attr_list_new);
  // The list takes over the attribute, so only the list is released.
  FROM_PANGO_CAIRO(pango_attr_list_insert);
  FROM_PANGO_CAIRO(pango_attr_list_unref);
  FROM_PANGO_CAIRO(pango_attr_line_height_new_absolute);
  FROM_PANGO_CAIRO(pango_attr_insert_hyphens_new);
  FROM_PANGO_CAIRO(pango_layout_new);
  FROM_PANGO_CAIRO(pango_layout_set_text);
  FROM_PANGO_CAIRO(pango_layout_set_font_description);
  FROM_PANGO_CAIRO(pango_layout_set_attributes);
  FROM_PANGO_CAIRO(pango_layout_set_auto_dir);
  FROM_PANGO_CAIRO(pango_layout_set_alignment);
  FROM_PANGO_CAIRO(pango_layout_set_wrap);
  FROM_PANGO_CAIRO(pango_layout_set_width);
  FROM_PANGO_CAIRO(pango_layout_set_spacing);
  FROM_PANGO_CAIRO(pango_layout_get_extents);
  FROM_PANGO_CAIRO(pango_layout_get_line_count);
  FROM_PANGO_CAIRO(cairo_image_surface_create_for_data);
  FROM_PANGO_CAIRO(cairo_surface_destroy);
  FROM_PANGO_CAIRO(cairo_surface_write_to_png_stream);
  FROM_PANGO_CAIRO(cairo_create);
  FROM_PANGO_CAIRO(cairo_destroy);
  FROM_PANGO_CAIRO(cairo_font_options_create);
  FROM_PANGO_CAIRO(cairo_font_options_destroy);
  FROM_PANGO_CAIRO(cairo_font_options_set_antialias);
  FROM_PANGO_CAIRO(cairo_font_options_set_hint_style);
  FROM_PANGO_CAIRO(cairo_font_options_set_hint_metrics);
  FROM_PANGO_CAIRO(cairo_translate);
  FROM_PANGO_CAIRO(cairo_scale);
  FROM_PANGO_CAIRO(cairo_move_to);
  FROM_PANGO_CAIRO(cairo_line_to);
  FROM_PANGO_CAIRO(cairo_arc);
  FROM_PANGO_CAIRO(cairo_close_path);
  FROM_PANGO_CAIRO(cairo_fill);
  FROM_PANGO_CAIRO(cairo_fill_preserve);
  FROM_PANGO_CAIRO(cairo_stroke);
  FROM_PANGO_CAIRO(cairo_paint);
  FROM_PANGO_CAIRO(cairo_mask);
  FROM_PANGO_CAIRO(cairo_push_group);
  // Hands the caller a new pattern, to be released with cairo_pattern_destroy; the one from
  // cairo_get_source is only borrowed.
  FROM_PANGO_CAIRO(cairo_pop_group);
  FROM_PANGO_CAIRO(cairo_pattern_destroy);
  FROM_PANGO_CAIRO(cairo_pattern_set_extend);
  FROM_PANGO_CAIRO(cairo_get_source);
  FROM_PANGO_CAIRO(cairo_set_source_rgb);
  FROM_PANGO_CAIRO(cairo_set_source_rgba);
  FROM_PANGO_CAIRO(cairo_set_source_surface);
  FROM_PANGO_CAIRO(cairo_set_operator);
  FROM_PANGO_CAIRO(cairo_set_line_width);
  FROM_PANGO_CAIRO(cairo_set_line_join);
  FROM_PANGO_CAIRO(cairo_set_line_cap);
  FROM_PANGO_CAIRO(FcFreeTypeQuery);
  // The string belongs to the pattern, so it must be copied before FcPatternDestroy.
  FROM_PANGO_CAIRO(FcPatternGetString);
  FROM_PANGO_CAIRO(FcPatternDestroy);
  FROM_PANGO_CAIRO(FcConfigAppFontAddFile);
#undef FROM_PANGO_CAIRO
};

// Waits for the library, opening it first if need be; throws when it cannot be opened.
const PangoCairo& pangoCairo();

}  // namespace platform
