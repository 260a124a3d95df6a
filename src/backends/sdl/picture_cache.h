// Pictures by resource path: PNG files under the asset roots, decoded on
// worker threads as soon as the logic puts them on the stage, scaled there to
// the size they are drawn at, and kept (as surfaces, or textures on a GPU) in
// a cache whose budget follows the window's size.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/asset_roots.h"
#include "backends/sdl/bands.h"
#include "backends/sdl/frame_costs.h"
#include "backends/sdl/picture_decode.h"
#include "backends/sdl/thread_start.h"

namespace dome::sdl {

// Decodes PNG files into surfaces off the calling thread. One thread (the
// loop's) calls it. Without a thread of its own (the system gave none) it
// decodes on the caller's, when a picture is taken.
class Decoder {
 public:
  Decoder(AssetRoots roots, int threads, const ThreadStart& start = {});
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // The scale of decodes from now on; pending and unclaimed decodes at
  // another scale are dropped.
  void SetScale(float scale);
  // Starts decoding a path unless it is already queued or done, in the order
  // asked. Requests and releases are
  // handed to the workers when none of them holds the lock, else at the next
  // call: a worker the system switched out while holding it would otherwise
  // stall the frame.
  void Request(const std::string& path);
  // Several paths at once, with one wake-up of the workers.
  void Request(const std::vector<std::string>& paths);
  // The decoded picture (the caller owns it), waiting for it if needed.
  Decoded Take(const std::string& path);
  // The decoded picture if it is done (the caller owns it); never waits for
  // a decode. `lock`: whether to wait for a worker holding the lock (else it
  // counts as not done yet).
  enum class Lock { Wait, Try };
  std::optional<Decoded> TakeIfDone(const std::string& path, Lock lock = Lock::Wait);
  // Paths decoded and not yet taken, oldest request first (none while a
  // worker holds the lock).
  std::vector<std::string> Finished();
  // Every finished decode, handed over.
  std::vector<std::pair<std::string, Decoded>> TakeFinished();
  // The most decodes that were at work at once so far.
  int MostAtWork();
  // The threads it has.
  int Threads() const { return static_cast<int>(workers_.size()); }
  // The bytes of released surfaces kept for the next decodes (the cache
  // counts them in its budget).
  std::size_t SpareBytes() const { return spareBytes_.load(std::memory_order_relaxed); }
  // Frees a picture's surface on a decoder thread: giving megabytes back to
  // the system takes the frame path a millisecond or more.
  void Release(SDL_Surface* surface);

  // Told (on a decoder thread, one call at a time) about each picture file
  // that exists but cannot be decoded: the file and why, and whether another
  // root's picture is drawn instead.
  std::function<void(const std::string& file, const std::string& why, bool replaced)> onDamaged;

 private:
  struct Job {
    bool done = false;
    Decoded result;
  };
  void Work();
  Decoded DecodeHere(const std::string& path);  // on the caller's thread
  void DropJobs();  // with the mutex held
  // Buffers for one decode, and back when it is done.
  std::unique_ptr<DecodeBuffers> TakeBuffers();
  void GiveBack(std::unique_ptr<DecodeBuffers> buffers);
  // A surface for a decode: a spare one of that size and format, or new.
  SDL_Surface* NewSurface(int w, int h, Uint32 format);
  // A released picture's surface kept for the next decode of its size, or
  // freed (with the mutex not held).
  void Recycle(std::vector<SDL_Surface*> surfaces);
  // The caller's requests and releases not yet handed over: with the mutex
  // held, into the queue; then `Wake` wakes as many workers as have work.
  int HandOver();
  void Wake(int work);
  void TryHandOver();
  std::vector<std::string> asked_;       // the caller's thread only
  std::vector<SDL_Surface*> toRelease_;  // the caller's thread only
  AssetRoots roots_;
  std::mutex mutex_;
  std::condition_variable finished_;  // a decode done, for Take
  std::atomic<std::uint32_t> wakes_{0};  // bumped when there may be work
  std::deque<std::string> queue_;
  int decoding_ = 0;        // decoders at work
  int mostDecoding_ = 0;
  std::map<std::string, Job> jobs_;
  std::vector<std::string> done_;  // finished jobs in the order they finished
  std::vector<SDL_Surface*> releasing_;
  // Pixels given back and buffers of past decodes, filled again instead of
  // fresh memory faulted in for every decode. At most a whole picture's
  // bytes of spare surfaces are kept.
  std::vector<SDL_Surface*> spares_;
  std::atomic<std::size_t> spareBytes_{0};  // changed with the mutex held
  std::vector<std::unique_ptr<DecodeBuffers>> buffers_;
  std::unique_ptr<DecodeBuffers> here_;  // without threads of its own
  std::vector<std::thread> workers_;
  float scale_ = 1;
  std::uint64_t generation_ = 0;  // bumped by a scale change
  bool stopping_ = false;
};

// The bytes of one whole view picture (720 x 880 at the reference size) drawn
// in a game area this wide, and the cache's budget: room for a few of them,
// so that memory follows the window.
std::size_t WholePictureBytes(int areaWidth);
std::size_t PictureBudget(int areaWidth);
// How many decodes may be at work at once at this drawing scale. Each holds
// its picture twice, as read and as scaled; together they hold at most what
// two whole decodes for a 1080-wide area do (on a loaded machine, where each
// takes longer, more of them overlapped and the window's peak followed the
// load). Small scales keep more at once: the title's decodes are start-up.
int DecodesAtOnce(float scale);

class PictureCache {
 public:
  struct Entry {
    // On a software renderer a picture is the decoded surface itself, drawn
    // by blits onto the window's surface: nothing is copied on the frame
    // path. Otherwise it is a texture. Both null: no such picture. Either has
    // no alpha channel when the picture is opaque.
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    bool Drawable() const { return texture || surface; }
    int w = 0, h = 0;                // the picture's size (already scaled)
    bool opaque = false;
    bool solid = false;  // one colour: drawn as a filled rectangle
    Uint32 colour = 0;   // ARGB
    int x = 0, y = 0, fullW = 0, fullH = 0;  // the texture's place in the whole picture
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
    // What keeping it is worth (greedy-dual by size): the lowest goes first.
    double worth = 0;
    bool ahead = false;  // among the pictures ahead: kept
    mutable bool drawn = false;  // blitted at least once (for the frame costs)
  };

