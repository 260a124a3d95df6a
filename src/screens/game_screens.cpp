// The game's screens by name and the controller each gets.
#include "common/screen_manager.h"
#include "main_screen/game_controller.h"
#include "screens/ending/end_controller.h"
#include "screens/info/info_controller.h"
#include "screens/tips/tips_controller.h"
#include "screens/title/title_controller.h"

namespace dome {

namespace {

// Lays out the screen's objects, then creates its controller on them.
template <class Controller, void (*LayOut)(Stage&)>
std::unique_ptr<ScreenController> Create(Services& s) {
  LayOut(s.stage);
  return std::make_unique<Controller>(s);
}

}  // namespace

void RegisterGameScreens(ScreenManager& manager) {
  manager.Register("Title", Create<TitleController, LayOutTitle>);
  manager.Register("Main", Create<GameController, LayOutMain>);
  manager.Register("Info", Create<InfoController, LayOutInfo>);
  manager.Register("Tips", Create<TipsController, LayOutTips>);
  manager.Register("End", Create<EndController, LayOutEnd>);
}

}  // namespace dome
