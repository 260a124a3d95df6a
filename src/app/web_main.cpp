// The browser build's composition root: the page's entry points. The live
// game runs on the web platform; the test hook domeRunner runs the headless
// runner's script language on a store held in memory, so that a page can be
// checked line by line against the native runner.
#include <emscripten/emscripten.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/picture_catalogue.h"
#include "backends/headless/runner.h"
#include "store/memory_store.h"
#include "backends/web/web_game.h"

namespace {

// The page has one game; these entry points are its only users.
struct Page {
  std::unique_ptr<dome::web::WebGame> game;
  std::string reply;  // the last string handed to the page
};
Page& ThePage() {
  static Page page;
  return page;
}

const char* Reply(std::string text) {
  ThePage().reply = std::move(text);
  return ThePage().reply.c_str();
}

}  // namespace

extern "C" {

// `settings` or `save` null: the page has none. `settingsProblem` non-empty:
// the page could not read settings.conf.
EMSCRIPTEN_KEEPALIVE int dome_start(const char* settings, const char* settingsProblem, const char* save,
                                    int trace) {
  dome::web::WebStart start;
  if (settings) start.settingsText = settings;
  if (settingsProblem) start.settingsProblem = settingsProblem;
  if (save) start.saveText = save;
  start.trace = trace != 0;
  ThePage().game = std::make_unique<dome::web::WebGame>();
  return ThePage().game->Open(start);
}

EMSCRIPTEN_KEEPALIVE void dome_resize(int width, int height) {
  if (auto& g = ThePage().game) g->Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void dome_release(float nx, float ny) {
  if (auto& g = ThePage().game) g->Release(nx, ny);
}

// A finger down at (nx, ny) (`down` 1), or lifted or gone too far to tap (0).
EMSCRIPTEN_KEEPALIVE void dome_press(float nx, float ny, int down) {
  if (auto& g = ThePage().game) g->Press(nx, ny, down != 0);
}

// A swipe clicks this button; 1 when it is shown.
EMSCRIPTEN_KEEPALIVE int dome_click(const char* name) {
  auto& g = ThePage().game;
  return g && g->Click(name) ? 1 : 0;
}

// 1 while the player holds two fingers down or the H key, 0 once let go.
EMSCRIPTEN_KEEPALIVE void dome_hotspots(int held) {
  if (auto& g = ThePage().game) g->HoldHotspots(held != 0);
}

EMSCRIPTEN_KEEPALIVE void dome_frame(double seconds) {
  if (auto& g = ThePage().game) g->Frame(seconds);
}

EMSCRIPTEN_KEEPALIVE void dome_quit() {
  if (auto& g = ThePage().game) g->Quit();
}

// 1 when the replay started, 0 (with the reason from dome_reply) otherwise.
EMSCRIPTEN_KEEPALIVE int dome_replay(const char* script, int stepsPerFrame) {
  auto& g = ThePage().game;
  std::string error = "the game has not started";
  if (g && g->Replay(script, stepsPerFrame, error)) return 1;
  Reply(error);
  return 0;
}

EMSCRIPTEN_KEEPALIVE int dome_replaying() { return ThePage().game && ThePage().game->Replaying() ? 1 : 0; }

// "x0 y0 x1 y1" of a shown button, empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* dome_button(const char* name) {
  auto& g = ThePage().game;
  std::optional<dome::Rect> r = g ? g->ButtonArea(name) : std::nullopt;
  if (!r) return Reply("");
  return Reply(std::to_string(r->x0) + ' ' + std::to_string(r->y0) + ' ' + std::to_string(r->x1) + ' ' +
               std::to_string(r->y1));
}

// The name of the screen shown now (the page's signs show on some).
EMSCRIPTEN_KEEPALIVE const char* dome_screen() {
  return ThePage().game ? ThePage().game->ScreenName().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* dome_dump() { return Reply(ThePage().game ? ThePage().game->Dump() : ""); }

// Runs a whole script on the headless platform; returns what it printed, then
// a line "exit N" and what it printed as errors after a line "stderr".
EMSCRIPTEN_KEEPALIVE const char* dome_runner(const char* script) {
  dome::MemoryStore store;
  dome::headless::RunnerOptions options;
  options.catalogue = &dome::PictureCatalogue();
  std::ostringstream out, err;
  int code = 0;
  {
    dome::headless::Runner runner(store, options, out, err);
    std::istringstream in(script);
    code = runner.Run(in);
  }
  return Reply(out.str() + "\x1e" + std::to_string(code) + "\x1e" + err.str());
}

EMSCRIPTEN_KEEPALIVE const char* dome_reply() { return ThePage().reply.c_str(); }
}
