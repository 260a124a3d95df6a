#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace dome::sdl {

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

Decoder::Decoder(AssetRoots roots, int threads) : roots_(std::move(roots)) {
  for (int i = 0; i < std::max(threads, 1); ++i) workers_.emplace_back([this] { Work(); });
}

Decoder::~Decoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
  for (auto& [path, job] : jobs_)
    if (job.surface) SDL_FreeSurface(job.surface);
}

void Decoder::Request(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    if (!jobs_.emplace(path, Job{}).second) return;
    queue_.push_back(path);
  }
  wake_.notify_one();
}

void Decoder::Work() {
  for (;;) {
    std::string path;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      path = std::move(queue_.front());
      queue_.pop_front();
    }
    std::string file = roots_.Find(path + ".png");
    SDL_Surface* s = file.empty() ? nullptr : IMG_Load(file.c_str());
    {
      std::lock_guard lock(mutex_);
      auto it = jobs_.find(path);
      if (it == jobs_.end()) {
        if (s) SDL_FreeSurface(s);
        continue;
      }
      it->second.surface = s;
      it->second.done = true;
    }
    finished_.notify_all();
  }
}

SDL_Surface* Decoder::Take(const std::string& path) {
  Request(path);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return jobs_[path].done; });
  SDL_Surface* s = jobs_[path].surface;
  jobs_.erase(path);
  return s;
}

std::vector<std::pair<std::string, SDL_Surface*>> Decoder::TakeFinished() {
  std::vector<std::pair<std::string, SDL_Surface*>> out;
  std::lock_guard lock(mutex_);
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->second.done) {
      out.emplace_back(it->first, it->second.surface);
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

PictureCache::~PictureCache() {
  for (auto& [path, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

void PictureCache::Prefetch(const std::string& path) {
  if (!entries_.count(path)) decoder_.Request(path);
}

PictureCache::Entry& PictureCache::Adopt(const std::string& path, SDL_Surface* surface) {
  Entry e;
  if (surface) {
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.w = surface->w;
    e.h = surface->h;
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
    // Whatever finished meanwhile is adopted too, so it does not sit decoded.
    for (auto& [p, s] : decoder_.TakeFinished()) {
      if (entries_.count(p)) {
        if (s) SDL_FreeSurface(s);
        continue;
      }
      Adopt(p, s).lastUse = 0;
    }
    if (!entries_.count(path)) Adopt(path, decoder_.Take(path));
    Evict();
    it = entries_.find(path);
  }
  it->second.lastUse = frame_;
  return it->second;
}

void PictureCache::BeginFrame() { ++frame_; }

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