  // onMissing is told about each missing picture once. `textures`: keep
  // textures even on a software renderer (to compare both ways of drawing).
  PictureCache(SDL_Renderer* renderer, Decoder& decoder, std::size_t budgetBytes,
               std::function<void(const std::string&)> onMissing, bool textures = false);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The drawing scale (game area width / 720). A change drops every picture:
  // they are decoded again at the new size.
  void SetScale(float scale);
  // Bytes of textures kept beyond what the current frame and the pictures
  // ahead need.
  void SetBudget(std::size_t bytes);
  // Asks for a picture ahead of drawing (decoded off the frame path).
  void Prefetch(const std::string& path);
  // The pictures the current view can lead to next, likeliest first: those
  // already decoded are kept (within a quarter of the budget) until the next
  // call; none is decoded for it.
  void Ahead(const std::vector<std::string>& paths);
  // Takes over finished decodes (textures of them up to about this many
  // bytes; surfaces all): the loop's work after a frame is drawn, so that a
  // tap finds them ready.
  void Upload(std::size_t maxBytes);
  // The picture resized once to w x h pixels (kept like any picture), for
  // pictures drawn at a size other than their decoded one: drawing is then a
  // plain copy. Large or one-colour pictures are returned as they are.
  const Entry& GetSized(const std::string& path, int w, int h);
  // A picture as the frame draws it, w x h pixels.
  struct SizedLook {
    std::string path;
    int w = 0, h = 0;
  };
  // Makes the resized copies among `wanted` that GetSized would make, side by
  // side on the threads of `bands` (asked for only if there are several): a
  // frame that shows a room's buttons and item boxes for the first time needs
  // half a dozen. Pictures not cached yet are left to GetSized.
  void MakeSized(const std::vector<SizedLook>& wanted, const std::function<Bands&()>& bands);
  // Whether pictures are surfaces (see Entry).
  bool Surfaces() const { return surfaces_; }
  // A texture of a surface picture, made once, for the rare draw at another
  // size than its own (the renderer scales it).
  SDL_Texture* TextureOf(const Entry& e);
  // Whether Get would return at once; if not, the decode is started.
  bool Ready(const std::string& path);
  // The picture for drawing in this frame (waiting for its decode if needed).
  const Entry& Get(const std::string& path);
  // A new frame: pictures used from here on are kept until it ends.
  void BeginFrame();
  // Keeps a picture and its resized copies through this frame (it is on
  // screen) if it is cached.
  void Keep(const std::string& path);

  std::size_t Bytes() const { return bytes_; }
  int Waits() const { return waits_; }  // pictures a frame had to wait for
  std::size_t PeakBytes() const { return peak_; }
  std::size_t Budget() const { return budget_; }
  int Decodes() const { return decodes_; }
  bool Cached(const std::string& path) const { return entries_.count(path) != 0; }
  // Where the frame's time goes (the benchmark's; null: not timed). The
  // painter charges its drawing to the same.
  void SetCosts(FrameCosts* costs) { costs_ = costs; }
  FrameCosts* Costs() const { return costs_; }

 private:
  Entry& Adopt(const std::string& path, Decoded decoded);
  Entry& AddSized(const std::string& key, Entry sized, int w, int h);
  SDL_Texture* MakeTexture(SDL_Surface* surface, bool opaque);
  void Free(Entry& e);
  void Drop();
  void Evict();
  void Touch(Entry& e);  // used in this frame
  SDL_Renderer* renderer_;
  Decoder& decoder_;
  std::size_t budget_;
  std::function<void(const std::string&)> onMissing_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> ahead_;
  std::size_t bytes_ = 0, peak_ = 0;
  std::uint64_t frame_ = 1;
  int decodes_ = 0, waits_ = 0;
  float scale_ = 1;
  std::size_t wholeBytes_ = WholePictureBytes(720);
  double inflation_ = 0;  // the worth of the last picture to go
  bool surfaces_ = false;
  FrameCosts* costs_ = nullptr;
};

}  // namespace dome::sdl
