// Every key of the saved state, named by what it holds. The spellings are
// those of the stored games: a save written by any earlier build must load
// as it was written, so a key is never renamed here. Each screen reads and
// writes only the keys of its own list (common/saved_state.h).
#pragma once

#include <array>
#include <string_view>

namespace dome::key {

// Shared by the screens.
inline constexpr std::string_view kChapter = "CHAPTERNUM";  // 0 no game, 1 in progress, 2 ended
inline constexpr std::string_view kJapanese = "JAPANMODE";
inline constexpr std::string_view kFromInfo = "FROMINFO";     // the ending was opened from the menu
inline constexpr std::string_view kEntryFade = "ENTRYFLAG";   // the main screen opens with its grey fade
inline constexpr std::string_view kHint = "TIPSNUM";          // the hint picture the hints screen shows
inline constexpr std::string_view kHintMap = "GETMAP";        // the hints screen's own flag

// The main screen's. An item's key is the item's name ("EGG").
inline constexpr std::array<std::string_view, 7> kSouthButtons = {"SB0", "SB1", "SB2", "SB3", "SB4", "SB5", "SB6"};
inline constexpr std::array<std::string_view, 6> kKeyButtons = {"FLAG0", "FLAG1", "FLAG2", "FLAG3", "FLAG4", "FLAG5"};
inline constexpr std::string_view kHoleOpen = "FLAG6";
inline constexpr std::string_view kBoxOpen = "FLAG7";
inline constexpr std::string_view kCircleSolved = "FLAG8";
inline constexpr std::string_view kTriangleSolved = "FLAG9";
inline constexpr std::string_view kSquareSolved = "FLAG10";
inline constexpr std::string_view kPhotoSeen = "FLAG12";
inline constexpr std::string_view kDoorSignSeen = "FLAG13";
inline constexpr std::string_view kNorthDoor = "INT0";
inline constexpr std::string_view kSouthDoor = "INT1";
inline constexpr std::string_view kEastDoor = "INT2";
inline constexpr std::string_view kWestDoor = "INT3";
inline constexpr std::string_view kUpperDial = "INT4";
inline constexpr std::string_view kLowerDial = "INT5";
inline constexpr std::string_view kDome = "INT6";
inline constexpr std::string_view kDomeLamps = "INT7";
inline constexpr std::string_view kTutorial = "INT8";
inline constexpr std::string_view kWrongPresses = "INT9";
// A piece's cell on the grid: column, row.
inline constexpr std::array<std::string_view, 2> kCircleCell = {"POINT1", "POINT2"};
inline constexpr std::array<std::string_view, 2> kTriangleCell = {"POINT3", "POINT4"};
inline constexpr std::array<std::string_view, 2> kSquareCell = {"POINT5", "POINT6"};
inline constexpr std::array<std::string_view, 4> kSceneStock = {"SCENESTOCK1", "SCENESTOCK2", "SCENESTOCK3",
                                                                "SCENESTOCK4"};
inline constexpr std::string_view kDirection = "DIRECTION";
inline constexpr std::string_view kScene = "SCENE";
inline constexpr std::string_view kButtonsShown = "BUTTONSTAT";

}  // namespace dome::key
