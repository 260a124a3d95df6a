#include "backends/web/web_game.h"

#include "host/dump.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "common/settings_file.h"
#include "backends/web/js_bridge.h"
#include "backends/web/save_text.h"

namespace dome::web {
namespace {

constexpr float kMaxFrame = 0.1f;  // a stall never skips a fade
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
constexpr float kPressedVeil = 0.3f;  // the black over a pressed button

constexpr const char* kDamagedSaveKept =
    "Your saved game could not be read, so a new game starts. The old save is kept in this browser.\n"
    "セーブデータを読み込めなかったため、新しいゲームを始めます。古いデータはこのブラウザに残してあります。";
constexpr const char* kDamagedSaveLost =
    "Your saved game could not be read, and could not be kept either. A new game starts.\n"
    "セーブデータを読み込めず、残すこともできませんでした。新しいゲームを始めます。";

void Warn(const std::string& line) { dome_js_log(line.c_str(), 1); }

std::string TakeString(char* s) {
  if (!s) return {};
  std::string out(s);
  std::free(s);
  return out;
}

Settings ReadSettings(const WebStart& start) {
  const std::string prefix = "dome-escape: settings file 'settings.conf'";
  if (!start.settingsProblem.empty()) {
    Warn(prefix + " " + start.settingsProblem + "; using the default settings");
    return {};
  }
  if (!start.settingsText) return {};
  if (start.settingsText->size() > kMaxSettingsBytes) {
    Warn(prefix + " is larger than 64 KiB; using the default settings");
    return {};
  }
  ParsedSettings parsed = ParseSettings(*start.settingsText);
  for (const std::string& m : parsed.messages) Warn(prefix + ", " + m);
  return parsed.settings;
}

}  // namespace

WebGame::WebGame() = default;

WebGame::~WebGame() {
  // The screens end first: their controllers use every service below them.
  manager_.reset();
}

int WebGame::Open(const WebStart& start) {
  settings_ = ReadSettings(start);
  store_ = std::make_unique<WebStore>([](const std::string& text) {
    WriteResult r;
    r.ok = dome_js_store_write(text.c_str()) == 0;
    if (!r.ok) r.error = TakeString(dome_js_store_error());
    return r;
  });
  // An empty value is no save at all (a browser that cleared it, or a first
  // visit), not a damaged one.
  if (start.saveText && !start.saveText->empty()) {
    ParsedSave parsed = ParseSave(*start.saveText);
    if (parsed.error.empty()) {
      store_->Load(parsed.entries);
    } else {
      // Never written over: the damaged value is kept aside and a new game
      // starts. The player is told in both languages, as the save that says
      // which one was chosen is the one that could not be read; the key it
      // was kept under is for the console only.
      std::string kept = TakeString(dome_js_store_set_aside());
      Warn("dome-escape: the saved game could not be read (" + parsed.error + "); " +
           (kept.empty() ? "it could not be kept aside" : "it was kept as '" + kept + "'") + "; a new game starts");
      dome_js_notice(kept.empty() ? kDamagedSaveLost : kDamagedSaveKept);
    }
  }
  log_.enabled = start.trace;
  cues_.enabled = settings_.soundCues;
  // A new screen takes the cues of the one before with it.
  manager_->onLoad = [this](const std::string&) { cues_.Clear(); };
  ads_ = std::make_unique<WebAds>(settings_.ads);
  services_ = std::make_unique<Services>(
      Services{stage_, cueSounds_, input_, *store_, log_, browser_, *ads_, *manager_, settings_});
  RegisterGameScreens(*manager_);
  manager_->Attach(*services_);
  if (!manager_->Begin(start.firstScreen)) {
    Warn("dome-escape: the screen \"" + manager_->MissingScreen() + "\" has no controller in this build");
    return 3;
  }
  running_ = true;
  return 0;
}

void WebGame::Resize(int width, int height) {
  input_.width = std::max(1, width);
  input_.height = std::max(1, height);
  complete_ = false;
}

void WebGame::Release(float nx, float ny) {
  if (!(nx >= 0 && nx <= 1 && ny >= 0 && ny <= 1)) return;  // on the letterbox bars
  releases_.Push({nx * 720.0f, (1.0f - ny) * 1280.0f});
}

void WebGame::Press(float nx, float ny, bool down) {
  pressed_.clear();
  if (!down || !(nx >= 0 && nx <= 1 && ny >= 0 && ny <= 1)) return;
  host::FrameInput at = host::ReleaseAt(stage_, {nx * 720.0f, (1.0f - ny) * 1280.0f});
  pressed_ = at.clicked;
}

bool WebGame::Click(const std::string& name) {
  Button* b = stage_.FindButton(name);
  if (!running_ || ads_->Covering() || !b || !b->Shown()) return false;
  pendingClick_ = name;
  return true;
}

void WebGame::Frame(double seconds) {
  if (!running_) return;
  float delta = std::clamp(static_cast<float>(seconds), 0.0f, kMaxFrame);
  if (ads_->Covering()) {
    // The game's time stands still under a card; only its countdown runs.
    ads_->Tick(delta);
    if (auto p = releases_.Pop()) ads_->Release(p->x, p->y);
  } else if (Replaying() && replaySteps_ > 0) {
    for (int i = 0; i < replaySteps_ && Replaying() && running_ && !ads_->Covering(); ++i) Step(1.0f / 60.0f);
  } else {
    Step(delta);
  }
  if (running_) Draw();
}

void WebGame::Step(float delta) {
  host::FrameInput in;
  if (Replaying()) {
    releases_.Clear();  // the player's taps wait until the replay is over
    host::Replay::Step step = replay_->Next(delta);
    ads_->scripted = true;
    if (step.adReady) ads_->scriptedReady = *step.adReady;
    if (step.adReward) ads_->scriptedReward = *step.adReward;
    if (step.hotspots) replayHotspots_ = *step.hotspots;
    in = step.input;
    if (!in.clicked.empty()) {
      Button* b = stage_.FindButton(in.clicked);
      if (!b || !b->Shown()) {
        in = {};
      } else {
        in.x = b->Area().CenterX();
        in.y = b->Area().CenterY();
      }
    }
    if (step.quit) Quit();
    if (replay_->Done()) ads_->scripted = false;
  } else if (!pendingClick_.empty()) {
    // The button may have gone since the swipe: then nothing happens.
    Button* b = stage_.FindButton(pendingClick_);
    if (b && b->Shown()) in = {true, b->Area().CenterX(), b->Area().CenterY(), pendingClick_};
    pendingClick_.clear();
  } else if (auto p = releases_.Pop()) {
    in = host::ReleaseAt(stage_, *p);
  }
  // Every release, whether it does anything or not, is where the cues of the
  // sounds it starts show.
  if (in.released) cues_.Released(in.x, in.y);
  host::StepFrame(*manager_, input_, in, delta);
  if (!manager_->MissingScreen().empty()) {
    Warn("dome-escape: the screen \"" + manager_->MissingScreen() + "\" has no controller in this build");
    running_ = false;
  }
}

host::Overlay WebGame::OverlayNow() const {
  bool held = (hotspotsHeld_ || replayHotspots_) && settings_.hotspots && !ads_->Covering();
  return host::OverlayNow(cues_, manager_->Current(), held);
}

void WebGame::Draw() {
  auto index = [this](const std::string& path) { return pictures_.Index(path); };
  DrawList list = ListOf(stage_, index);
  // A pressed button darkens under the finger; the action waits for the lift.
  if (Button* b = pressed_.empty() ? nullptr : stage_.FindButton(pressed_); b && b->Shown())
    list.over.push_back({DrawKind::Fill, -1, b->Area(), kPressedVeil, 0});
  list.overlay = OverlayItems(OverlayNow(), index);
  int adCard = static_cast<int>(ads_->card());
  int adSeconds = ads_->card() == WebAds::Card::Rewarded ? ads_->SecondsLeft() : 0;
  bool banner = ads_->BannerShown();
  bool same = list == last_ && adCard == lastAdCard_ && adSeconds == lastAdSeconds_ && banner == lastBanner_;
  // A frame that looks like the last one drawn whole is not drawn again.
  if (same && complete_) return;
  flat_.clear();
  Flatten(list.base, flat_);
  Flatten(list.over, flat_);
  Flatten(list.overlay, flat_);
  int count = static_cast<int>(list.base.size() + list.over.size() + list.overlay.size());
  complete_ = dome_js_draw(flat_.data(), count, static_cast<int>(list.base.size()),
                           static_cast<int>(list.overlay.size()), adCard, adSeconds,
                           banner ? 1 : 0) == 1;
  last_ = std::move(list);
  lastAdCard_ = adCard;
  lastAdSeconds_ = adSeconds;
  lastBanner_ = banner;
}

void WebGame::Quit() {
  if (running_) manager_->Quit();
}

bool WebGame::Replay(const std::string& script, int stepsPerFrame, std::string& error) {
  host::ParsedScript parsed = host::ParseScript(script);
  if (parsed.error) {
    error = "line " + std::to_string(parsed.error->line) + ": " + parsed.error->message;
    return false;
  }
  replay_.emplace(std::move(parsed.commands), &stage_);
  replaySteps_ = std::clamp(stepsPerFrame, 0, 600);
  return true;
}

std::optional<Rect> WebGame::ButtonArea(const std::string& name) {
  Button* b = stage_.FindButton(name);
  if (!b || !b->Shown()) return std::nullopt;
  return b->Area();
}

std::string WebGame::Dump() {
  std::ostringstream out;
  host::DumpGame(out, manager_->CurrentName(), stage_, OverlayNow(), *store_);
  return out.str();
}

}  // namespace dome::web
