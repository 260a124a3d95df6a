// The composition frame of the main screen: every state change ends here, and
// the view is rebuilt from the state of the parts on all twelve layers. Room
// views and close-ups give bare names (the frame adds the folder); the item
// view and the tutorial's overlay give full paths.
#include "main_screen/game_controller.h"

namespace dome {

void GameController::Compose() {
  for (int i = 0; i < kLayers; ++i) ClearPicture(i);
  layers_.fill(std::string(kNone));

  tutorial_.ComposeOverlay(layers_);

  if (view_.ItemShown()) {
    layers_[1] = "Item/" + view_.ShownItem();
    tutorial_.ComposeItemView(layers_);
    key_.ComposeItemView(view_.ShownItem(), layers_);
  } else {
    const char* folder;
    if (view_.Scene() == kNone) {
      layers_[0] = view_.Direction();
      ComposeWall();
      folder = "Room/";
    } else {
      layers_[0] = view_.Scene();
      ComposeCloseUp();
      folder = "CloseUp/";
    }
    for (int i = 0; i < kTutorialLayer; ++i)
      if (layers_[i] != kNone) layers_[i] = folder + layers_[i];
  }

  mask_.Compose();

  for (int i = 0; i < kLayers; ++i)
    if (layers_[i] != kNone) ShowPicture(i, layers_[i]);

  if (view_.Direction().starts_with('2')) {
    sounds_[Sound::WhiteNoise].Stop();
    // The room's theme plays softly behind the close-ups, except the sign stone.
    bool full = view_.Scene() == kNone || view_.Scene() == "SIGNSTONE";
    sounds_[Sound::Theme].SetVolume(full ? 0.5f : 0.05f);
    if (!sounds_[Sound::Theme].IsPlaying()) Play(Sound::Theme);
  } else {
    sounds_[Sound::Theme].Stop();
  }

  if (view_.TakeGotItem()) Play(Sound::GetItem);

  ShowNavigation();
  items_.Show();
}

void GameController::ComposeWall() {
  const std::string& d = view_.Direction();
  if (d == "1N") {
    northDoor_.ComposeWall(layers_);
  } else if (d == "1E") {
    bedAndBox_.ComposeWall(layers_);
  } else if (d == "1W") {
    chest_.ComposeWall(layers_);
  } else if (d == "1S") {
    cabinet_.ComposeWall(layers_);
  } else if (d == "2N") {
    dome_.ComposeWall(layers_);
  } else if (d == "2E" || d == "2W" || d == "2S") {
    doors_.ComposeWall(d[1], layers_);
  }
}

void GameController::ComposeCloseUp() {
  const std::string& s = view_.Scene();
  cabinet_.ComposeCloseUp(s, layers_);
  bedAndBox_.ComposeCloseUp(s, layers_);
  chest_.ComposeCloseUp(s, layers_);
  dome_.ComposeCloseUp(s, layers_);
  south_.ComposeCloseUp(s, layers_);
  east_.ComposeCloseUp(s, layers_);
  grid_.ComposeCloseUp(s, layers_);
}

void GameController::ShowPicture(int layer, const std::string& path) {
  if (layer < 0 || layer >= kLayers) return;
  layerHolders_[layer]->Put(path);
}

void GameController::ClearPicture(int layer) {
  if (layer < 0 || layer >= kLayers) return;
  layerHolders_[layer]->Remove();
}

}  // namespace dome
