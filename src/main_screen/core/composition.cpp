// The composition frame of the main screen: every state change ends here, and
// the view is rebuilt from the state on all twelve layers.
#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

constexpr int kLayers = 12;
constexpr int kTutorialLayer = 11;

}  // namespace

void GameController::SetScene() {
  for (int i = 0; i < kLayers; ++i) ClearSceneImage(i);
  for (std::string& s : layerStr) s = "BLANK";

  ChooseTutorialOverlay();

  if (itemMode) {
    ComposeItemView();  // full paths already
  } else {
    const char* folder;
    if (sceneName == "BLANK") {
      layerStr[0] = directionName;
      ComposeRoomView();
      folder = "Room/";
    } else {
      layerStr[0] = sceneName;
      ComposeCloseUp();
      folder = "CloseUp/";
    }
    // The tutorial overlay is a full path and keeps it.
    for (int i = 0; i < kTutorialLayer; ++i)
      if (layerStr[i] != "BLANK") layerStr[i] = folder + layerStr[i];
  }

  if (entryFlag || fadeFlag) {
    maskFade.Stop();  // a fade still running gives the mask up
    maskFade = entryFlag ? Run(FadeIn(0.8f, 1.0f, false)) : Run(FadeIn(0.8f, 0.5f, true));
  } else {
    fadingSprite->Remove();
  }

  for (int i = 0; i < kLayers; ++i)
    if (layerStr[i] != "BLANK") SetSceneImage(layerStr[i], i);

  if (directionName.starts_with('2')) {
    sounds[Sound::WhiteNoise].Stop();
    // The room's theme plays softly behind the close-ups, except the sign stone.
    bool full = sceneName == "BLANK" || sceneName == "SIGNSTONE";
    sounds[Sound::Theme].SetVolume(full ? 0.5f : 0.05f);
    if (!sounds[Sound::Theme].IsPlaying()) sounds.Play(Sound::Theme);
  } else {
    sounds[Sound::Theme].Stop();
  }

  if (gotItem) {
    sounds.Play(Sound::GetItem);
    gotItem = false;
  }

  ChangeDirectionButton();
  DisplayItems();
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

void GameController::ApplyMaskAlpha() { fadingSprite->SetTint(fadingAlpha); }

}  // namespace dome
