/*
 * Finds picture files, decodes them on worker threads and keeps them as textures within a byte
 * budget. A path goes from Prefetch, Ready or Get to Decoder::Request; a worker turns it into a
 * surface, and Adopt makes the texture from it on the thread that calls the cache. The mutex
 * guards the decoder's jobs, queue, scale and generation, while the cache's entries have no lock
 * and belong to one thread. The decoder must outlive the cache, which holds a reference to it.
 */
#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace dome::sdl {

// The first directory that has the file wins. The error code keeps an unreadable directory from
// throwing, and an empty result means not found.
std::string AssetRoots::Find(const std::string& relative) const {
  std::error_code ec;
  for (const std::string& d : dirs) {
    std::filesystem::path p = std::filesystem::path(d) / relative;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

AssetRoots DefaultAssetRoots(const std::optional<std::string>& assetsDir) {
  AssetRoots r;
  if (assetsDir) r.dirs.push_back(*assetsDir);
#ifdef DOME_ASSET_DIR
  r.dirs.emplace_back(DOME_ASSET_DIR);
#endif
  return r;
}

// A null surface in the result means failure; otherwise the caller owns the surface and must free
// it.
Decoded DecodePicture(const std::string& file, float scale) {
  Decoded d;
  if (file.empty()) return d;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return d;
  // One pixel format for every texture: the renderer copies rows without converting.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return d;
  // At least one pixel remains: 3 pixels at scale 0.1 would round to 0.
  int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(argb->w) * scale)));
  int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(argb->h) * scale)));
  if (w != argb->w || h != argb->h) {
    // Scaled once here, so that drawing is a plain copy each frame.
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (scaled && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) == 0) {
      SDL_FreeSurface(argb);
      argb = scaled;
    } else if (scaled) {
      SDL_FreeSurface(scaled);
    }
  }
  // Both start as true and are disproved by the scan, which stops after the row where neither
  // holds any longer.
  d.opaque = d.solid = true;
  d.colour = *static_cast<const Uint32*>(argb->pixels);
  for (int y = 0; y < argb->h && (d.opaque || d.solid); ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      d.opaque = d.opaque && (row[x] >> 24) == 0xff;
      d.solid = d.solid && row[x] == d.colour;
    }
  }
  d.surface = argb;
  return d;
}

Decoder::Decoder(AssetRoots roots, int threads) : roots_(std::move(roots)) {
  for (int i = 0; i < std::max(threads, 1); ++i) workers_.emplace_back([this] { Work(); });
}

Decoder::~Decoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Workers still touch jobs_ until they end, so they are joined before the jobs are dropped.
  for (std::thread& t : workers_) t.join();
  DropJobs();
}

// Frees results nobody has taken. The caller holds the mutex, or has already joined the workers.
void Decoder::DropJobs() {
  for (auto& [path, job] : jobs_)
    if (job.result.surface) SDL_FreeSurface(job.result.surface);
  jobs_.clear();
  queue_.clear();
}

void Decoder::SetScale(float scale) {
  std::lock_guard lock(mutex_);
  if (scale == scale_) return;
  scale_ = scale;
  // Lets a worker that is decoding at the old scale see that its result is out of date.
  ++generation_;
  DropJobs();
}

void Decoder::Request(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    // A path that is queued, being decoded or finished but not yet taken is not queued again.
    if (!jobs_.emplace(path, Job{}).second) return;
    queue_.push_back(path);
  }
  wake_.notify_one();
}

void Decoder::Work() {
  for (;;) {
    std::string path;
    float scale = 1;
    std::uint64_t generation = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      path = std::move(queue_.front());
      queue_.pop_front();
      scale = scale_;
      generation = generation_;
    }
    // Decoding runs without the lock, so requests and other workers are not held up; scale and
    // generation were copied under it.
    Decoded d = DecodePicture(roots_.Find(path + ".png"), scale);
    {
      std::lock_guard lock(mutex_);
      auto it = jobs_.find(path);
      // Dropped meanwhile, or asked for again at another scale.
      if (it == jobs_.end() || generation != generation_) {
        if (d.surface) SDL_FreeSurface(d.surface);
        continue;
      }
      it->second.result = d;
      it->second.done = true;
    }
    finished_.notify_all();
  }
}

