// The controller of one screen: created when the screen is loaded, destroyed
// (with every sequence it started) when another screen is loaded.
#pragma once

#include <string_view>
#include <vector>

#include "common/sequence.h"
#include "common/services.h"
#include "common/touch.h"

namespace dome {

// A place where a tap does something in the screen's current view.
struct TappableRegion {
  std::string_view name;  // the region's name, e.g. "doorPos" (a literal: lives as long as the program)
  TouchPoint area;        // reference coordinates
};

class ScreenController {
 public:
  explicit ScreenController(Services& services) : svc(services) {}
  virtual ~ScreenController() { sequences.Clear(); }
  ScreenController(const ScreenController&) = delete;
  ScreenController& operator=(const ScreenController&) = delete;

  // Screen start.
  virtual void Start() = 0;
  // Every frame, after the button callbacks of the frame: the pointer poll.
  virtual void Update() = 0;
  // The application-quit notification.
  virtual void OnApplicationQuit() = 0;
  // The regions of the view shown now, for the platform's hotspot outlines
  // and pointer cursor: none while taps are ignored. A whole-picture region
  // ("tap anywhere") is never listed; on-screen buttons are the stage's.
  virtual std::vector<TappableRegion> TappableRegions() const { return {}; }
  // Whether a tap anywhere on the picture does something now (the title once
  // it has faded in), for the pointer cursor; never outlined as a hotspot.
  virtual bool TapsAnywhere() const { return false; }
  // Whether the screen is in a wait that ignores taps, long enough to look
  // frozen: the platforms show a small busy sign.
  virtual bool Busy() const { return false; }

  Sequences sequences;

 protected:
  SequenceHandle StartSequence(Sequence s) { return sequences.Start(std::move(s)); }
  Services& svc;
};

}  // namespace dome
