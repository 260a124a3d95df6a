/*
 * Makes the last save and reports failures from the whole run.
 */
#include "host/save_report.h"

#include "platform/store.h"

namespace dome::host {

bool FinishSaves(Store& store, std::ostream& err) {
  const bool saved = store.Finish();
  const int failed = store.FailedSaves();
  // A last save that succeeds is not enough: an earlier failure still gets its line and a false
  // result.
  if (saved && failed == 0) return true;
  if (!saved)
    err << "dome-escape: the game could not be saved: " << store.LastFailure()
        << "; the saved game holds the last save that succeeded\n";
  else
    err << "dome-escape: saving failed " << failed << (failed == 1 ? " time" : " times") << " during the run ("
        << store.LastFailure() << "); a later save wrote everything\n";
  return false;
}

}  // namespace dome::host
