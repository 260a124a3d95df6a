// Writes a drawn picture as PNG, cropped to its visible part when that saves
// much: the part's place in the whole picture goes into the file's crop chunk.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

bool WriteCroppedPng(cairo_surface_t* surface, const std::string& path);

}  // namespace art
