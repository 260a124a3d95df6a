// The exit codes of dome-escape, shared by the headless runner and the window
// (the README lists them with what the player is told).
#pragma once

namespace dome::host {

inline constexpr int kExitOk = 0;
// The saved game could not be opened: in use by another run, locked by
// another program, read-only, not a saved game of ours, or damaged (headless;
// the window keeps a damaged save aside and starts a new game).
inline constexpr int kExitStoreError = 1;
// A bad command line, script line or `shot`.
inline constexpr int kExitScriptError = 2;
// A screen without a controller in this build was loaded.
inline constexpr int kExitNoController = 3;
// Something the run wrote did not reach its file: a save (standard error
// says why and what the file holds), the window's recording, or the
// standard output.
inline constexpr int kExitSaveFailed = 4;
// --solve: no way to the ending was found from the saved game.
inline constexpr int kExitNoEnding = 5;

}  // namespace dome::host
