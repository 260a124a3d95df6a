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
#include "backends/sdl/window_place.h"

namespace dome::sdl {
namespace {

constexpr int kVolumeStep = 10;  // percent per - or =
constexpr double kFadeOut = 0.3;  // seconds at the end of the volume panel

std::vector<Bounds> UsableDisplays() {
  std::vector<Bounds> out;
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect b;
    if (SDL_GetDisplayUsableBounds(d, &b) == 0 && b.w > 0 && b.h > 0) out.push_back({b.x, b.y, b.w, b.h});
  }
  return out;
}

// The frame the window manager drew around the window; zeros when it drew
// none or has not said yet.
WindowFrame FrameOf(SDL_Window* window) {
  WindowFrame f;
  if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
  auto bounded = [](int v) { return std::clamp(v, 0, WindowFrame::kMax); };
  return {bounded(f.left), bounded(f.top), bounded(f.right), bounded(f.bottom)};
}

}  // namespace

void DesktopGame::LoadWindowState() {
  if (!options_.windowStatePath) return;
  ParsedWindowState loaded = sdl::LoadWindowState(*options_.windowStatePath);
  for (const std::string& m : loaded.messages) std::cerr << "dome-escape: " << m << '\n';
  if (!loaded.messages.empty()) filesNotice_.Due();
  windowState_ = loaded.state;
}

SDL_Window* DesktopGame::OpenWindow() {
  std::vector<Bounds> usable = UsableDisplays();
  Placement at = PlaceWindow(windowState_, usable);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen.value_or(windowState_.fullscreen)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // An X11 window manager puts its frame's corner where the window asks to
  // be, so the corner kept is the frame's: the window comes back exactly
  // where it was.
  SDL_Window* window = SDL_CreateWindow("Dome Escape", at.x.value_or(SDL_WINDOWPOS_CENTERED),
                                        at.y.value_or(SDL_WINDOWPOS_CENTERED), at.w, at.h, flags);
  if (window) {
    Bounds least = MinimumWindow(usable);
    SDL_SetWindowMinimumSize(window, least.w, least.h);
  }
  return window;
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
  // fullscreen has never had them from this run), fitted to the display.
  if (!to && windowState_.width && windowState_.height) {
    Placement at = PlaceWindow(windowState_, UsableDisplays());
    SDL_SetWindowSize(sdl_.window, at.w, at.h);
    // SDL moves the inside of the window: the frame's corner plus its widths.
    if (at.x && at.y)
      SDL_SetWindowPosition(sdl_.window, *at.x + windowState_.frame.left, *at.y + windowState_.frame.top);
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
  WindowFrame frame = FrameOf(sdl_.window);
  windowState_.width = w;
  windowState_.height = h;
  windowState_.frame = frame;
  windowState_.x = std::clamp(x - frame.left, -WindowState::kMaxPosition, WindowState::kMaxPosition);
  windowState_.y = std::clamp(y - frame.top, -WindowState::kMaxPosition, WindowState::kMaxPosition);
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

bool DesktopGame::VolumePanelShown() const {
  return OverlayShown(static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(freq_));
}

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
  bool hand = false;
  if (pointerAt_) {
    std::vector<Rect> regions = CurrentRegions();
    ScreenController* screen = manager_->Current();
    hand = OverClickable(stage_, {&regions, screen && screen->TapsAnywhere(), ads_->Covering()}, *pointerAt_);
  }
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

void DesktopGame::ComeToTheFront() {
  if (!sdl_.window) return;
  if (SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(sdl_.window);
  SDL_RaiseWindow(sdl_.window);
}

void DesktopGame::SetIcon() {
  if (SDL_Surface* icon = LoadWindowIcon(roots_, std::ref(damaged_))) {
    SDL_SetWindowIcon(sdl_.window, icon);
    SDL_FreeSurface(icon);
  }
}

}  // namespace dome::sdl
