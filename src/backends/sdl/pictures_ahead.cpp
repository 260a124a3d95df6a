#include "backends/sdl/pictures_ahead.h"

#include <algorithm>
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

void PicturesAhead::AfterFrame(const Stage& stage, PictureCache& cache, const GameArea& area, bool drew,
                               const std::vector<std::string>& shown) {
  // What the frame drew may go from here on, unless it is ahead.
  cache.BeginFrame();
  for (const Holder& h : stage.Holders())
    if (h.Shown()) cache.Keep(h.Picture());
  for (const Button& b : stage.Buttons())
    if (b.Shown()) {
      cache.Keep(b.Image());
      cache.Keep(b.ItemPicture());
    }
  // Dropped, a cue's icon would be decoded again and missing for frames.
  for (const std::string& p : shown) cache.Keep(p);
  cache.SetBudget(PictureBudget(area.w));
  std::string key = ViewKey(stage);
  if (key != key_) {
    key_ = std::move(key);
    std::vector<std::string> ahead;
    if (auto it = next_.find(key_); it != next_.end())
      ahead.assign(it->second.begin(), it->second.begin() + static_cast<std::ptrdiff_t>(std::min(it->second.size(), kMostAhead)));
    cache.Ahead(ahead);
  }
  // A frame that drew has spent its time; most frames draw nothing.
  if (!drew) cache.Upload(1);
}

}  // namespace dome::sdl
