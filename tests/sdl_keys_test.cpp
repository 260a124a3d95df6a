// The desktop keys and the window's pause, driven through the window loop on
// SDL's dummy drivers: a key press is an SDL event like a player's, and what
// it does in the game goes through the frame step as a click of the button
// it stands for.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "main_core_fixture.h"
#include "backends/sdl/desktop_game.h"
#include "backends/sdl/volume_indicator.h"
#include "store/memory_store.h"
#include "store/sqlite_store.h"
#include "support/child_process.h"

namespace dome::sdl {
namespace {

namespace fs = std::filesystem;

// A saved game past the tutorial in a file, and the window opened on it.
class WindowGame {
 public:
  // Builds the save first, then opens the game on it. `adjust` runs after the seeding and inside
  // the same BeginSave/EndSave, so what it writes replaces the seeded values. `options` runs after
  // storePath and firstScreen are set, so a test can replace those too. The constructor returns
  // after five steps, so a test that measures time or looks at something short-lived starts a
  // little way into the game.
  explicit WindowGame(const std::string& name, const std::function<void(Store&)>& adjust = {},
                      const std::function<void(WindowOptions&)> options = {})
      : dir_(name) {
    // The dummy drivers have to be in the environment before Open() starts SDL, or the test would
    // need a real display and sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    save_ = (dir_.path / "save.db").string();
    {
      // The inner block closes this store before the game opens the same file. The game locks its
      // save while it runs, so two open stores on one path would get in each other's way.
      SqliteStore store(save_);
      store.BeginSave();
      test::SeedSavedGame(store);
      if (adjust) adjust(store);
      EXPECT_TRUE(store.EndSave());
    }
    WindowOptions o;
    o.storePath = save_;
    o.firstScreen = "Main";
    if (options) options(o);
    game_ = std::make_unique<DesktopGame>(o);
    EXPECT_EQ(game_->Open(), 0);
    Steps(5);
  }
  DesktopGame& game() { return *game_; }
  const std::string& save() const { return save_; }
  const fs::path& dir() const { return dir_.path; }

