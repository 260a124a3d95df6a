#include "backends/sdl/picture_cache.h"

#include "backends/sdl/picture_fallback.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "util/png_crop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#include "backends/sdl/picture_file.h"

namespace dome::sdl {

Decoder::Decoder(AssetRoots roots, int threads, const ThreadStart& start) : roots_(std::move(roots)) {
  workers_ = StartThreads(std::max(threads, 1), start, [this](int) { Work(); });
}

Decoded Decoder::DecodeHere(const std::string& path) {
  std::vector<PictureProblem> problems;
  if (!here_) here_ = TakeBuffers();
  Decoded d = DecodeFirstReadable(roots_, path + ".png", scale_, problems, here_.get());
  TrimBuffers(*here_);
  if (onDamaged)
    for (const PictureProblem& p : problems) onDamaged(p.file, p.why, p.replaced);
  return d;
}

Decoder::~Decoder() {
  {
    std::lock_guard lock(mutex_);
    HandOver();
    stopping_ = true;
  }
  Wake(static_cast<int>(workers_.size()));
  for (std::thread& t : workers_) t.join();
  DropJobs();
}

int Decoder::HandOver() {
  int work = toRelease_.empty() ? 0 : 1;
  releasing_.insert(releasing_.end(), toRelease_.begin(), toRelease_.end());
  toRelease_.clear();
  for (std::string& path : asked_) {
    if (!jobs_.emplace(path, Job{}).second) continue;  // queued or done already
    queue_.push_back(std::move(path));
    ++work;
  }
  asked_.clear();
  return work;
}

void Decoder::Wake(int work) {
  if (work <= 0) return;
  // A futex of its own: a condition variable's inner lock, taken by a worker
  // whose processor the system took, would hold the loop there.
  wakes_.fetch_add(1, std::memory_order_release);
  if (work >= static_cast<int>(workers_.size()))
    wakes_.notify_all();
  else
    for (int i = 0; i < work; ++i) wakes_.notify_one();
}

void Decoder::TryHandOver() {
  if (!mutex_.try_lock()) return;
  int work = HandOver();
  mutex_.unlock();
  Wake(work);
}

int Decoder::MostAtWork() {
  std::lock_guard lock(mutex_);
  return mostDecoding_;
}

void Decoder::Release(SDL_Surface* surface) {
  if (!surface) return;
  if (workers_.empty()) return Recycle({surface});
  toRelease_.push_back(surface);
  TryHandOver();
}

std::unique_ptr<DecodeBuffers> Decoder::TakeBuffers() {
  std::unique_ptr<DecodeBuffers> b;
  {
    std::lock_guard lock(mutex_);
    if (!buffers_.empty()) {
      b = std::move(buffers_.back());
      buffers_.pop_back();
    }
  }
  if (!b) {
    b = std::make_unique<DecodeBuffers>();
    b->newSurface = [this](int w, int h, Uint32 format) { return NewSurface(w, h, format); };
  }
  return b;
}

void Decoder::GiveBack(std::unique_ptr<DecodeBuffers> buffers) {
  TrimBuffers(*buffers);
  {
    // As many sets as decodes may be at work at once: a start at a smaller
    // scale (or a loaded machine's overlaps) would keep more for good.
    std::lock_guard lock(mutex_);
    if (static_cast<int>(buffers_.size()) < DecodesAtOnce(scale_)) {
      buffers_.push_back(std::move(buffers));
      return;
    }
  }
  buffers.reset();  // megabytes given back outside the lock
}

namespace {

// A whole picture's surface, every pixel of which the decode writes: memory
// the system hands over untouched (SDL's own surfaces are zeroed first).
SDL_Surface* FreshSurface(int w, int h, Uint32 format) {
  const std::size_t pitch = static_cast<std::size_t>(w) * 4;
  void* pixels = SDL_malloc(pitch * static_cast<std::size_t>(h));
  if (!pixels) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, static_cast<int>(pitch), format);
  if (!s) {
    SDL_free(pixels);
    return nullptr;
  }
  s->flags &= ~SDL_PREALLOC;  // freed with the surface, as SDL's own pixels are
  return s;
}

// The same pixels in another 32-bit format (opaque pictures have no alpha
// channel, the others have one): the surface's pixels change hands, and are
// freed with the new one as they would have been with the old.
SDL_Surface* Redressed(SDL_Surface* s, Uint32 format) {
  SDL_Surface* t = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, format);
  if (!t) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  t->flags = (t->flags & ~SDL_PREALLOC) | (s->flags & SDL_SIMD_ALIGNED);
  s->flags |= SDL_PREALLOC;
  SDL_FreeSurface(s);
  return t;
}

}  // namespace

