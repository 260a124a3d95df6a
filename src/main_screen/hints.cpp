/*
 * Carries a hint request from the button to the hints screen. Ask picks the hint, blocks input and
 * raises the dialog; No closes it, and Yes starts WatchAndGo, which leaves for "Tips" only once
 * the reward is earned. The same dialog also reports that no advertisement was ready, and failed_
 * tells OnYes which of the two is being answered. Input stays blocked until HideDialog has run and
 * its delay is over.
 */
#include "main_screen/hints.h"

#include "main_screen/core/mask.h"
#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/room_one/cabinet.h"
#include "main_screen/machines/dome.h"
#include "main_screen/machines/east_question.h"
#include "main_screen/machines/grid.h"
#include "main_screen/machines/south_machine.h"
#include "main_screen/machines/symbol_doors.h"
#include "main_screen/progress/inventory.h"
#include "main_screen/progress/tutorial.h"
#include "main_screen/room_one/chest.h"
#include "main_screen/room_one/north_door.h"

namespace dome {

// parts_ holds references, so the parts must outlive this object; GameController declares hints_
// last, which destroys it first.
Hints::Hints(MainScreen& screen, Mask& mask, AdService& ads, std::string adUnitId, HintSources sources)
    : screen_(screen), mask_(mask), ads_(ads), adUnitId_(std::move(adUnitId)), parts_(sources) {}

// The first rung whose condition holds gives the hint for the progress.
int Hints::Ladder() {
  const Inventory& items = screen_.items();
  if (items.Status("GLASS") == ORIGIN) return 1;
  if (items.Status("KEY2") == ORIGIN) return 2;
  if (items.Status("KEY1") == ORIGIN) return 15;
  if (!parts_.chest.PhotoSeen()) return 3;
  // KEY1 at ORIGIN has already returned 15, so this rung is for a key that has left ORIGIN but is
  // not yet DISPOSED.
  if (items.Status("KEY1") != DISPOSED) return 4;
  if (!parts_.northDoor.SignSeen()) {
    // Asking changes the game here: hint 5 is given once, and the next request falls through to
    // the cabinet and the rungs after it.
    parts_.northDoor.MarkSignSeen();
    return 5;
  }
  if (!parts_.cabinet.Moved()) return 6;
  if (items.Status("EGG") != DISPOSED) return 7;
  if (parts_.doors.State('S') == DOOR_LOCKED) return 8;
  if (!parts_.south.Solved()) return 9;
  if (parts_.doors.State('E') == DOOR_LOCKED) return 10;
  if (!parts_.east.Solved()) return 11;
  if (parts_.doors.State('W') == DOOR_LOCKED) return 12;
  if (!parts_.grid.Solved()) return 13;
  // With the dome open no rung is left, so the last hint chosen stays.
  return parts_.dome.State() == DOME_OPEN ? hint_ : 14;
}

void Hints::Attach(Stage& stage) {
  // One advertisement per screen: a second request finds the same one.
  if (!ad_) {
    ad_ = ads_.CreateRewarded(adUnitId_);
    ad_->Load();
    ad_->onEarnedReward = [this] { watched_ = true; };
  }
  button_ = stage.FindButton("tipsButton");
  dialog_ = stage.FindHolder("alert");
  yes_ = stage.FindButton("leftButton");
  no_ = stage.FindButton("rightButton");
  button_->OnClick([this] { Ask(); });
  yes_->OnClick([this] { OnYes(); });
  no_->OnClick([this] { OnNo(); });
}

void Hints::Reset() {
  HideDialog();
  watched_ = false;
  failed_ = false;
}

void Hints::ShowButton(bool shown) {
  // Compares by the order of the enum, so where a new dome state is inserted decides whether the
  // button shows in it.
  if (button_) button_->SetShown(shown && parts_.dome.State() < LIQUID_OFF);
}

void Hints::DimButton(bool dim) {
  if (button_) button_->SetImage(dim ? "UI/TIPS_DIM" : "UI/TIPS");
}

bool Hints::Asking() const { return dialog_ && dialog_->Active(); }

void Hints::Ask() {
  if (screen_.InputBlocked() || !parts_.tutorial.Finished()) return;
  hint_ = Ladder();
  screen_.Play(Sound::Search);
  watched_ = false;
  failed_ = false;
  screen_.BlockInput(true);
  ShowDialog();
}

void Hints::ShowDialog() {
  const bool j = screen_.Japanese();
  no_->SetShown(true);
  yes_->SetShown(true);
  dialog_->SetActive(true);
  if (failed_) {
    dialog_->Put(j ? "ETC/TIPSERROR_J" : "ETC/TIPSERROR");
    // The buttons stay shown under blank pictures, so a tap on either one dismisses the error.
    yes_->SetImage("Basic/Blank");
    no_->SetImage("Basic/Blank");
  } else {
    dialog_->Put(j ? "ETC/TIPSSELECT_J" : "ETC/TIPSSELECT");
    yes_->SetImage(j ? "ETC/YES_J" : "ETC/YES");
    no_->SetImage(j ? "ETC/NO_J" : "ETC/NO");
  }
}

void Hints::HideDialog() {
  // The dialog goes at once but input returns half a second later, so the tap that closes it
  // cannot also act on the view beneath.
  screen_.Run(UnblockLater());
  no_->SetShown(false);
  yes_->SetShown(false);
  dialog_->SetActive(false);
}

Sequence Hints::UnblockLater() {
  co_await Wait{0.5};
  screen_.BlockInput(false);
}

// The dialog's buttons have no input gate: the dialog only shows while input
// is blocked.
void Hints::OnYes() {
  screen_.Play(Sound::Search);
  if (!failed_) {
    screen_.Run(WatchAndGo());
    return;
  }
  Close();
}

void Hints::OnNo() {
  screen_.Play(Sound::Search);
  Close();
}

void Hints::Close() {
  HideDialog();
  screen_.view().CloseItem();
  screen_.Compose();
}

Sequence Hints::WatchAndGo() {
  if (ad_ && ad_->IsLoaded())
    ad_->Show();
  else
    failed_ = true;
  co_await Wait{0.5};
  // Game time stands still while an advertisement covers the screen; where a
  // platform lets it run on, the reward is only known once the ad is closed.
  while (ads_.Covering()) co_await NextFrame{};
  // Input is still blocked on this path, so the dialog can come up again with the error, and
  // either button then leads to Close.
  if (failed_) {
    ShowDialog();
    co_return;
  }
  // Without the reward the question stays up and may be answered again.
  if (!watched_) co_return;
  HideDialog();
  screen_.sounds()[Sound::Theme].Stop();
  screen_.view().CloseItem();
  // Saved before leaving so that hint_ reaches the store. Ask has already required a finished
  // tutorial, without which SaveData would return early.
  screen_.Save();
  mask_.LeaveFor("Tips");
}

}  // namespace dome
