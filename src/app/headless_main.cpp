#include "app/headless_main.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "common/picture_catalogue.h"
#include "platform/headless/runner.h"
#include "playtest/monkey.h"
#include "playtest/solver.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace dome::app {

int RunHeadless(const Options& options) {
  if (options.monkeyEvents >= 0) {
    playtest::MonkeyOptions mo;
    mo.events = options.monkeyEvents;
    mo.seed = options.monkeySeed;
    mo.firstScreen = options.firstScreen;
    mo.catalogue = &PictureCatalogue();
    // Half the events come from the solver, so that play reaches every stage.
    playtest::Solver solver;
    mo.guidedShare = 0.5;
    mo.guide = [&solver](headless::Runner& r) { return solver.Next(r); };
    return playtest::RunMonkeyCommand(mo, std::cout);
  }
  std::unique_ptr<Store> store;
  try {
    if (options.storePath)
      store = std::make_unique<SqliteStore>(*options.storePath);
    else
      store = std::make_unique<MemoryStore>();
  } catch (const StoreError& e) {
    std::cerr << "dome-escape: " << e.what() << '\n';
    return 1;
  }
  headless::RunnerOptions ro;
  ro.firstScreen = options.firstScreen;
  ro.trace = options.trace;
  ro.settings = LoadSettings(options, std::cerr);
  // Only the pictures of the asset set exist, as in the window.
  ro.catalogue = &PictureCatalogue();
  headless::Runner runner(*store, ro, std::cout, std::cerr);
  runner.shot = MakeShotRenderer(options);
  if (*options.headlessScript == "-") return runner.Run(std::cin);
  std::ifstream in(*options.headlessScript);
  if (!in) {
    std::cerr << "dome-escape: cannot read script '" << *options.headlessScript << "'\n";
    return 2;
  }
  return runner.Run(in);
}

}  // namespace dome::app