SDL_Surface* Decoder::NewSurface(int w, int h, Uint32 format) {
  SDL_Surface* s = nullptr;
  {
    std::lock_guard lock(mutex_);
    // Of the same size, in either format: the picture is made anew in it.
    auto it = std::find_if(spares_.begin(), spares_.end(), [&](SDL_Surface* p) { return p->w == w && p->h == h; });
    if (it != spares_.end()) {
      s = *it;
      spares_.erase(it);
      spareBytes_ -= static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
    }
  }
  if (s && s->format->format != format) s = Redressed(s, format);
  if (!s) return FreshSurface(w, h, format);
  // As a new surface is: the painter changed its mods and blend mode, and
  // the cache darkened it to let go of its blit map.
  SDL_SetSurfaceColorMod(s, 255, 255, 255);
  SDL_SetSurfaceAlphaMod(s, 255);
  SDL_SetSurfaceBlendMode(s, s->format->Amask ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetClipRect(s, nullptr);
  return s;
}

void Decoder::Recycle(std::vector<SDL_Surface*> surfaces) {
  std::vector<SDL_Surface*> freed;
  {
    std::lock_guard lock(mutex_);
    const std::size_t most = WholePictureBytes(static_cast<int>(std::lround(720 * scale_)));
    for (SDL_Surface* s : surfaces) {
      const std::size_t bytes = static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
      // Only whole pictures are worth keeping: small ones cost little to make.
      if ((s->flags & SDL_PREALLOC) || bytes > most || bytes * 4 < most) {
        freed.push_back(s);
        continue;
      }
      // The newest are kept: the next decode is likelier of their size.
      while (!spares_.empty() && spareBytes_ + bytes > most) {
        freed.push_back(spares_.front());
        spareBytes_ -= static_cast<std::size_t>(spares_.front()->pitch) * static_cast<std::size_t>(spares_.front()->h);
        spares_.erase(spares_.begin());
      }
      spares_.push_back(s);
      spareBytes_ += bytes;
    }
  }
  for (SDL_Surface* s : freed) SDL_FreeSurface(s);
}

void Decoder::DropJobs() {
  for (SDL_Surface* s : releasing_) SDL_FreeSurface(s);
  releasing_.clear();
  for (SDL_Surface* s : spares_) SDL_FreeSurface(s);
  spares_.clear();
  spareBytes_ = 0;
  for (auto& [path, job] : jobs_)
    if (job.result.surface) SDL_FreeSurface(job.result.surface);
  jobs_.clear();
  queue_.clear();
  done_.clear();
}

void Decoder::SetScale(float scale) {
  int work = 0;
  {
    std::lock_guard lock(mutex_);
    work = HandOver();
    if (scale != scale_) {
      scale_ = scale;
      ++generation_;
      DropJobs();
    }
  }
  Wake(work);
}

void Decoder::Request(const std::string& path) {
  if (workers_.empty()) return;  // decoded when taken
  asked_.push_back(path);
  TryHandOver();
}

void Decoder::Request(const std::vector<std::string>& paths) {
  if (workers_.empty()) return;
  asked_.insert(asked_.end(), paths.begin(), paths.end());
  TryHandOver();
}

void Decoder::Work() {
#if defined(__linux__)
  // Decoding is long work on the processor: as batch work, a decoder the loop
  // wakes does not take the loop's processor from it for a decode's length
  // (frames lost 2 to 5 ms in Request and Release).
  sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
  pthread_setname_np(pthread_self(), "dome-decoder");  // as the system's tools show it
#endif
  for (;;) {
    std::string path;
    float scale = 1;
    std::uint64_t generation = 0;
    // Read before looking for work: a wake-up after it is not missed.
    const std::uint32_t seen = wakes_.load(std::memory_order_acquire);
    {
      std::unique_lock lock(mutex_);
      // No more at work than the scale's working memory allows: each decode
      // holds megabytes.
      if (!(stopping_ || !releasing_.empty() || (!queue_.empty() && decoding_ < DecodesAtOnce(scale_)))) {
        lock.unlock();
        wakes_.wait(seen, std::memory_order_acquire);
        continue;
      }
      if (!releasing_.empty() && !stopping_) {
        std::vector<SDL_Surface*> freed = std::move(releasing_);
        releasing_.clear();
        lock.unlock();
        Recycle(std::move(freed));
        continue;
      }
      if (stopping_) {
        // Not a thread SDL started: what SDL keeps for it (the text of a
        // failed decode's error) is freed here or never.
        SDL_TLSCleanup();
        return;
      }
      path = std::move(queue_.front());
      queue_.pop_front();
      mostDecoding_ = std::max(mostDecoding_, ++decoding_);
      scale = scale_;
      generation = generation_;
    }
    std::vector<PictureProblem> problems;
    bool more = false;
    std::unique_ptr<DecodeBuffers> buffers = TakeBuffers();
    Decoded d = DecodeFirstReadable(roots_, path + ".png", scale, problems, buffers.get());
    GiveBack(std::move(buffers));
    {
      std::lock_guard lock(mutex_);
      --decoding_;
      more = !queue_.empty();
      if (onDamaged)
        for (const PictureProblem& p : problems) onDamaged(p.file, p.why, p.replaced);
      auto it = jobs_.find(path);
      // Dropped meanwhile, or asked for again at another scale.
      if (it == jobs_.end() || generation != generation_) {
        if (d.surface) SDL_FreeSurface(d.surface);
        if (more) Wake(1);
        continue;
      }
      it->second.result = d;
      it->second.done = true;
      done_.push_back(path);
    }
    // A decoder free again: the next one waiting may start.
    if (more) Wake(1);
    finished_.notify_all();
  }
}

Decoded Decoder::Take(const std::string& path) {
  if (workers_.empty()) return DecodeHere(path);
  asked_.push_back(path);
  std::unique_lock lock(mutex_);
  int work = HandOver();
  if (work > 0) {
    lock.unlock();
    Wake(work);
    lock.lock();
  }
  finished_.wait(lock, [&] { return jobs_[path].done; });
  Decoded d = jobs_[path].result;
  jobs_.erase(path);
  std::erase(done_, path);
  return d;
}

std::optional<Decoded> Decoder::TakeIfDone(const std::string& path, Lock wait) {
  if (workers_.empty()) return DecodeHere(path);
  Decoded d;
  int work = 0;
  {
    std::unique_lock lock(mutex_, std::defer_lock);
    if (wait == Lock::Wait)
      lock.lock();
    else if (!lock.try_lock())
      return std::nullopt;
    work = HandOver();
    auto it = jobs_.find(path);
    if (it == jobs_.end() || !it->second.done) {
      lock.unlock();
      Wake(work);
      return std::nullopt;
    }
    d = it->second.result;
    jobs_.erase(it);
    std::erase(done_, path);
  }
  Wake(work);
  return d;
}

std::vector<std::string> Decoder::Finished() {
  std::vector<std::string> out;
  int work = 0;
  {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return out;
    work = HandOver();
    out = done_;
  }
  Wake(work);
  return out;
}

std::vector<std::pair<std::string, Decoded>> Decoder::TakeFinished() {
  std::vector<std::pair<std::string, Decoded>> out;
  int work = 0;
  {
    std::lock_guard lock(mutex_);
    work = HandOver() + 1;
    for (const std::string& path : done_) {
      auto it = jobs_.find(path);
      out.emplace_back(path, it->second.result);
      jobs_.erase(it);
    }
    done_.clear();
  }
  Wake(work);
  return out;
}

std::size_t WholePictureBytes(int areaWidth) {
  auto w = static_cast<std::size_t>(std::max(areaWidth, 1));
  return w * (w * 880 / 720) * 4;
}

int DecodesAtOnce(float scale) {
  // The decoder's threads bound it from above already.
  constexpr int kRef = 720, kPhone = 1080;
  const std::size_t work = 2 * (WholePictureBytes(kRef) + WholePictureBytes(kPhone));
  const float area = std::clamp(scale, 0.01f, 100.0f) * kRef;
  const std::size_t one = WholePictureBytes(kRef) + WholePictureBytes(static_cast<int>(area));
  return static_cast<int>(std::max<std::size_t>(work / one, 1));
}

std::size_t PictureBudget(int areaWidth) {
  // A view is one whole picture plus small cropped overlays; the views a tap
  // can lead to are a handful more.
  constexpr std::size_t kWholePictures = 6;
  return kWholePictures * WholePictureBytes(areaWidth);
}

PictureCache::PictureCache(SDL_Renderer* renderer, Decoder& decoder, std::size_t budgetBytes,
                           std::function<void(const std::string&)> onMissing, bool textures)
    : renderer_(renderer), decoder_(decoder), budget_(budgetBytes), onMissing_(std::move(onMissing)) {
  SDL_RendererInfo info;
  surfaces_ = !textures && renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE);
}

