// The window's own side of DesktopGame: its remembered size and place,
// fullscreen, the keys, the master volume and its panel, pausing when the
// window is out of sight, the pointer's shape and the icon. Nothing here
// changes the game's rules: a key that acts in the game clicks an on-screen
// button through the same queue as the mouse.
#include <SDL_image.h>

#include <algorithm>
#include <iostream>

#include "backends/sdl/cursor.h"
#include "backends/sdl/desktop_game.h"
#include "backends/sdl/keys.h"
#include "backends/sdl/volume_indicator.h"
#include "backends/sdl/window_icon.h"

namespace dome::sdl {
namespace {

constexpr int kVolumeStep = 10;  // percent per - or =
constexpr double kFadeOut = 0.3;  // seconds at the end of the volume panel

// Whether enough of the rectangle lies on some display to grab its title bar.
bool OnSomeDisplay(int x, int y, int w, int h) {
  constexpr int kGrab = 48;
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect b;
    if (SDL_GetDisplayUsableBounds(d, &b) != 0) continue;
    int ix = std::min(x + w, b.x + b.w) - std::max(x, b.x), iy = std::min(y + h, b.y + b.h) - std::max(y, b.y);
    if (ix >= kGrab && iy >= kGrab) return true;
  }
  return false;
}

}  // namespace

void DesktopGame::LoadWindowState() {
  if (!options_.windowStatePath) return;
  ParsedWindowState loaded = sdl::LoadWindowState(*options_.windowStatePath);
  for (const std::string& m : loaded.messages) std::cerr << "dome-escape: " << m << '\n';
  windowState_ = loaded.state;
}

