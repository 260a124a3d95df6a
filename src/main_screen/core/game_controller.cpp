// TODO(owner): placeholder bodies until this concern is built.
#include "main_screen/core/game_controller.h"

namespace dome {

GameController::GameController(Services& services) : ScreenController(services), touch(services.input) {}

GameController::~GameController() = default;

void GameController::Start() {}

void GameController::Update() {}

void GameController::OnApplicationQuit() {}

void GameController::SwitchButtons(bool) {}

void GameController::SetSound() {}

void LayOutMain(Stage&) {}

}  // namespace dome
