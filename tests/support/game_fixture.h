// A whole game on the headless platform, for tests: the real screens, an
// in-memory store, a virtual clock, and every traced event kept.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/runner.h"
#include "store/memory_store.h"

namespace dome::test {

class Game {
 public:
  explicit Game(std::string firstScreen = "Title", Store* store = nullptr, const Settings& settings = {}) {
    if (!store) {
      own_ = std::make_unique<MemoryStore>();
      store = own_.get();
    }
    headless::RunnerOptions options;
    options.firstScreen = std::move(firstScreen);
    options.settings = settings;
    runner_ = std::make_unique<headless::Runner>(*store, options, out_, err_);
    runner_->trace().keepEvents = true;
    runner_->log().keepLines = true;
    runner_->Begin();
  }

  // Runs script lines (the runner's language); false when the run ended.
  bool Do(const std::string& script) {
    host::ParsedScript parsed = host::ParseScript(script);
    if (parsed.error) throw std::runtime_error("bad test script: " + parsed.error->message);
    for (const auto& c : parsed.commands)
      if (!runner_->Execute(c)) return false;
    return true;
  }
  void Tap(float x, float y) { Do("tap " + std::to_string(x) + " " + std::to_string(y)); }
  void Click(const std::string& name) { Do("click " + name); }
  void Wait(double seconds) { Do("wait " + std::to_string(seconds)); }
  void Frames(int n) { Do("frames " + std::to_string(n)); }

  std::string Dump() {
    std::ostringstream o;
    runner_->Dump(o);
    return o.str();
  }
  // True when the dump has exactly this line.
  bool Shows(const std::string& line) {
    std::istringstream in(Dump());
    for (std::string l; std::getline(in, l);)
      if (l == line) return true;
    return false;
  }

  // The stage's objects by name (null when the screen has none of that name).
  dome::Holder* Holder(const std::string& name) { return runner_->stage().FindHolder(name); }
  dome::Button* Button(const std::string& name) { return runner_->stage().FindButton(name); }

  // The controller of the current screen, or null when it is of another kind.
  template <class T>
  T* Screen() {
    return dynamic_cast<T*>(runner_->manager().Current());
  }
  const std::string& ScreenName() { return runner_->manager().CurrentName(); }

  std::vector<std::string>& Events() { return runner_->trace().events; }
  // Whether an event was traced since the last ClearEvents().
  bool Traced(const std::string& event) {
    for (const auto& e : Events())
      if (e == event) return true;
    return false;
  }
  void ClearEvents() { Events().clear(); }

  headless::Runner& runner() { return *runner_; }
  Store& store() { return runner_->store(); }
  std::string Output() const { return out_.str(); }
  std::string Errors() const { return err_.str(); }

 private:
  std::unique_ptr<MemoryStore> own_;
  std::ostringstream out_, err_;
  std::unique_ptr<headless::Runner> runner_;
};

}  // namespace dome::test