  // Fails when Step() returns false, which means the game has ended. ASSERT_TRUE returns from this
  // helper only, so the calling test carries on after a failure here.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(game_->Step());
  }
  // Runs until `done` or about two seconds of game time.
  bool StepUntil(const std::function<bool()>& done) {
    // `done` is tested before a step is taken, so a condition that already holds costs no step. If
    // the game ends on the way, the condition is asked one last time, because the final step may
    // have met it.
    for (int i = 0; i < 150 && !done(); ++i)
      if (!game_->Step()) return done();
    return done();
  }
  // Only queues the key press; the game sees it on the next Step(), so a check straight after
  // Key() still sees the old state. No release is sent.
  void Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(game_->Window());
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error, so anything but 1 means the game would not get the key.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Queues the notice alone. The real window is not minimised, hidden or unfocused by it, so what
  // is tested is how the loop answers the event.
  void WindowEvent(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(game_->Window());
    e.window.event = static_cast<Uint8>(what);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Releases the left button over the middle of a named button. It does not look at whether the
  // button is shown, so callers wait for Shown() first where that matters. The name must be one
  // the stage has, since the result of FindButton is used directly.
  void Click(const std::string& button) {
    const Rect& r = game_->GameStage().FindButton(button)->Area();
    int w = 0, h = 0;
    SDL_GetWindowSize(game_->Window(), &w, &h);
    GameArea a = FitGameArea(w, h);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(game_->Window());
    e.button.button = SDL_BUTTON_LEFT;
    // From the game's 720 by 1280 units to window pixels. With a game area of 360 by 640 at 0,0, a
    // centre at 360,510 gives x = 360 * 360 / 720 = 180 and y = (1280 - 510) * 640 / 1280 = 385.
    // The game counts y upwards and the window downwards, hence the subtraction.
    e.button.x = a.x + static_cast<int>(r.CenterX() * static_cast<float>(a.w) / 720.0f);
    e.button.y = a.y + static_cast<int>((1280.0f - r.CenterY()) * static_cast<float>(a.h) / 1280.0f);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Takes a place in the game's 720 by 1280 units with y upwards, so 1,1279 is the top left
  // corner. As with Click, the pointer has moved for the game only after the next Step().
  void MoveMouse(float refX, float refY) {
    int w = 0, h = 0;
    SDL_GetWindowSize(game_->Window(), &w, &h);
    GameArea a = FitGameArea(w, h);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(game_->Window());
    e.motion.x = a.x + static_cast<int>(refX * static_cast<float>(a.w) / 720.0f);
    e.motion.y = a.y + static_cast<int>((1280.0f - refY) * static_cast<float>(a.h) / 1280.0f);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  bool Shown(const std::string& button) { return game_->GameStage().FindButton(button)->Shown(); }
  std::string Screen() { return game_->Manager().CurrentName(); }

 private:
  // Declared first so that it is destroyed last: game_ goes before save_ and dir_, and the game is
  // gone before the folder holding its save is.
  test::TempDir dir_;
  std::string save_;
  std::unique_ptr<DesktopGame> game_;
};

// An `adjust` for WindowGame: the saved game resumes in the cabinet's close-up, where the back
// button is shown, instead of facing the whole wall.
void CabinetCloseUp(Store& s) {
  s.SetText("DIRECTION", "1S");
  s.SetText("SCENE", "CABINET");
}

// Esc has several meanings, and this is the one where the back button is shown. The turn button
// coming back shows that the close-up was left, and the screen still being Main shows that the
// menu was not opened instead.
TEST(DesktopKeys, EscapeInACloseUpGoesBack) {
  WindowGame w("dome-keys-back", CabinetCloseUp);
  ASSERT_TRUE(w.Shown("goBackButton"));
  w.Key(SDLK_ESCAPE);
  EXPECT_TRUE(w.StepUntil([&] { return !w.Shown("goBackButton"); })) << "Esc did not go back";
  EXPECT_TRUE(w.Shown("turnLeftButton"));
  EXPECT_EQ(w.Screen(), "Main");
}

// In this dialog leftButton is "Yes" and rightButton is "No". Both answers close the dialog, so
// its closing alone does not tell which one Esc gave.
TEST(DesktopKeys, EscapeInTheHintDialogAnswersNo) {
  WindowGame w("dome-keys-no");
  ASSERT_TRUE(w.Shown("tipsButton"));
  w.Click("tipsButton");
  ASSERT_TRUE(w.StepUntil([&] { return w.Shown("rightButton"); })) << "the hint dialog did not open";
  w.Key(SDLK_ESCAPE);
  EXPECT_TRUE(w.StepUntil([&] { return !w.Shown("rightButton"); })) << "Esc did not close the dialog";
  // "Yes" would have gone on towards the hints.
  w.Steps(60);
  // After the 60 extra steps a "Yes" would have had time to change the screen to Tips, so still
  // being on Main means the answer was "No".
  EXPECT_EQ(w.Screen(), "Main");
  EXPECT_FALSE(w.Shown("leftButton"));
}

// With neither a close-up nor a dialog open, Esc goes to the Info screen, and a second Esc there
// returns to Main.
TEST(DesktopKeys, EscapeElsewhereOpensTheMenuAndComesBackFromIt) {
  WindowGame w("dome-keys-menu");
  ASSERT_FALSE(w.Shown("goBackButton"));
  w.Key(SDLK_ESCAPE);
  ASSERT_TRUE(w.StepUntil([&] { return w.Screen() == "Info"; })) << "Esc did not open the menu";
  w.Steps(40);  // the menu's own fade-in
  w.Key(SDLK_ESCAPE);
  EXPECT_TRUE(w.StepUntil([&] { return w.Screen() == "Main"; })) << "Esc did not leave the menu";
}

// Leaves the close-up before quitting so that the game differs from the seeded file. Without that
// change the checks at the end would pass even if nothing had been saved.
TEST(DesktopKeys, CtrlQSavesAndQuits) {
  WindowGame w("dome-keys-quit", CabinetCloseUp);
  w.Key(SDLK_ESCAPE);
  ASSERT_TRUE(w.StepUntil([&] { return !w.Shown("goBackButton"); }));
  w.Key(SDLK_q, KMOD_LCTRL);
  bool ended = false;
  // Steps() cannot be used here, since it treats a false Step() as a failure, and false is what
  // quitting should give. It has five steps to come.
  for (int i = 0; i < 5 && !ended; ++i) ended = !w.game().Step();
  EXPECT_TRUE(ended) << "Ctrl+Q did not end the game";
  EXPECT_EQ(w.game().Close(), 0);
  // Read past the lock the window still holds on its save.
  MemoryStore store;
  // Only the text value of an entry is copied, which is enough for the two text keys checked
  // below.
  for (const StoreEntry& e : ReadSaveFile(w.save())) store.SetText(e.key, e.textValue);
  // The file was seeded with CABINET, so BLANK can only come from a save made after Esc left the
  // close-up.
  EXPECT_EQ(store.GetText("SCENE"), "BLANK");
  EXPECT_EQ(store.GetText("DIRECTION"), "1S");
}

// All cases run on one window, so each row starts from the state the row before it left.
TEST(DesktopKeys, F11AndAltEnterToggleFullscreen) {
  WindowGame w("dome-keys-full");
  ASSERT_FALSE(w.game().Fullscreen());
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    bool after;
  };
  // Both shortcuts turn fullscreen on and off again. The last row is Return without Alt, which
  // must leave the window as it is.
  const Case cases[] = {{SDLK_F11, KMOD_NONE, true}, {SDLK_F11, KMOD_NONE, false}, {SDLK_RETURN, KMOD_LALT, true},
                        {SDLK_RETURN, KMOD_LALT, false}, {SDLK_RETURN, KMOD_NONE, false}};
  for (const Case& c : cases) {
    w.Key(c.sym, c.mod);
    w.Steps(2);
    EXPECT_EQ(w.game().Fullscreen(), c.after) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
  }
  EXPECT_EQ(w.Screen(), "Main");
}

// One window goes through all the rows, so the order matters: a row gives the volume and mute
// state after its key, counted from where the previous row ended.
TEST(DesktopKeys, MMutesAndMinusEqualsStepTheVolume) {
  WindowGame w("dome-keys-volume");
  EXPECT_EQ(w.game().Volume(), 100);
  struct Case {
    SDL_Keycode sym;
    int volume;
    bool muted;
  };
  // A step is 10, and muting keeps the volume: M at 80 and M again gives 80 back. The seventh row
  // presses = while muted at 90, which both unmutes and raises to 100. The last row presses it at
  // 100, where the volume stays.
  const Case cases[] = {{SDLK_MINUS, 90, false}, {SDLK_MINUS, 80, false}, {SDLK_m, 80, true},
                        {SDLK_m, 80, false},     {SDLK_EQUALS, 90, false}, {SDLK_m, 90, true},
                        {SDLK_EQUALS, 100, false}, {SDLK_EQUALS, 100, false}};
  for (const Case& c : cases) {
    w.Key(c.sym);
    w.Steps(1);
    EXPECT_EQ(w.game().Volume(), c.volume) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(w.game().Muted(), c.muted) << SDL_GetKeyName(c.sym);
  }
  // Mix_QuerySpec returns 0 when no audio device is open, and then the mixer has no volume worth
  // comparing.
  if (Mix_QuerySpec(nullptr, nullptr, nullptr)) {
    w.Key(SDLK_MINUS);
    w.Steps(1);
    // Passing -1 reads the master volume without changing it. The + 50 rounds to the nearest step:
    // with a MIX_MAX_VOLUME of 128, (90 * 128 + 50) / 100 is 11570 / 100, so 115.
    EXPECT_EQ(Mix_MasterVolume(-1), (90 * MIX_MAX_VOLUME + 50) / 100);
  }
}

// Without a settings file there are no advertisements: the hint comes at once,
// and neither the menu nor leaving it shows one.
TEST(DesktopAdsByDefault, AHintWithoutAVideoNoBannerNoInterstitial) {
  WindowGame w("dome-ads-none");
  EXPECT_FALSE(w.game().Ads().BannerShown());
  w.Click("tipsButton");
  ASSERT_TRUE(w.StepUntil([&] { return w.Shown("leftButton"); })) << "the hint dialog did not open";
  // leftButton is the dialog's "Yes". With advertisements on, this same click brings up a covering
  // one before the hint.
  w.Click("leftButton");
  EXPECT_TRUE(w.StepUntil([&] { return w.Screen() == "Tips"; })) << "no hint";
  EXPECT_FALSE(w.game().Ads().Covering());
  w.Click("returnButton");
  ASSERT_TRUE(w.StepUntil([&] { return w.Screen() == "Main" && w.Shown("informationButton"); }));
  w.Steps(40);
  w.Click("informationButton");
  ASSERT_TRUE(w.StepUntil([&] { return w.Screen() == "Info"; }));
  EXPECT_FALSE(w.game().Ads().BannerShown());
  w.Steps(40);
  w.Click("returnButton");
  // A plain loop instead of StepUntil, because an advertisement that showed for a single step on
  // the way out would otherwise be missed. It stops as soon as the screen changes.
  for (int i = 0; i < 60 && w.Screen() == "Info"; ++i) {
    EXPECT_FALSE(w.game().Ads().Covering());
    w.Steps(1);
  }
  EXPECT_EQ(w.Screen(), "Main");
}

// The button and the M key share one mute state. The test goes both ways: the click has to change
// what the game reports, and the key has to change the picture on the button.
TEST(DesktopKeys, TheMenusSoundButtonIsTheMKeysSwitch) {
  WindowGame w("dome-keys-sound-button");
  w.Key(SDLK_ESCAPE);
  ASSERT_TRUE(w.StepUntil([&] { return w.Screen() == "Info"; }));
  w.Steps(40);
  // Looks the button up anew on every call, so the checks compare the picture of that moment and
  // not one remembered from before the click.
  auto image = [&w] { return w.game().GameStage().FindButton("soundButton")->Image(); };
  EXPECT_EQ(image(), "UI/SOUND_ON");
  w.Click("soundButton");
  EXPECT_TRUE(w.StepUntil([&] { return w.game().Muted(); })) << "the button did not mute";
  EXPECT_EQ(image(), "UI/SOUND_OFF");
  w.Key(SDLK_m);
  EXPECT_TRUE(w.StepUntil([&] { return !w.game().Muted() && image() == "UI/SOUND_ON"; }))
      << "the button does not follow the M key";
  EXPECT_EQ(w.game().Volume(), 100);
}

// Moves the pointer over places of different kinds and reads the cursor's shape after one step.
TEST(DesktopPointer, HandOverShownButtonsArrowElsewhere) {
  WindowGame w("dome-pointer");
  const Rect tips = w.game().GameStage().FindButton("tipsButton")->Area();
  // A hidden button keeps its area. That gives a place where the arrow is expected now and the
  // hand once the button is shown, as the end of the test does.
  const Rect back = w.game().GameStage().FindButton("goBackButton")->Area();
  ASSERT_FALSE(w.Shown("goBackButton"));
  struct Case {
    const char* where;
    float x, y;
    bool hand;
  };
  // The seeded game holds one item: the last box is empty and does nothing.
  const Button* lastBox = nullptr;
  // No break, so the loop ends with the last shown item box rather than the first.
  for (const Button& b : w.game().GameStage().Buttons())
    if (b.IsItemBox() && b.Shown()) lastBox = &b;
  ASSERT_TRUE(lastBox);
  ASSERT_EQ(lastBox->ItemName(), "BLANK");
  const Case cases[] = {
      {"on the hints button", tips.CenterX(), tips.CenterY(), true},
      {"on the hidden back button", back.CenterX(), back.CenterY(), false},
      {"between the buttons", 150, 84, false},
      {"on the first item box", 56, 245, true},
      {"on an empty item box", lastBox->Area().CenterX(), lastBox->Area().CenterY(), false},
  };
  for (const Case& c : cases) {
    w.MoveMouse(c.x, c.y);
    w.Steps(1);
    EXPECT_EQ(w.game().HandCursor(), c.hand) << c.where;
  }
  // A tappable region of the view shows the hand as a button does; the bare
  // picture (the whole-picture region) does not.
  std::vector<TappableRegion> regions = w.game().Manager().Current()->TappableRegions();
  // The midpoint below needs at least one region; front() on an empty vector is undefined.
  ASSERT_FALSE(regions.empty());
  const TouchPoint& r = regions.front().area;
  w.MoveMouse((r.startPoint.x + r.endPoint.x) / 2, (r.startPoint.y + r.endPoint.y) / 2);
  w.Steps(1);
  EXPECT_TRUE(w.game().HandCursor()) << regions.front().name;
  w.MoveMouse(1, 1279);
  w.Steps(1);
  EXPECT_FALSE(w.game().HandCursor()) << "the top corner of the picture";
  // The stage changing under a still pointer changes the shape too.
  w.MoveMouse(back.CenterX(), back.CenterY());
  w.Steps(1);
  ASSERT_FALSE(w.game().HandCursor());
  // Shown directly on the stage, with no mouse event queued, so the hand can only appear if Step()
  // works out the shape again without a movement.
  w.game().GameStage().FindButton("goBackButton")->SetShown(true);
  w.Steps(1);
  EXPECT_TRUE(w.game().HandCursor());
}

// By the end three games are open at once, all on SDL's single event queue. The windowID in an
// event is what tells whose it is.
TEST(DesktopPointer, HandOverTheTitleWhereATapActsAndOverTheAdsClose) {
  // Past the language question, a tap anywhere cuts the opening short or
  // starts the game.
  WindowGame w("dome-pointer-title", {}, [](WindowOptions& o) { o.firstScreen = "Title"; });
  w.MoveMouse(360, 640);
  w.Steps(1);
  EXPECT_TRUE(w.game().HandCursor()) << "the title";
  // The language question: only its two answers.
  WindowGame q("dome-pointer-language", [](Store& s) { s.SetInt("CHAPTERNUM", 0); },
               [](WindowOptions& o) { o.firstScreen = "Title"; });
  struct Case {
    float y;
    // Heights in game units, all at the middle of the width: the two answers at 820 and 510, and
    // the gap between them at 640.
    bool hand;
  } cases[] = {{820, true}, {510, true}, {640, false}};
  for (const Case& c : cases) {
    q.MoveMouse(360, c.y);
    q.Steps(1);
    EXPECT_EQ(q.game().HandCursor(), c.hand) << c.y;
  }

  // The hint's advertisement covers the game: only its close button is a hand.
  WindowGame ad("dome-pointer-ad", {}, [](WindowOptions& o) { o.settings.ads = AdsMode::StandIn; });
  const Rect tips = ad.game().GameStage().FindButton("tipsButton")->Area();
  ad.Click("tipsButton");
  ASSERT_TRUE(ad.StepUntil([&] { return ad.Shown("leftButton"); }));
  ad.Click("leftButton");
  ASSERT_TRUE(ad.StepUntil([&] { return ad.game().AdCovering(); }));
  // The hints button is still on the stage beneath the card, and the hand showed over it in the
  // test above. Here the card has to win.
  ad.MoveMouse(tips.CenterX(), tips.CenterY());
  ad.Steps(1);
  EXPECT_FALSE(ad.game().HandCursor()) << "a button of the game under the card";
  ad.MoveMouse(host::kAdClose.CenterX(), host::kAdClose.CenterY());
  ad.Steps(1);
  EXPECT_TRUE(ad.game().HandCursor()) << "the card's close";
}

// A game that starts muted shows the panel once; one that does not, not.
TEST(DesktopVolume, AMutedStartShowsThePanelOnce) {
  // The start without muting is the control: it shows that the panel comes from the muted start
  // and not from every start.
  for (bool muted : {true, false}) {
    SCOPED_TRACE(muted);
    test::TempDir dir("dome-muted");
    fs::path conf = dir.path / "window.conf";
    std::ofstream(conf) << "muted = " << (muted ? "true" : "false") << "\n";
    WindowGame w("dome-muted-game", {}, [&](WindowOptions& o) { o.windowStatePath = conf.string(); });
    EXPECT_EQ(w.game().VolumePanelShown(), muted);
    EXPECT_EQ(w.game().Muted(), muted);
    // A real delay, since stepping alone need not use up the panel's time. The constant is in
    // seconds, hence the 1000, and 100 ms are added as a margin. The step after it gives the game
    // the chance to take the panel down.
    SDL_Delay(static_cast<Uint32>(kVolumeShownFor * 1000) + 100);
    w.Steps(1);
    EXPECT_FALSE(w.game().VolumePanelShown());
  }
}

// A line of window.conf or of the settings that cannot be read is told in
// the game too, once, in the game's language, over screen changes.
TEST(DesktopNotice, FileProblemsAreToldOnceInTheGame) {
  struct Case {
    const char* what;
    const char* windowConf;
    bool settingsProblems;
    const char* japanMode;
    const char* picture;  // empty: none
  } cases[] = {
      {"a bad window.conf line", "volume = loud\n", false, "False", "ETC/FILESNOTICE"},
      {"a bad settings line", "", true, "True", "ETC/FILESNOTICE_J"},
      {"good files", "volume = 50\n", false, "False", ""},
  };
  // The notice has two sources, a bad line in window.conf and the settingsProblems flag, and
  // either is enough alone. JAPANMODE picks the picture, so the language is covered by the same
  // rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir("dome-notice");
    fs::path conf = dir.path / "window.conf";
    std::ofstream(conf) << c.windowConf;
    WindowGame w(
        "dome-notice-game", [&](Store& s) { s.SetText("JAPANMODE", c.japanMode); },
        [&](WindowOptions& o) {
          o.windowStatePath = conf.string();
          o.settingsProblems = c.settingsProblems;
        });
    // Gives an empty string when the holder does not exist, so "no notice yet" and "notice gone"
    // compare alike with the empty picture of the last row.
    auto shown = [&] {
      Holder* h = w.game().GameStage().FindHolder(kFilesNoticeHolder);
      return h ? h->Picture() : std::string();
    };
    EXPECT_EQ(shown(), c.picture);
    if (!*c.picture) continue;
    // Over a screen change (the menu and back) it stays until its time is up.
    w.Key(SDLK_ESCAPE);
    ASSERT_TRUE(w.StepUntil([&] { return w.Screen() == "Info"; }));
    w.Steps(1);
    EXPECT_EQ(shown(), c.picture);
    // Waits by the game's clock, with 0.2 seconds to spare. The limit of 1000 steps only keeps the
    // test from hanging if that clock stands still.
    for (int i = 0; i < 1000 && w.game().Manager().Now() < kFilesNoticeSeconds + 0.2; ++i) w.Steps(1);
    EXPECT_EQ(shown(), "") << "once, for a few seconds";
  }
}

// Minimised (or, by the setting, unfocused) stops game time and sound
// together; back in view both go on from where they stood.
TEST(DesktopPause, GameTimeAndSoundStopTogetherAndResume) {
  struct Case {
    const char* name;
    bool pauseWhenUnfocused;
    SDL_WindowEventID away, back;
    bool pauses;
  };
  // Minimising and hiding pause whatever the setting says. Losing the focus pauses only with
  // pauseWhenUnfocused, so it appears twice, once for each value.
  const Case cases[] = {
      {"minimised", false, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, true},
      {"hidden", false, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, true},
      {"unfocused, default setting", false, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, false},
      {"unfocused, pause_when = unfocused", true, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowGame w("dome-pause", {}, [&](WindowOptions& o) {
      o.firstScreen = "Title";
      o.settings.pauseWhenUnfocused = c.pauseWhenUnfocused;
    });
    // The title's theme plays once the audio device is open.
    w.Steps(10);
    // Without a playing channel the later comparison of paused with playing channels would be 0
    // against 0 and prove nothing.
    ASSERT_GT(Mix_Playing(-1), 0) << "no sound to pause";
    ASSERT_EQ(Mix_Paused(-1), 0);

    w.WindowEvent(c.away);
    // One step lets the game take in the event before the time is read; the five after it are
    // those in which the clock must stand still or run on.
    w.Steps(1);
    double stoppedAt = w.game().Manager().Now();
    w.Steps(5);
    EXPECT_EQ(w.game().Paused(), c.pauses);
    if (c.pauses) {
      EXPECT_EQ(w.game().Manager().Now(), stoppedAt) << "game time ran on";
      // Mix_Playing also counts paused channels, so equal numbers mean that none is still
      // sounding.
      EXPECT_EQ(Mix_Paused(-1), Mix_Playing(-1)) << "sound went on";
    } else {
      EXPECT_GT(w.game().Manager().Now(), stoppedAt);
      EXPECT_EQ(Mix_Paused(-1), 0);
    }

    w.WindowEvent(c.back);
    w.Steps(5);
    EXPECT_FALSE(w.game().Paused());
    EXPECT_GT(w.game().Manager().Now(), stoppedAt) << "game time did not resume";
    EXPECT_EQ(Mix_Paused(-1), 0) << "sound did not resume";
    EXPECT_GT(Mix_Playing(-1), 0);
    // Closed inside the loop so that an error on closing is charged to its own case, before the
    // next window opens.
    EXPECT_EQ(w.game().Close(), 0);
  }
}

}  // namespace
}  // namespace dome::sdl
