// Objects drawn in several places (in the room, in a close-up, enlarged in the
// item view, small in an item box), so each looks the same everywhere.
#pragma once

#include <string_view>

#include "artgen/canvas.h"

namespace art {

void Key(Canvas& c, double cx, double cy, double size, const Color& color, double angle = 0);
// One half of the key: the bow half with six buttons (left) or the blade half.
void KeyHalf(Canvas& c, double cx, double cy, double size, bool bowHalf);
void Egg(Canvas& c, double cx, double cy, double size);
// What hatches from the egg: round body, long hair, a beak and a fish tail.
void Hatchling(Canvas& c, double cx, double cy, double size);
void MagnifyingGlass(Canvas& c, double cx, double cy, double size);
void Piece(Canvas& c, Shape shape, double cx, double cy, double size);
// A piece that can be taken, the same on every machine: it sits proud in a
// round socket, with a shadow and a bright rim; once the machine has let it
// go (free) it also glows and sparkles.
void SocketHole(Canvas& c, double cx, double cy, double size);
void PieceInSocket(Canvas& c, Shape shape, double cx, double cy, double size, bool free);
// A four-pointed sparkle: something here is worth a closer look.
void Glint(Canvas& c, double cx, double cy, double size);
// A small magnifying glass etched in a light line: the way to look closer.
void MagnifierMark(Canvas& c, double cx, double cy, double size);
// A round badge: an arrow down into an item box ("take this").
void TakeMark(Canvas& c, double cx, double cy, double size);
// The two parts of the south machine's water, as tokens on its rule cards:
// 'A' a red round valve wheel, 'B' a blue square tank.
void PartToken(Canvas& c, char part, double cx, double cy, double size);
// The six key-half buttons on a hexagon ring, 0 at the top, then clockwise;
// 0 is the key that puts every light out (KeyClearButton), never lit.
void KeyButtonRing(Canvas& c, double cx, double cy, double radius, const bool lit[6], double buttonSize);
void KeyClearButton(Canvas& c, double x, double y, double buttonSize);
// The four door symbols and colours of room 2.
Shape DoorShape(char wall);
Color DoorColor(char wall);
// The six east-machine buttons: colour and symbol, 1-based.
Shape EastShape(int n);
Color EastColor(int n);
// A door tile with its symbol, as on its wall: the sign stone and the order cards.
void DoorTile(Canvas& c, char wall, double cx, double cy, double size);
// An order of taps on the doors as every card shows it: the door tiles from
// first to last with an arrow between each two, never numbered (numbered
// tiles read as button settings beside the machines' numbered buttons).
// Rows of perRow read left to right; a dot stands before the first tile, and
// a row that goes on ends in an arrow. Centred in b, as large as it fits.
void DoorSequence(Canvas& c, std::string_view order, const Box& b, int perRow, const Color& ink);
// The orders of taps on the doors of room 2, by wall: the sign stone gives the
// south door's, the south machine's card the east door's, the east machine's
// card the west door's. The hints draw the same ones.
inline constexpr char kSouthDoorOrder[] = "SSESWS";
inline constexpr char kEastDoorOrder[] = "EWWEEWE";
inline constexpr char kWestDoorOrder[] = "WWSEWW";

}  // namespace art
