/*
 * Plays the game without a window, or prints the moves that lead to the ending. RunHeadless is the
 * way in and hands over to RunSolve for --solve; both build a headless::Runner from the options
 * and turn the outcome into an exit code. RunSolve fills a store in memory from the save, while a
 * scripted run plays on the save itself when a path is given. Problems with the script file or the
 * store end the run before a runner exists, and a later write failure changes the exit code only
 * if the run itself succeeded.
 */
#include "app/headless_main.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "util/echo.h"
#include "common/picture_catalogue.h"
#include "host/exit_codes.h"
#include "host/save_report.h"
#include "backends/headless/runner.h"
#include "solver/solver.h"
#include "store/memory_store.h"
#include "store/save_copy.h"
#include "store/sqlite_store.h"

namespace dome::app {

namespace {

// A run never moves or repairs a file: the window build does that for the
// player. Headless, the save is left as it is and the run stops.
std::string OpenProblem(const StoreError& e, const std::string& path) {
  std::string m = e.what();
  if (e.problem != StoreProblem::Damaged && e.problem != StoreProblem::BehindCopy) return m;
  m += "; it was left as it is";
  // The copy is mentioned only when it can be read and holds at least one value; an empty one
  // would give the player nothing to go on with.
  if (std::optional<SaveCopy> copy = ReadCopy(path); copy && !copy->image.values.empty())
    m += e.problem == StoreProblem::Damaged
             ? ", and so was its last good copy " + Quoted(CopyPath(path)) + ", which the window build plays instead"
             : ", and so was the copy, which the window build plays instead";
  return m;
}

// Standard output that did not reach its file (a full disk, a closed pipe)
// is a failure of the run like a save that did not.
int OutputChecked(int code) {
  // Buffered text can fail as late as the flush, so the stream is tested after it. A run that
  // failed already keeps its own code, and the output error does not hide the first cause.
  std::cout.flush();
  if (std::cout || code != host::kExitOk) return code;
  std::cerr << "dome-escape: the output could not be written\n";
  return host::kExitSaveFailed;
}

int RunSolve(const Options& options) {
  MemoryStore copy;
  if (options.storePath) {
    try {
      std::string note;
      for (const StoreEntry& e : ReadSaveFile(*options.storePath, &note)) {
        if (e.isInt)
          copy.SetInt(e.key, e.intValue);
        else
          copy.SetText(e.key, e.textValue);
      }
      if (!note.empty()) std::cerr << "dome-escape: --solve: " << note << '\n';
    } catch (const StoreError& e) {
      std::cerr << "dome-escape: " << OpenProblem(e, *options.storePath) << '\n';
      return host::kExitStoreError;
    }
  }
  headless::RunnerOptions ro;
  ro.firstScreen = options.firstScreen;
  ro.settings = LoadSettings(options, std::cerr);
  ro.catalogue = &PictureCatalogue();
  // The game's own output is not the answer; only the moves are printed.
  std::ostringstream gameOut, gameErr;
  headless::Runner runner(copy, ro, gameOut, gameErr);
  // On failure the reason lies in gameErr, which is printed nowhere else, so it is passed on here
  // with the runner's exit code.
  if (!runner.Begin()) {
    std::cerr << "dome-escape: --solve: " << gameErr.str();
    return runner.exitCode;
  }
  std::vector<host::Command> moves;
  // An empty string means that the ending was reached; otherwise it is the reason. The moves are
  // printed before it is looked at, so a failed search still shows whatever it put in the list.
  const std::string why = solver::SolveToEnd(runner, 20000, &moves);
  std::cout << "# The way to the ending from "
            << (options.storePath ? Quoted(*options.storePath) : std::string("a new game"))
            << "; replay it with --headless on a copy of the save.\n";
  if (options.firstScreen != "Title") std::cout << "# (with --first-screen " << Echo(options.firstScreen) << ")\n";
  for (const host::Command& c : moves) std::cout << host::FormatCommand(c) << '\n';
  std::cout.flush();
  if (!why.empty()) {
    std::cerr << "dome-escape: --solve: the ending was not reached: " << why << '\n';
    return host::kExitNoEnding;
  }
  return OutputChecked(host::kExitOk);
}

}  // namespace

int RunHeadless(const Options& options) {
  // This test has to come first: with --solve the script name is an empty string, which the code
  // below would try to open as a file.
  if (options.solve) return RunSolve(options);

  const std::string& scriptPath = *options.headlessScript;
  std::ifstream file;
  if (scriptPath != "-") {
    std::error_code ec;
    // Opening a folder as a stream can succeed on Linux and fail only at the first read, so it is
    // told apart here with a message of its own.
    if (std::filesystem::is_directory(scriptPath, ec)) {
      std::cerr << "dome-escape: the script " << Quoted(scriptPath) << " is a folder\n";
      return host::kExitScriptError;
    }
    file.open(scriptPath, std::ios::binary);
    if (!file) {
      std::cerr << "dome-escape: cannot read script " << Quoted(scriptPath) << '\n';
      return host::kExitScriptError;
    }
  }
  std::unique_ptr<Store> store;
  try {
    // The handler below reads storePath, so it counts on a StoreError coming from the branch that
    // has a path.
    if (options.storePath)
      store = std::make_unique<SqliteStore>(*options.storePath);
    else
      store = std::make_unique<MemoryStore>();
  } catch (const StoreError& e) {
    std::cerr << "dome-escape: " << OpenProblem(e, *options.storePath) << '\n';
    return host::kExitStoreError;
  }
  headless::RunnerOptions ro;
  ro.firstScreen = options.firstScreen;
  ro.trace = options.trace;
  ro.settings = LoadSettings(options, std::cerr);
  // Only the pictures of the asset set exist, as in the window.
  ro.catalogue = &PictureCatalogue();
  // The runner keeps a reference to the store, which is declared earlier and therefore destroyed
  // later.
  headless::Runner runner(*store, ro, std::cout, std::cerr);
  runner.shot = MakeShotRenderer(options);
  int code = OutputChecked(runner.Run(scriptPath == "-" ? std::cin : file));
  // FinishSaves stands on the left of && so that it runs even after a failed script; with the
  // operands swapped, such a run would skip it.
  if (!host::FinishSaves(*store, std::cerr) && code == host::kExitOk) code = host::kExitSaveFailed;
  return code;
}

}  // namespace dome::app