// Blocks until the picture is decoded. Erasing the job hands the surface to the caller and allows
// a later request to decode the path again.
Decoded Decoder::Take(const std::string& path) {
  Request(path);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return jobs_[path].done; });
  Decoded d = jobs_[path].result;
  jobs_.erase(path);
  return d;
}

std::vector<std::pair<std::string, Decoded>> Decoder::TakeFinished() {
  std::vector<std::pair<std::string, Decoded>> out;
  std::lock_guard lock(mutex_);
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->second.done) {
      out.emplace_back(it->first, it->second.result);
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  return out;
}

PictureCache::PictureCache(SDL_Renderer* renderer, Decoder& decoder, std::size_t budgetBytes,
                           std::function<void(const std::string&)> onMissing)
    : renderer_(renderer), decoder_(decoder), budget_(budgetBytes), onMissing_(std::move(onMissing)) {}

PictureCache::~PictureCache() { Drop(); }

void PictureCache::Drop() {
  for (auto& [path, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  bytes_ = 0;
}

void PictureCache::SetScale(float scale) {
  // The negated test also turns away NaN, besides zero and negative values.
  if (scale == scale_ || !(scale > 0)) return;
  scale_ = scale;
  Drop();
  decoder_.SetScale(scale);
}

void PictureCache::Prefetch(const std::string& path) {
  if (!entries_.count(path)) decoder_.Request(path);
}

// Takes over the surface and frees it. A failed picture is stored too, with a null texture, so it
// is reported once and not decoded again until the cache is dropped.
PictureCache::Entry& PictureCache::Adopt(const std::string& path, Decoded decoded) {
  Entry e;
  if (SDL_Surface* surface = decoded.surface) {
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.w = surface->w;
    e.h = surface->h;
    e.opaque = decoded.opaque;
    e.solid = decoded.solid;
    e.colour = decoded.colour;
    SDL_FreeSurface(surface);
    if (e.texture) {
      e.bytes = static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4;
      ++decodes_;
    }
  }
  if (!e.texture && onMissing_) onMissing_(path);
  e.lastUse = frame_;
  bytes_ += e.bytes;
  peak_ = std::max(peak_, bytes_);
  return entries_.insert_or_assign(path, e).first->second;
}

const PictureCache::Entry& PictureCache::Get(const std::string& path) {
  auto it = entries_.find(path);
  if (it == entries_.end()) {
    AdoptFinished();
    if (!entries_.count(path)) Adopt(path, decoder_.Take(path));
    Evict();
    // Safe to look up after Evict, because Adopt stamped the entry with the current frame.
    it = entries_.find(path);
  }
  it->second.lastUse = frame_;
  return it->second;
}

void PictureCache::AdoptFinished() {
  // Whatever finished is adopted, so it does not sit decoded.
  for (auto& [p, d] : decoder_.TakeFinished()) {
    if (entries_.count(p)) {
      if (d.surface) SDL_FreeSurface(d.surface);
      continue;
    }
    // Asked for a moment ago, so about to be drawn: kept through this frame.
    Adopt(p, d);
  }
  Evict();
}

// Does not wait. True means an entry exists, which includes a picture that failed to load.
bool PictureCache::Ready(const std::string& path) {
  auto it = entries_.find(path);
  if (it == entries_.end()) {
    AdoptFinished();
    it = entries_.find(path);
  }
  if (it == entries_.end()) {
    decoder_.Request(path);
    return false;
  }
  // Kept through this frame's evictions: it is about to be drawn.
  it->second.lastUse = frame_;
  return true;
}

void PictureCache::BeginFrame() { ++frame_; }

// Removes the least recently used textures until the budget is met: with last uses 3, 5 and the
// current 7, the entry from 3 goes first. Entries without a texture stay, as they take no bytes
// and record a failure.
void PictureCache::Evict() {
  while (bytes_ > budget_) {
    auto victim = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!it->second.texture || it->second.lastUse == frame_) continue;
      if (victim == entries_.end() || it->second.lastUse < victim->second.lastUse) victim = it;
    }
    // Everything left is on screen now: over budget for this frame only.
    if (victim == entries_.end()) return;
    bytes_ -= victim->second.bytes;
    SDL_DestroyTexture(victim->second.texture);
    entries_.erase(victim);
  }
}

}  // namespace dome::sdl
