// Which picture families the generator knows, and their sizes.
#pragma once

#include <string>

#include "artgen/canvas.h"

namespace art {

struct Size {
  int w, h;
};

// 720 x 880 for the main screen's layers (every overlay the same size, so they
// stack), 720 x 1280 for whole screens, small pictures for buttons, boxes and
// the cue icons.
Size PictureSize(const std::string& path);
// Both languages see this picture, so it says everything with symbols,
// numbers and colours: every path but the tutorial and hint pages, the menu,
// dialog and ending pictures that have a Japanese twin ("_J"), the title's
// notice in one language ("_J", "_E"), and the few screens that carry one
// line in both languages (title, its notice before a language is chosen,
// language choice).
bool SharedPicture(const std::string& path);
// Those screens with a line in each language.
bool BilingualScreen(const std::string& path);
// Draws the picture named by path; false when no family knows the name.
// A shared picture is drawn with words off (Canvas::AllowWords).
bool DrawPicture(const std::string& path, Canvas& c);

// The families, by folder; each takes the name without folder.
bool DrawRoom(const std::string& name, Canvas& c);
bool DrawRoomOneCloseUp(const std::string& name, Canvas& c);
bool DrawMachineCloseUp(const std::string& name, Canvas& c);
bool DrawItem(const std::string& name, Canvas& c);
bool DrawItemBox(const std::string& name, Canvas& c);
bool DrawButtonImage(const std::string& name, Canvas& c);
// The face of an on-screen button (a name of the UI folder) drawn into b, its
// corners and edge scaled from the size of the button's own picture.
bool ButtonFace(Canvas& c, const std::string& name, const Box& b, double scale);
bool DrawScreenPicture(const std::string& name, Canvas& c);
bool DrawTutorial(const std::string& name, Canvas& c);
bool DrawTips(const std::string& name, Canvas& c);
bool DrawCue(const std::string& name, Canvas& c);

// "PREFIX12" -> 12 when name starts with prefix and the rest is a number.
bool NumberAfter(const std::string& name, const std::string& prefix, int& n);

}  // namespace art
