// Which resource paths can name a picture at all. Paths are built from stored
// text (the saved view, the hint number), so anything outside the picture
// folders and the plain-name alphabet is treated as a missing picture rather
// than handed to a loader.
#pragma once

#include <string_view>

namespace dome {

bool IsPicturePath(std::string_view path);

}  // namespace dome
