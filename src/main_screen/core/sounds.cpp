/*
 * Gives each Sound its trace name, clip and loop flag in one table, and opens a source for each
 * row. Open must run before Play or operator[], since both dereference the pointers in sources_
 * that Open fills. The enum's value is the index into that array as well as the row's place in the
 * table.
 */
#include "main_screen/core/sounds.h"

namespace dome {

namespace {

struct SoundRow {
  Sound sound;
  const char* field;  // the name a trace gives it
  const char* clip;
  bool loop;
};

constexpr std::array<SoundRow, kSoundCount> kSounds{{
    {Sound::Search, "searchSound", "search", false},
    {Sound::GetItem, "getItemSound", "get_item", false},
    {Sound::Click, "clickSound", "click", false},
    {Sound::Unlock, "unlockSound", "unlock", false},
    {Sound::Unlock2, "unlock2Sound", "unlock2", false},
    {Sound::Drop, "dropSound", "drop", false},
    {Sound::BoxOpen, "boxOpenSound", "box_open", false},
    {Sound::DrawerOpen, "drawerOpenSound", "drawer_open", false},
    {Sound::CabinetMove, "cabinetMoveSound", "cabinet_move", false},
    {Sound::Theme, "themeSound", "theme_room2", true},
    {Sound::WhiteNoise, "whiteNoiseSound", "white_noise", true},
    {Sound::LightOn, "lightOnSound", "light_on", false},
    {Sound::Lever, "leverSound", "lever", false},
    {Sound::Airlock, "airlockSound", "airlock", false},
    {Sound::Motor, "motorSound", "motor", false},
    {Sound::Success, "successSound", "success", false},
    {Sound::Sign1, "sign1Sound", "sign1", false},
    {Sound::Sign2, "sign2Sound", "sign2", false},
    {Sound::Sign3, "sign3Sound", "sign3", false},
    {Sound::Sign4, "sign4Sound", "sign4", false},
    {Sound::Sign5, "sign5Sound", "sign5", false},
    {Sound::Sign6, "sign6Sound", "sign6", false},
    {Sound::Fail, "failSound", "fail", false},
    {Sound::Water, "waterSound", "water", false},
    {Sound::Reaction, "reactionSound", "reaction", false},
    {Sound::CloseDoor, "closeDoorSound", "close_door", false},
    {Sound::Locked, "lockedSound", "locked", false},
    // After the list the screen always had: a step of a symbol door's order.
    {Sound::Step, "stepSound", "step", false},
}};

// Compares each row's sound with its own index. It also catches a forgotten row: with a 29th sound
// and no row for it, row 28 would be zero-filled and read as Search, 0, which is not 28.
constexpr bool EachRowAtItsSound() {
  for (std::size_t i = 0; i < kSounds.size(); ++i)
    if (static_cast<std::size_t>(kSounds[i].sound) != i) return false;
  return true;
}
static_assert(EachRowAtItsSound(), "a row of the sound table is out of its place");

}  // namespace

// Each source is stored under its enum value, which is where operator[] looks. Opening again
// replaces the sources held before, so references to them must not be kept.
void Sounds::Open(SoundBank& bank) {
  for (const SoundRow& row : kSounds)
    sources_[static_cast<std::size_t>(row.sound)] = bank.Open({row.field, row.clip, row.loop});
}

}  // namespace dome
