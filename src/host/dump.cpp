/*
 * Writes the game's state as text lines in a fixed order: the screen, the shown pictures and
 * buttons, the filled item boxes, the overlay, the store's entries and a closing end line.
 */
#include "host/dump.h"

#include "platform/store.h"

#include <cstdio>

namespace dome::host {

void DumpGame(std::ostream& out, std::string_view screen, const Stage& stage, const Overlay& overlay,
              const Store& store) {
  out << "screen " << screen << '\n';
  for (const Holder& h : stage.Holders()) {
    if (!h.Shown()) continue;
    out << "picture " << h.Name() << ' ' << h.Picture();
    if (h.Tinted()) {
      char buf[32];
      std::snprintf(buf, sizeof buf, " alpha=%.3f", static_cast<double>(h.Alpha()));
      out << buf;
    }
    out << '\n';
  }
  for (const Button& b : stage.Buttons())
    if (b.Shown()) out << "button " << b.Name() << '\n';
  // Empty boxes are counted before they are skipped, so a box keeps its number: with only the
  // second one filled, the line starts "itembox 2".
  int k = 0;
  for (const Button& b : stage.Buttons()) {
    if (!b.IsItemBox()) continue;
    ++k;
    if (b.ItemName() == "BLANK") continue;
    out << "itembox " << k << ' ' << b.ItemName() << (b.Selected() ? " selected" : "") << '\n';
  }
  DumpOverlay(out, overlay);
  for (const StoreEntry& e : store.Entries()) {
    out << "store " << e.key << (e.isInt ? " int " : " text ");
    if (e.isInt)
      out << e.intValue;
    else
      out << e.textValue;
    out << '\n';
  }
  out << "end\n";
}

}  // namespace dome::host
