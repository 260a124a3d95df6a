// The pictures the current view can lead to, kept for the tap while they are
// cached (never decoded for it): the build learns them by playing (next_pictures.list beside the pictures: a view's
// first picture, then the pictures that followed it, commonest first).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backends/sdl/game_area.h"
#include "backends/sdl/picture_cache.h"
#include "common/stage.h"

namespace dome::sdl {

using NextPictures = std::map<std::string, std::vector<std::string>, std::less<>>;
// The index's lines; malformed or missing, it is simply empty.
NextPictures ReadNextPictures(const std::string& file);

// The picture that names a view: the first one shown on the stage.
std::string ViewKey(const Stage& stage);

class PicturesAhead {
 public:
  explicit PicturesAhead(NextPictures next) : next_(std::move(next)) {}
  // The loop's work after a frame: on a new view, what it can lead to is
  // kept; then, unless the frame drew, finished decodes are taken over,
  // within a budget that follows the game area. `shown`:
  // pictures on screen besides the stage's (the overlay's icons).
  void AfterFrame(const Stage& stage, PictureCache& cache, const GameArea& area, bool drew,
                  const std::vector<std::string>& shown = {});

  // The likeliest pictures of a view only: the rest rarely follow.
  static constexpr std::size_t kMostAhead = 10;

 private:
  NextPictures next_;
  std::string key_;
};

}  // namespace dome::sdl