PictureCache::~PictureCache() { Drop(); }

void PictureCache::Free(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.surface) {
    // SDL links a surface's blit map into the list of the surface it was
    // last blitted onto (the window's, the view's); freeing it unlinks it.
    // That list is the frame path's: the link goes here, by a change of the
    // surface's blit flags, before another thread frees the pixels.
    SDL_SetSurfaceColorMod(e.surface, 0, 0, 0);
    decoder_.Release(e.surface);
  }
  e.texture = nullptr;
  e.surface = nullptr;
}

void PictureCache::Drop() {
  for (auto& [path, e] : entries_) Free(e);
  entries_.clear();
  bytes_ = 0;
}

SDL_Texture* PictureCache::TextureOf(const Entry& e) {
  if (e.texture || !e.surface) return e.texture;
  // Entries live in the map: this one is ours to change.
  Entry& mine = const_cast<Entry&>(e);
  mine.texture = MakeTexture(e.surface, e.opaque && !e.solid);
  if (mine.texture) {
    bytes_ += e.bytes;
    mine.bytes *= 2;
    peak_ = std::max(peak_, bytes_);
  }
  return mine.texture;
}

void PictureCache::SetScale(float scale) {
  if (scale == scale_ || !(scale > 0)) return;
  scale_ = scale;
  wholeBytes_ = WholePictureBytes(static_cast<int>(std::lround(720 * scale)));
  Drop();
  decoder_.SetScale(scale);
  ahead_.clear();  // nothing kept at the old size: the next view says again
}

