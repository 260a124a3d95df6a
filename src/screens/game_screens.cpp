// The game's screens by name and the controller each gets.
#include "common/screen_manager.h"
#include "main_screen/core/game_controller.h"
#include "screens/ending/end_controller.h"
#include "screens/info/info_controller.h"
#include "screens/tips/tips_controller.h"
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
  manager.Register("Info", [](Services& s) -> std::unique_ptr<ScreenController> {
    LayOutInfo(s.stage);
    return std::make_unique<InfoController>(s);
  });
  manager.Register("Tips", [](Services& s) -> std::unique_ptr<ScreenController> {
    LayOutTips(s.stage);
    return std::make_unique<TipsController>(s);
  });
  manager.Register("End", [](Services& s) -> std::unique_ptr<ScreenController> {
    LayOutEnd(s.stage);
    return std::make_unique<EndController>(s);
  });
  // "Intro" is named by the information screen but has no controller.
}

}  // namespace dome
