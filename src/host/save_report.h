// The end of a run: the last try at saving, and what every build tells about
// saves that failed (a run must never look as if it saved when it did not).
#pragma once

#include <ostream>


namespace dome {
class Store;
}

namespace dome::host {

// Tries the last save, then writes one line to `err` when a save failed
// during the run: whether the file holds the last values or an older save.
// True when no save failed.
bool FinishSaves(Store& store, std::ostream& err);

}  // namespace dome::host