void PictureCache::SetBudget(std::size_t bytes) {
  budget_ = bytes;
  Evict();
}

void PictureCache::Prefetch(const std::string& path) {
  if (!entries_.count(path)) decoder_.Request(path);
}

void PictureCache::Ahead(const std::vector<std::string>& paths) {
  CostScope cost(costs_, Cost::Ahead);
  for (const std::string& p : ahead_)
    if (auto it = entries_.find(p); it != entries_.end()) it->second.ahead = false;
  ahead_.clear();
  // Those already here are kept, likeliest first, as far as a quarter of the
  // budget holds them. None is decoded for it: most views lead to only a few of
  // their likely pictures, and each decode ahead that is not shown is a
  // decode too many.
  std::size_t planned = 0;
  for (const std::string& p : paths) {
    auto it = entries_.find(p);
    if (it == entries_.end()) continue;
    if (planned + it->second.bytes > budget_ / 4) break;
    planned += it->second.bytes;
    ahead_.push_back(p);
    it->second.ahead = true;
    Touch(it->second);
  }
}

SDL_Texture* PictureCache::MakeTexture(SDL_Surface* surface, bool opaque) {
  SDL_Texture* t = nullptr;
  // Over budget, the least recently used picture of the same size and format
  // gives up its texture: the upload is then a plain copy, no allocation.
  std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  if (bytes_ + bytes > budget_) {
    auto victim = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      const Entry& e = it->second;
      if (!e.texture || e.surface || e.lastUse == frame_ || e.ahead || e.w != surface->w || e.h != surface->h ||
          (e.opaque && !e.solid) != opaque || it->first.find('@') != std::string::npos)
        continue;
      if (victim == entries_.end() || e.lastUse < victim->second.lastUse) victim = it;
    }
    if (victim != entries_.end()) {
      t = victim->second.texture;
      bytes_ -= victim->second.bytes;
      entries_.erase(victim);
    }
  }
  // Opaque pictures have no alpha channel: the renderer copies them and
  // blends them with a whole-picture alpha on its fast paths.
  if (!t)
    t = SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  return t;
}

