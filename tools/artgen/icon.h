// The program's icon, in the sizes desktops ask for: Icon/ICON_<N>.png.
#pragma once

#include <string>
#include <vector>

#include "artgen/canvas.h"

namespace art {

// "Icon/ICON_16" ... "Icon/ICON_256".
const std::vector<std::string>& IconPaths();
// The side of an icon name ("ICON_48" -> 48), or 0.
int IconSide(const std::string& name);
// Draws the icon named (without folder) at the canvas's size.
bool DrawIcon(const std::string& name, Canvas& c);

}  // namespace art
