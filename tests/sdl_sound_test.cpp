// The sound clips in memory: each holds its sound as the device plays it and
// no more (the mixer's conversion buffer is several times that).
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "backends/sdl/desktop_sound.h"

namespace dome::sdl {
namespace {

TEST(SoundClips, KeepOnlyTheirSound) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  DesktopSounds sounds(DefaultAssetRoots(std::string(DOME_ASSET_DIR)), {});
  ASSERT_TRUE(sounds.OpenDevice()) << SDL_GetError();
  // A theme (the longest clips) and a short effect.
  for (const char* clip : {"theme_room2", "close_door"}) {
    Mix_Chunk* chunk = sounds.Clip(clip);
    ASSERT_NE(chunk, nullptr) << clip;
    ASSERT_GT(chunk->alen, 0u) << clip;
    EXPECT_LE(malloc_usable_size(chunk->abuf), chunk->alen + 8192) << clip;
  }
}

}  // namespace
}  // namespace dome::sdl
