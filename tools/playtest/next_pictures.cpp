// dome-next-pictures OUT: plays the game headless (random play steered by the
// solver, several seeds) and writes, for each view, the pictures that showed
// up after one input there, the commonest first. The window decodes those
// ahead, so that a tap rarely waits for a picture.
//
// One line per view: the view's first picture, then the pictures that
// followed it, separated by spaces.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/picture_catalogue.h"
#include "store/memory_store.h"
#include "playtest/monkey.h"

namespace {

// The picture that names a view: the first one on the stage.
std::string ViewKey(const dome::Stage& stage) {
  for (const dome::Holder& h : stage.Holders())
    if (h.Shown()) return h.Picture();
  return {};
}

// Every picture the stage shows now.
std::set<std::string> Shown(const dome::Stage& stage) {
  std::set<std::string> out;
  for (const dome::Holder& h : stage.Holders())
    if (h.Shown()) out.insert(h.Picture());
  for (const dome::Button& b : stage.Buttons()) {
    if (!b.Shown()) continue;
    if (!b.Image().empty()) out.insert(b.Image());
    if (!b.ItemPicture().empty()) out.insert(b.ItemPicture());
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dome-next-pictures OUT\n";
    return 2;
  }
  constexpr int kSeeds = 12;
  constexpr long kEvents = 20000;
  std::map<std::string, std::map<std::string, long>> counts;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    dome::playtest::MonkeyOptions mo;
    mo.events = kEvents;
    mo.seed = static_cast<std::uint64_t>(seed);
    mo.catalogue = &dome::PictureCatalogue();
    mo.guidedShare = 0.6;
    mo.guide = dome::playtest::SolverGuide;
    bool running = false;
    std::string key;
    std::set<std::string> before, requested;
    mo.afterEvent = [&](dome::headless::Runner& r, const dome::playtest::MonkeyEvent& e, long) {
      const dome::Stage& stage = r.stage();
      std::set<std::string> shown = Shown(stage);
      // A restart is a new run: what it shows did not follow an input.
      if (running && !e.restart) {
        // Whatever came up during the input or stands now, and was not up before.
        auto& next = counts[key];
        for (const std::string& p : stage.Requested())
          if (!requested.count(p) && !before.count(p)) ++next[p];
        for (const std::string& p : shown)
          if (!before.count(p)) ++next[p];
      }
      running = true;
      key = ViewKey(stage);
      before = std::move(shown);
      requested = stage.Requested();
    };
    dome::MemoryStore store;
    dome::playtest::MonkeyResult result = dome::playtest::RunMonkey(mo, store);
    if (!result.failure.empty()) {
      std::cerr << "dome-next-pictures: seed " << seed << ": " << result.failure << '\n';
      return 1;
    }
  }
  std::ofstream out(argv[1]);
  for (const auto& [view, next] : counts) {
    if (view.empty() || next.empty()) continue;
    std::vector<std::pair<long, std::string>> ranked;
    for (const auto& [p, n] : next) ranked.emplace_back(-n, p);
    std::sort(ranked.begin(), ranked.end());
    out << view;
    for (const auto& [n, p] : ranked) out << ' ' << p;
    out << '\n';
  }
  if (!out) {
    std::cerr << "dome-next-pictures: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
