/*
 * Timed picture sequences shared by the screen's parts, drawn straight on the layers between
 * compositions.
 */
#include "main_screen/core/main_screen.h"

namespace dome {

Sequence MainScreen::Blink(std::string picture, int layer, int times, double period, int cutsBefore) {
  for (int i = 0; i < times; ++i) {
    ShowPicture(layer, picture);
    co_await Wait{period};
    ClearPicture(layer);
    co_await Wait{period};
    // Checked only after the dark half, so a cut blink finishes its flash and leaves the layer
    // empty.
    if (blinkCuts_ != cutsBefore) break;
  }
}

Sequence MainScreen::FrameRun(std::string prefix, int layer) {
  for (int i = 1; i <= 20; ++i) {
    ShowPicture(layer, prefix + std::to_string(i));
    co_await Wait{kFramePitch};
  }
}

Sequence MainScreen::Flash(std::string picture, float seconds) {
  ShowPicture(1, picture);
  co_await Wait{seconds};
  Compose();
}

// Ends after 4 seconds with input still blocked; whoever runs it must give input back.
Sequence MainScreen::SocketRises(std::string socket, std::string raised) {
  BlockInput(true);
  co_await Wait{1.5};
  ShowPicture(10, socket);
  co_await Wait{1};
  Play(Sound::Drop);
  ShowPicture(10, raised);
  co_await Wait{1.5};
}

}  // namespace dome
