// The composition frame of the main screen: every state change ends here, and
// the view is rebuilt from the state on all twelve layers.
#include "main_screen/core/game_controller.h"

namespace dome {

void GameController::SetScene() {
  for (int i = 0; i < kLayers; ++i) ClearSceneImage(i);
  for (std::string& s : layerStr) s = "BLANK";

  tutorial_.ComposeOverlay(layerStr);

  if (view_.ItemShown()) {
    ComposeItemView();  // full paths already
  } else {
    const char* folder;
    if (view_.Scene() == "BLANK") {
      layerStr[0] = view_.Direction();
      ComposeRoomView();
      folder = "Room/";
    } else {
      layerStr[0] = view_.Scene();
      ComposeCloseUp();
      folder = "CloseUp/";
    }
    // The tutorial overlay is a full path and keeps it.
    for (int i = 0; i < kTutorialLayer; ++i)
      if (layerStr[i] != "BLANK") layerStr[i] = folder + layerStr[i];
  }

  mask_.Compose();

  for (int i = 0; i < kLayers; ++i)
    if (layerStr[i] != "BLANK") SetSceneImage(layerStr[i], i);

  if (view_.Direction().starts_with('2')) {
    sounds_[Sound::WhiteNoise].Stop();
    // The room's theme plays softly behind the close-ups, except the sign stone.
    bool full = view_.Scene() == "BLANK" || view_.Scene() == "SIGNSTONE";
    sounds_[Sound::Theme].SetVolume(full ? 0.5f : 0.05f);
    if (!sounds_[Sound::Theme].IsPlaying()) Play(Sound::Theme);
  } else {
    sounds_[Sound::Theme].Stop();
  }

  if (view_.TakeGotItem()) Play(Sound::GetItem);

  ChangeDirectionButton();
  items_.Show();
  // Unused pictures need no release here: the stage holds only what it shows.
}

void GameController::SetSceneImage(const std::string& imgName, int i) {
  if (i < 0 || i >= kLayers) return;
  layerSprite[i]->Put(imgName);
}

void GameController::ClearSceneImage(int i) {
  if (i < 0 || i >= kLayers) return;
  layerSprite[i]->Remove();
}

void GameController::AllImageClear() {
  for (int i = 0; i < kLayers; ++i) ClearSceneImage(i);
}


}  // namespace dome