PictureCache::Entry& PictureCache::Adopt(const std::string& path, Decoded decoded) {
  CostScope cost(costs_, Cost::Adopt);
  Entry e;
  if (SDL_Surface* surface = decoded.surface) {
    // A one-colour picture (a fade's grey, a plain background) is drawn as a
    // filled rectangle: one pixel of it is kept, not megabytes. (Such a
    // picture is always its whole picture.)
    if (decoded.solid && surfaces_ && (surface->w > 1 || surface->h > 1))
      if (SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, surface->format->format)) {
        *static_cast<Uint32*>(one->pixels) = *static_cast<const Uint32*>(surface->pixels);
        decoder_.Release(surface);
        surface = one;
      }
    if (surfaces_)
      e.surface = surface;
    else
      e.texture = MakeTexture(surface, decoded.opaque && !decoded.solid);
    e.w = decoded.solid ? decoded.fullW : surface->w;
    e.h = decoded.solid ? decoded.fullH : surface->h;
    e.opaque = decoded.opaque;
    e.solid = decoded.solid;
    e.colour = decoded.colour;
    e.x = decoded.x;
    e.y = decoded.y;
    e.fullW = decoded.fullW;
    e.fullH = decoded.fullH;
    const std::size_t kept = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    if (!e.surface) SDL_FreeSurface(surface);
    if (e.Drawable()) {
      e.bytes = kept;
      ++decodes_;
    }
  }
  if (!e.Drawable() && onMissing_) onMissing_(path);
  Touch(e);
  e.ahead = std::find(ahead_.begin(), ahead_.end(), path) != ahead_.end();
  bytes_ += e.bytes;
  peak_ = std::max(peak_, bytes_);
  return entries_.insert_or_assign(path, e).first->second;
}

const PictureCache::Entry& PictureCache::Get(const std::string& path) {
  auto it = entries_.find(path);
  if (it == entries_.end()) {
    std::optional<Decoded> done = decoder_.TakeIfDone(path);
    if (!done) {
      ++waits_;
      CostScope cost(costs_, Cost::Wait);
      done = decoder_.Take(path);
    }
    Adopt(path, *done);
    Evict();
    it = entries_.find(path);
  }
  Touch(it->second);
  return it->second;
}

void PictureCache::Upload(std::size_t maxBytes) {
  std::size_t made = 0;
  for (const std::string& p : decoder_.Finished()) {
    // A surface picture is taken over as it is: every finished decode comes
    // into the budget at once instead of waiting in the decoder outside it.
    if (!surfaces_ && made >= maxBytes) break;
    std::optional<Decoded> d = decoder_.TakeIfDone(p, Decoder::Lock::Try);
    if (!d) continue;
    if (entries_.count(p)) {
      decoder_.Release(d->surface);
      continue;
    }
    made += Adopt(p, *d).bytes;
    Evict();
  }
}

bool PictureCache::Ready(const std::string& path) {
  auto it = entries_.find(path);
  if (it == entries_.end()) {
    if (std::optional<Decoded> d = decoder_.TakeIfDone(path, Decoder::Lock::Try)) {
      Adopt(path, *d);
      Evict();
      it = entries_.find(path);
    }
  }
  if (it == entries_.end()) {
    decoder_.Request(path);
    return false;
  }
  // Kept through this frame's evictions: it is about to be drawn.
  Touch(it->second);
  return true;
}

namespace {

// The picture `e` (drawn from `texture`) resized into w x h on the renderer's
// current target: transparent around it, its alpha copied as it is.
void DrawResized(SDL_Renderer* r, SDL_Texture* texture, const PictureCache::Entry& e, int w, int h) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, 255);
  float kx = static_cast<float>(w) / static_cast<float>(e.fullW), ky = static_cast<float>(h) / static_cast<float>(e.fullH);
  SDL_FRect at{static_cast<float>(e.x) * kx, static_cast<float>(e.y) * ky, static_cast<float>(e.w) * kx,
               static_cast<float>(e.h) * ky};
  SDL_RenderCopyF(r, texture, nullptr, &at);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace

