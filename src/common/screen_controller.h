// The controller of one screen: created when the screen is loaded, destroyed
// (with every sequence it started) when another screen is loaded.
#pragma once

#include "common/sequence.h"
#include "common/services.h"

namespace dome {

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

  Sequences sequences;

 protected:
  SequenceHandle StartSequence(Sequence s) { return sequences.Start(std::move(s)); }
  Services& svc;
};

}  // namespace dome
