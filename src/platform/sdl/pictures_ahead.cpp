/*
 * Reads a table that gives, for each view's key picture, the pictures that may come next, and
 * hands the matching list to the cache when the key changes between frames.
 */
#include "platform/sdl/pictures_ahead.h"

#include <fstream>
#include <sstream>

namespace dome::sdl {

NextPictures ReadNextPictures(const std::string& file) {
  NextPictures out;
  if (file.empty()) return out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string view, picture;
    if (!(words >> view)) continue;
    // Indexing creates the entry even when no pictures follow, and a view named on two lines
    // collects both lists.
    std::vector<std::string>& next = out[view];
    while (words >> picture) next.push_back(picture);
  }
  return out;
}

std::string ViewKey(const Stage& stage) {
  for (const Holder& h : stage.Holders())
    if (h.Shown()) return h.Picture();
  return {};
}

void PicturesAhead::AfterFrame(const Stage& stage, PictureCache& cache, const GameArea& area) {
  cache.SetBudget(PictureBudget(area.w));
  std::string key = ViewKey(stage);
  if (key != key_) {
    key_ = std::move(key);
    auto it = next_.find(key_);
    cache.Ahead(it != next_.end() ? it->second : std::vector<std::string>{});
  }
  cache.Upload(WholePictureBytes(area.w));
}

}  // namespace dome::sdl
