// Furniture and fittings drawn in the room views and again in close-ups.
#pragma once

#include "artgen/canvas.h"

namespace art {

inline const Color kFurnitureWood = Hex(0x9a6a42);

// The eight-drawer cabinet: left column UL1, UL2, LL1, LL2 from the top, right
// column UR1, UR2, LR1, LR2; drawer index 0 .. 7 in that order is highlighted.
// Every drawer front carries an enamel plate with its own symbol and colour;
// the door sign names the drawers by the same plates.
void Cabinet(Canvas& c, const Box& b, int highlight);
void MiniCabinet(Canvas& c, const Box& b, int highlight);
Shape DrawerShape(int drawer);
Color DrawerColor(int drawer);
void DrawerPlate(Canvas& c, double cx, double cy, double size, int drawer);
// The order of drawers the door sign gives (LL2 LR1 UR2 LL2 LR1 UR2 LR1 UR2);
// the hints draw the same one.
inline constexpr int kDrawerOrder[8] = {3, 6, 5, 3, 6, 5, 6, 5};
// The chest as a small sign: its two drawers, the upper or lower one marked.
void ChestPictogram(Canvas& c, const Box& b, bool upper);
void Bed(Canvas& c, const Box& b);
void SmallBox(Canvas& c, const Box& b, bool open);
void FloorLamp(Canvas& c, const Box& b, bool closeUp);
void Sofa(Canvas& c, const Box& seat, const Box& under);
// The two-drawer chest; dial values below 0 draw plain dials.
void Chest(Canvas& c, const Box& b, const Box& under, int upper, int lower);
// A chest sketch with one drawer marked and the two dial readings: the clue.
void ChestNote(Canvas& c, const Box& b, bool upperDrawer, int upperDial, int lowerDial);
// A room-2 machine seen through its open door; solved, its lamp is lit.
// The photo of room 1 as printed in box b: dunes and a dome under the sky.
// Seen from afar (small) its detail is a speck of brass under a glint that
// says "look closer"; the photo's own close-up draws the detail itself.
void PhotoPrint(Canvas& c, const Box& b, bool small);
void MachineSilhouette(Canvas& c, const Box& b, char wall, bool solved);
void LockMark(Canvas& c, double cx, double cy, double size);
// The badge of a step that counted: a green tick in a white disc.
void TickMark(Canvas& c, double cx, double cy, double size);
// The sign stone of "2E", first (pre) or second state, small in the room view.
void SignStoneSmall(Canvas& c, const Box& b, bool pre);
// The full sign stone close-up; t 0 shows the first face, 1 the second.
void SignStoneFace(Canvas& c, double t);

}  // namespace art
