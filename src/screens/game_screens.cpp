// The game's screens by name and the controller each gets.
#include "common/screen_manager.h"
#include "main_screen/core/game_controller.h"
#include "screens/title/title_controller.h"

namespace dome {

void RegisterGameScreens(ScreenManager& manager) {
  manager.Register("Title", [](Services& s) -> std::unique_ptr<ScreenController> {
    LayOutTitle(s.stage);
    return std::make_unique<TitleController>(s);
  });
  manager.Register("Main", [](Services& s) -> std::unique_ptr<ScreenController> {
    LayOutMain(s.stage);
    return std::make_unique<GameController>(s);
  });
  // Info, Tips, End: registered below as their controllers are built.
}

}  // namespace dome
