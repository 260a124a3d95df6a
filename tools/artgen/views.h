// The views of the main screen as the player meets them: the pictures that
// make each view (in layer order) and the touch regions tapped on it, which
// are the region table's for the view they show (its view column), as the
// game outlines them for hotspot highlighting. Used for the review pictures
// with the regions outlined and by the art tests.
#pragma once

#include <string>
#include <vector>

#include "artgen/canvas.h"

namespace art {

struct View {
  std::string name;                   // file name of its review picture
  std::vector<std::string> layers;    // picture paths, base first
  std::vector<std::string> regions;   // touch regions tested in this view
  std::string tableView;              // its name in the region table: "1N", "CABINET", "KEY1"
};

const std::vector<View>& Views();

// Draws the view's pictures one over the other into c (720 x 880).
void ComposeView(const View& v, Canvas& c);
// Which pixels of the composed view are drawn things, not backdrop: the base
// picture where it differs from its backdrop, and every overlay.
std::vector<bool> DrawnMask(const View& v);
// The composed view with its regions outlined and named.
void DrawReview(const View& v, Canvas& c);

}  // namespace art
