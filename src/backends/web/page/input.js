// Taps from pointer events: touch, pen and mouse alike, one tap per lift of
// the first finger. The mouse events a browser adds after a touch are not
// pointer events, so they never count twice. Positions go to the game as
// 0 .. 1 of its area.
// A second finger down while the first is, or the H key held, asks for the
// hotspot outlines until every finger has lifted or the key is let go; the
// fingers of that gesture tap nothing, as on the desktop.
class Taps {
  constructor(canvas, onRelease, onGesture, onHotspots) {
    this.canvas = canvas;
    this.pointer = null;       // the one whose lift is a tap
    this.down = new Set();     // every pointer down now
    this.twoFingers = false;   // two were down together since none was
    this.key = false;          // H held
    this.held = false;         // what the game was last told
    const opts = { passive: false };
    const tell = () => {
      const held = this.twoFingers || this.key;
      if (held !== this.held) onHotspots((this.held = held));
    };
    document.addEventListener('pointerdown', (e) => {
      onGesture();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      this.down.add(e.pointerId);
      if (this.down.size >= 2) this.twoFingers = true;
      tell();
      // Only a pointer that lands while none is down can tap.
      if (this.pointer !== null || this.twoFingers || !e.isPrimary) return;
      this.pointer = e.pointerId;
      e.preventDefault();
    }, opts);
    const lift = (e, tap) => {
      if (!this.down.delete(e.pointerId)) return;
      const gesture = this.twoFingers;
      if (this.down.size === 0) this.twoFingers = false;
      tell();
      if (e.pointerId !== this.pointer) return;
      this.pointer = null;
      if (!tap) return;
      e.preventDefault();
      const r = this.canvas.getBoundingClientRect();
      if (gesture || r.width <= 0 || r.height <= 0) return;
      onRelease((e.clientX - r.left) / r.width, (e.clientY - r.top) / r.height);
    };
    document.addEventListener('pointerup', (e) => lift(e, true), opts);
    document.addEventListener('pointercancel', (e) => lift(e, false));
    const isH = (e) => (e.key || '').toLowerCase() === 'h';
    document.addEventListener('keydown', (e) => {
      onGesture();
      if (!isH(e) || e.ctrlKey || e.metaKey || e.altKey) return;
      this.key = true;
      tell();
    });
    document.addEventListener('keyup', (e) => {
      if (!isH(e)) return;
      this.key = false;
      tell();
    });
    // The key's release goes elsewhere once the page has lost the focus.
    const letGo = () => {
      this.key = false;
      tell();
    };
    addEventListener('blur', letGo);
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') letGo(); });
    // No long-press menu, selection, pinch or double-tap zoom over the game.
    for (const kind of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
      document.addEventListener(kind, (e) => e.preventDefault(), opts);
    document.addEventListener('touchmove', (e) => e.preventDefault(), opts);
  }
}
