// Pictures by resource path: PNG files under the asset roots, decoded on
// worker threads as soon as the logic puts them on the stage, and kept as
// textures in a bounded cache so that a recomposition never decodes a picture
// it showed a moment ago.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dome::sdl {

// Folders searched in order for "<root>/<path>.png" and "<root>/Sound/<clip>.wav".
struct AssetRoots {
  std::vector<std::string> dirs;
  // The first existing file for this relative name, or empty.
  std::string Find(const std::string& relative) const;
};
// `--assets DIR` first, then the build's generated folder.
AssetRoots DefaultAssetRoots(const std::optional<std::string>& assetsDir);

// Decodes PNG files into surfaces off the calling thread.
class Decoder {
 public:
  Decoder(AssetRoots roots, int threads);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Starts decoding a path unless it is already queued or done.
  void Request(const std::string& path);
  // The decoded surface (the caller owns it), waiting for it if needed; null
  // when the file is missing or unreadable.
  SDL_Surface* Take(const std::string& path);
  // Every finished decode, handed over (null surfaces are missing files).
  std::vector<std::pair<std::string, SDL_Surface*>> TakeFinished();

  const AssetRoots& roots() const { return roots_; }

 private:
  struct Job {
    bool done = false;
    SDL_Surface* surface = nullptr;
  };
  void Work();
  AssetRoots roots_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<std::string> queue_;
  std::map<std::string, Job> jobs_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

class PictureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: no such picture
    int w = 0, h = 0;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
  };

  // onMissing is told about each missing picture once.
  PictureCache(SDL_Renderer* renderer, Decoder& decoder, std::size_t budgetBytes,
               std::function<void(const std::string&)> onMissing);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Asks for a picture ahead of drawing (decoded off the frame path).
  void Prefetch(const std::string& path);
  // The picture for drawing in this frame.
  const Entry& Get(const std::string& path);
  // A new frame: pictures used from here on are kept until it ends.
  void BeginFrame();

  std::size_t Bytes() const { return bytes_; }
  std::size_t PeakBytes() const { return peak_; }
  std::size_t Budget() const { return budget_; }
  int Decodes() const { return decodes_; }
  bool Cached(const std::string& path) const { return entries_.count(path) != 0; }

 private:
  Entry& Adopt(const std::string& path, SDL_Surface* surface);
  void Evict();
  SDL_Renderer* renderer_;
  Decoder& decoder_;
  std::size_t budget_;
  std::function<void(const std::string&)> onMissing_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::size_t bytes_ = 0, peak_ = 0;
  std::uint64_t frame_ = 1;
  int decodes_ = 0;
};

}  // namespace dome::sdl