namespace {

constexpr long kMaxResized = 512L * 512L;  // pixels: buttons, boxes, small pictures

// Whether GetSized draws `e` from a resized copy at w x h.
bool WantsResized(const PictureCache::Entry& e, int w, int h) {
  return e.Drawable() && !e.solid && w > 0 && h > 0 && static_cast<long>(w) * h <= kMaxResized &&
         !(std::abs(e.fullW - w) <= 1 && std::abs(e.fullH - h) <= 1);
}

std::string SizedKey(const std::string& path, int w, int h) {
  return path + '@' + std::to_string(w) + 'x' + std::to_string(h);
}

// The software renderer's own resize of a surface picture (as the window
// asks, linear), made without a renderer: one renderer and texture a copy
// cost a room's first frame milliseconds. The renderer truncates the
// picture's place to whole pixels, copies into the cleared copy without
// blending and stretches only if the size changes. Null if the place lies
// outside the copy (a picture narrower than a pixel): drawn scaled instead.
std::optional<SDL_Rect> ResizedPlace(const PictureCache::Entry& e, int w, int h) {
  float kx = static_cast<float>(w) / static_cast<float>(e.fullW), ky = static_cast<float>(h) / static_cast<float>(e.fullH);
  SDL_Rect at{static_cast<int>(static_cast<float>(e.x) * kx), static_cast<int>(static_cast<float>(e.y) * ky),
              std::max(static_cast<int>(static_cast<float>(e.w) * kx), 1),
              std::max(static_cast<int>(static_cast<float>(e.h) * ky), 1)};
  if (at.x < 0 || at.y < 0 || at.x + at.w > w || at.y + at.h > h) return std::nullopt;
  return at;
}

// Draws `e` into `out` (w x h ARGB, from ResizedPlace's place) on any thread:
// it reads the picture's pixels only. The surfaces are the caller's to
// allocate (memory another thread takes stays in that thread's heap).
bool DrawResize(const PictureCache::Entry& e, const SDL_Rect& at, SDL_Surface* out) {
  SDL_FillRect(out, nullptr, 0);
  SDL_Surface* s = e.surface;
  // An opaque picture has no alpha channel: read as ARGB (the channels
  // scale apart) and made opaque after.
  bool opaque = s->format->format != SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* from =
      opaque ? SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, SDL_PIXELFORMAT_ARGB8888) : s;
  if (!from) return false;
  bool made = false;
  if (at.w == from->w && at.h == from->h) {
    for (int y = 0; y < at.h; ++y)
      std::memcpy(static_cast<Uint8*>(out->pixels) + (at.y + y) * out->pitch + at.x * 4,
                  static_cast<const Uint8*>(from->pixels) + y * from->pitch, static_cast<std::size_t>(at.w) * 4);
    made = true;
  } else {
    SDL_Rect place = at;
    made = SDL_SoftStretchLinear(from, nullptr, out, &place) == 0;
  }
  if (opaque) {
    SDL_FreeSurface(from);
    for (int y = at.y; made && y < at.y + at.h; ++y) {
      Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
      for (int x = at.x; x < at.x + at.w; ++x) row[x] |= 0xff000000u;
    }
  }
  return made;
}

SDL_Surface* NewResized(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

}  // namespace

const PictureCache::Entry& PictureCache::GetSized(const std::string& path, int w, int h) {
  const Entry& e = Get(path);
  if (!WantsResized(e, w, h)) return e;
  std::string key = SizedKey(path, w, h);
  if (auto it = entries_.find(key); it != entries_.end()) {
    Touch(it->second);
    return it->second;
  }
  CostScope cost(costs_, Cost::Resize);
  Entry sized = e;
  sized.texture = nullptr;
  sized.surface = nullptr;
  if (surfaces_) {
    std::optional<SDL_Rect> at = ResizedPlace(e, w, h);
    sized.surface = at ? NewResized(w, h) : nullptr;
    if (sized.surface && !DrawResize(e, *at, sized.surface)) {
      SDL_FreeSurface(sized.surface);
      sized.surface = nullptr;
    }
    if (!sized.surface) return e;
  } else {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return e;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, t) != 0) {
      SDL_DestroyTexture(t);
      return e;
    }
    DrawResized(renderer_, e.texture, e, w, h);
    SDL_SetRenderTarget(renderer_, previous);
    sized.texture = t;
  }
  return AddSized(key, sized, w, h);
}

