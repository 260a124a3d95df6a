// Loads screens by name. A load asked for during a frame takes effect at the
// end of that frame: the old controller and its sequences are destroyed, the
// stage is emptied, the new controller is created and started.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/save_notice.h"
#include "common/screen_controller.h"
#include "common/services.h"

namespace dome {

using ControllerFactory = std::function<std::unique_ptr<ScreenController>(Services&)>;

// The game's screen names and their controllers.
void RegisterGameScreens(class ScreenManager& manager);

class ScreenManager : public ScreenLoader {
 public:
  void Register(std::string name, ControllerFactory factory);
  bool Has(std::string_view name) const { return factories_.count(std::string(name)) != 0; }

  // Binds the services (whose screen loader must be this manager).
  void Attach(Services& services) { services_ = &services; }

  // Starts the first screen. False when the name has no controller.
  bool Begin(std::string_view name);
  // One frame: advance game time by delta, run the clicked button's callback,
  // the controller's poll, the due sequences, then a pending screen load.
  void Frame(float delta);
  // The application-quit notification.
  void Quit();

  void LoadScreen(std::string_view name) override;

  const std::string& CurrentName() const { return currentName_; }
  ScreenController* Current() { return current_.get(); }
  double Now() const { return now_; }
  float Delta() const { return delta_; }
  // Set when a screen without a controller was asked for; the run ends.
  const std::string& MissingScreen() const { return missing_; }

  // Called with the name of each screen as it is loaded.
  std::function<void(const std::string&)> onLoad;

 private:
  bool Switch(const std::string& name);
  Services* services_ = nullptr;
  std::map<std::string, ControllerFactory, std::less<>> factories_;
  std::unique_ptr<ScreenController> current_;
  std::string currentName_;
  std::string pending_;
  std::string missing_;
  SaveNotice saveNotice_;
  double now_ = 0;
  float delta_ = 0;
};

}  // namespace dome