SDL_Window* DesktopGame::OpenWindow() {
  // The default: portrait 450 x 800, smaller on a small display.
  int h = 800;
  SDL_Rect usable{0, 0, 0, 0};
  bool haveUsable = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0;
  if (haveUsable) h = std::min(h, usable.h * 9 / 10);
  int w = h * 9 / 16;
  if (windowState_.width && windowState_.height) {
    w = *windowState_.width;
    h = *windowState_.height;
    // A size remembered on a larger display is brought onto this one.
    if (haveUsable) {
      w = std::min(w, usable.w);
      h = std::min(h, usable.h);
    }
  }
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (windowState_.x && windowState_.y && OnSomeDisplay(*windowState_.x, *windowState_.y, w, h)) {
    x = *windowState_.x;
    y = *windowState_.y;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen.value_or(windowState_.fullscreen)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_CreateWindow("Dome Escape", x, y, w, h, flags);
}

bool DesktopGame::Fullscreen() const {
  return sdl_.window && (SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopGame::ToggleFullscreen() {
  if (!sdl_.window) return;
  bool to = !Fullscreen();
  if (to) CaptureWindowState();  // the windowed size and place, for coming back and for the next run
  // Desktop fullscreen: the display keeps its mode; the game area is
  // letterboxed in it like in any window.
  if (SDL_SetWindowFullscreen(sdl_.window, to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    std::cerr << "dome-escape: cannot switch fullscreen " << (to ? "on" : "off") << " (" << SDL_GetError() << ")\n";
  // Back in a window, the window's last size and place (a window opened in
  // fullscreen has never had them from this run).
  if (!to && windowState_.width && windowState_.height) {
    SDL_SetWindowSize(sdl_.window, *windowState_.width, *windowState_.height);
    if (windowState_.x && windowState_.y &&
        OnSomeDisplay(*windowState_.x, *windowState_.y, *windowState_.width, *windowState_.height))
      SDL_SetWindowPosition(sdl_.window, *windowState_.x, *windowState_.y);
  }
  painter_.Invalidate();
}

void DesktopGame::CaptureWindowState() {
  if (!sdl_.window) return;
  Uint32 flags = SDL_GetWindowFlags(sdl_.window);
  windowState_.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  // Only a plain window's size and place are worth coming back to.
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(sdl_.window, &x, &y);
  SDL_GetWindowSize(sdl_.window, &w, &h);
  if (w < WindowState::kMinSize || h < WindowState::kMinSize || w > WindowState::kMaxSize || h > WindowState::kMaxSize)
    return;
  windowState_.width = w;
  windowState_.height = h;
  windowState_.x = std::clamp(x, -WindowState::kMaxPosition, WindowState::kMaxPosition);
  windowState_.y = std::clamp(y, -WindowState::kMaxPosition, WindowState::kMaxPosition);
}

void DesktopGame::SaveWindowStateFile() {
  CaptureWindowState();
  if (!options_.windowStatePath) return;
  if (auto problem = SaveWindowState(*options_.windowStatePath, windowState_))
    std::cerr << "dome-escape: window state: " << *problem << '\n';
}

void DesktopGame::OnWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      pointerAt_.reset();
      break;
    default:
      break;
  }
  if (e.event == SDL_WINDOWEVENT_EXPOSED || e.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
      e.event == SDL_WINDOWEVENT_RESTORED || e.event == SDL_WINDOWEVENT_SHOWN)
    painter_.Invalidate();
}

void DesktopGame::OnKey(const SDL_KeyboardEvent& key) {
  std::optional<KeyAction> action = KeyActionOf(key);
  if (!action) return;
  switch (*action) {
    case KeyAction::Back:
      // The button's click, queued like a mouse release on it: the frame
      // step runs its callback, so it does only what the button does, when
      // the button would. Nothing while a replay or an advertisement has
      // the screen.
      if (replay_ || ads_->Covering()) return;
      if (auto name = EscapeButton(stage_)) {
        const Rect& r = stage_.FindButton(*name)->Area();
        releases_.Push({r.CenterX(), r.CenterY()});
      }
      return;
    case KeyAction::Fullscreen:
      ToggleFullscreen();
      return;
    case KeyAction::Quit:
      // As closing the window: the application-quit notification follows.
      running_ = false;
      return;
    case KeyAction::Mute:
      ChangeVolume(0, true);
      return;
    case KeyAction::VolumeDown:
      ChangeVolume(-kVolumeStep, false);
      return;
    case KeyAction::VolumeUp:
      ChangeVolume(kVolumeStep, false);
      return;
  }
}

void DesktopGame::ChangeVolume(int step, bool toggleMute) {
  if (toggleMute) {
    windowState_.muted = !windowState_.muted;
  } else {
    windowState_.volume = std::clamp(windowState_.volume + step, 0, WindowState::kMaxVolume);
    windowState_.muted = false;  // turning it up or down is wanting to hear it
  }
  if (sounds_) sounds_->SetMaster(windowState_.volume, windowState_.muted);
  volumeChangedAt_ = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(freq_);
}

bool DesktopGame::OverlayShown(double wall) const { return wall - volumeChangedAt_ < kVolumeShownFor; }

void DesktopGame::DrawOverlays(double wall) {
  double left = kVolumeShownFor - (wall - volumeChangedAt_);
  float fade = static_cast<float>(std::min(1.0, left / kFadeOut));
  DrawVolumeIndicator(sdl_.renderer, area_, windowState_.volume, windowState_.muted, fade);
}

void DesktopGame::UpdatePause() {
  bool paused = Paused();
  if (paused == pausedNow_) return;
  pausedNow_ = paused;
  // Sound stops and resumes with game time, where it was.
  if (sounds_) sounds_->Pause(paused);
}

void DesktopGame::UpdateCursor() {
  bool hand = pointerAt_ && !ads_->Covering() && OverClickable(stage_, CurrentRegions(), *pointerAt_);
  if (hand == handShown_) return;
  handShown_ = hand;
  if (hand && !sdl_.hand) sdl_.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_SetCursor(hand && sdl_.hand ? sdl_.hand : SDL_GetDefaultCursor());
}

std::vector<Rect> DesktopGame::CurrentRegions() {
  // The current view's tappable regions, as the logic lists them for the
  // hotspot outlines: the hand shows over them as over the buttons.
  std::vector<Rect> out;
  if (ScreenController* c = manager_->Current())
    for (const TappableRegion& t : c->TappableRegions())
      out.push_back({t.area.startPoint.x, t.area.startPoint.y, t.area.endPoint.x, t.area.endPoint.y});
  return out;
}

void DesktopGame::SetIcon() {
  if (SDL_Surface* icon = LoadWindowIcon(roots_, std::ref(damaged_))) {
    SDL_SetWindowIcon(sdl_.window, icon);
    SDL_FreeSurface(icon);
  }
}

}  // namespace dome::sdl