PictureCache::Entry& PictureCache::AddSized(const std::string& key, Entry sized, int w, int h) {
  sized.w = sized.fullW = w;
  sized.h = sized.fullH = h;
  sized.x = sized.y = 0;
  sized.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  Touch(sized);
  bytes_ += sized.bytes;
  peak_ = std::max(peak_, bytes_);
  Entry& kept = entries_.insert_or_assign(key, sized).first->second;
  Evict();
  return kept;
}

void PictureCache::MakeSized(const std::vector<SizedLook>& wanted, const std::function<Bands&()>& bands) {
  if (!surfaces_) return;
  struct Job {
    std::string key;
    Entry from;
    int w = 0, h = 0;
    SDL_Rect at{};
    SDL_Surface* out = nullptr;
    bool made = false;
  };
  std::vector<Job> jobs;
  for (const SizedLook& l : wanted) {
    auto it = entries_.find(l.path);
    if (it == entries_.end() || !WantsResized(it->second, l.w, l.h)) continue;
    std::string key = SizedKey(l.path, l.w, l.h);
    if (entries_.count(key) || std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; }))
      continue;
    std::optional<SDL_Rect> at = ResizedPlace(it->second, l.w, l.h);
    if (!at) continue;  // left to GetSized
    jobs.push_back({std::move(key), it->second, l.w, l.h, *at, nullptr, false});
  }
  if (jobs.size() < 2) return;  // one is made as it is drawn
  CostScope cost(costs_, Cost::Resize);
  for (Job& j : jobs) j.out = NewResized(j.w, j.h);
  bands().Run(
      static_cast<int>(jobs.size()),
      [&](int, int i0, int i1) {
        for (int i = i0; i < i1; ++i) {
          Job& j = jobs[static_cast<std::size_t>(i)];
          j.made = j.out && DrawResize(j.from, j.at, j.out);
        }
      },
      1);
  // Every source is on this frame's stage: none is evicted meanwhile.
  for (Job& j : jobs) {
    if (!j.made) {
      if (j.out) SDL_FreeSurface(j.out);
      continue;
    }
    Entry sized = j.from;
    sized.texture = nullptr;
    sized.surface = j.out;
    AddSized(j.key, sized, j.w, j.h);
  }
}

void PictureCache::BeginFrame() { ++frame_; }

void PictureCache::Touch(Entry& e) {
  e.lastUse = frame_;
  // A small picture is worth more for its size: a decode costs its reading
  // as well as its pixels (a whole picture's worth of reading, about), and
  // buttons and item pictures come back again and again.
  e.worth = inflation_ + 1.0 + static_cast<double>(wholeBytes_) / static_cast<double>(std::max<std::size_t>(e.bytes, 4));
}

void PictureCache::Keep(const std::string& path) {
  if (auto it = entries_.find(path); it != entries_.end()) Touch(it->second);
  // Its resized copies too ("path@WxH", next to each other in the map): they
  // are what a button or an item box shows, and making one again costs a
  // frame milliseconds.
  std::string sized = path + '@';
  for (auto it = entries_.lower_bound(sized); it != entries_.end() && it->first.starts_with(sized); ++it)
    Touch(it->second);
}

void PictureCache::Evict() {
  // The pictures ahead are kept only as far as the budget holds them.
  std::size_t ahead = 0;
  for (const std::string& p : ahead_) {
    auto it = entries_.find(p);
    if (it == entries_.end()) continue;
    ahead += it->second.bytes;
    if (ahead > budget_) it->second.ahead = false;
  }
  // The decoder's spare surfaces are pictures' memory too.
  while (bytes_ + decoder_.SpareBytes() > budget_) {
    auto victim = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!it->second.Drawable() || it->second.lastUse == frame_ || it->second.ahead) continue;
      if (victim == entries_.end() || it->second.worth < victim->second.worth) victim = it;
    }
    // Everything left is needed now: over budget for this frame only.
    if (victim == entries_.end()) return;
    CostScope cost(costs_, Cost::Evict);
    // What stays is worth less from now on, against what comes later.
    inflation_ = victim->second.worth;
    bytes_ -= victim->second.bytes;
    Free(victim->second);
    entries_.erase(victim);
  }
}

}  // namespace dome::sdl
