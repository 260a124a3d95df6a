#include "app/headless_main.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "platform/headless/runner.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace dome::app {

int RunHeadless(const Options& options) {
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
  headless::Runner runner(*store, ro, std::cout, std::cerr);
  if (*options.headlessScript == "-") return runner.Run(std::cin);
  std::ifstream in(*options.headlessScript);
  if (!in) {
    std::cerr << "dome-escape: cannot read script '" << *options.headlessScript << "'\n";
    return 2;
  }
  return runner.Run(in);
}

}  // namespace dome::app
