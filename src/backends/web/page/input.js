// Taps from pointer events: touch, pen and mouse alike. A tap is a finger
// that went down on the game canvas, came up over it, and moved no more than
// TAP_SLOP CSS pixels in between; anything else taps nothing. While a card
// covers the page, nothing behind it is tapped. Positions go to the game as
// 0 .. 1 of its area. The mouse events a browser adds after a touch are not
// pointer events, so they never count twice.
// - While the finger is down on a button, the game draws it pressed (the
//   action stays on the lift).
// - A horizontal swipe is no tap: it asks the page to turn the wall, which
//   clicks the turn button where one shows.
// - A second finger down while the first is, or the H key held, asks for the
//   hotspot outlines until every finger has lifted or the key is let go; the
//   fingers of that gesture tap nothing, as on the desktop.
const TAP_SLOP = 10;      // CSS px a tap may wander
const SWIPE_MIN = 48;     // CSS px across for a swipe
const SWIPE_SLANT = 0.6;  // at most this much down or up for each px across

class Taps {
  // on: { release(nx, ny), press(nx, ny, down), swipe(dx), gesture(), hotspots(held), blocked() }
  constructor(canvas, on) {
    this.canvas = canvas;
    this.on = on;
    this.pointer = null;       // the one that may tap: { id, x, y, moved }
    this.down = new Set();     // every pointer down now
    this.twoFingers = false;   // two were down together since none was
    this.key = false;          // H held
    this.held = false;         // what the game was last told
    const opts = { passive: false };
    document.addEventListener('pointerdown', (e) => this.pointerDown(e), opts);
    document.addEventListener('pointermove', (e) => this.pointerMove(e), opts);
    document.addEventListener('pointerup', (e) => this.lift(e, true), opts);
    document.addEventListener('pointercancel', (e) => this.lift(e, false));
    const isH = (e) => (e.key || '').toLowerCase() === 'h';
    document.addEventListener('keydown', (e) => {
      on.gesture();
      if (!isH(e) || e.ctrlKey || e.metaKey || e.altKey) return;
      this.key = true;
      this.tell();
    });
    document.addEventListener('keyup', (e) => {
      if (!isH(e)) return;
      this.key = false;
      this.tell();
    });
    // The key's release goes elsewhere once the page has lost the focus.
    const letGo = () => {
      this.key = false;
      this.tell();
    };
    addEventListener('blur', letGo);
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') letGo(); });
    // No long-press menu, selection, pinch or double-tap zoom over the game.
    for (const kind of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
      document.addEventListener(kind, (e) => e.preventDefault(), opts);
    document.addEventListener('touchmove', (e) => e.preventDefault(), opts);
  }

  tell() {
    const held = this.twoFingers || this.key;
    if (held !== this.held) this.on.hotspots((this.held = held));
  }

  // 0 .. 1 of the canvas, or null when (x, y) is not over it: a card, a sign
  // or the letterbox is there instead.
  at(x, y) {
    if (document.elementFromPoint(x, y) !== this.canvas) return null;
    const r = this.canvas.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) return null;
    return [(x - r.left) / r.width, (y - r.top) / r.height];
  }

  unpress() {
    if (this.pointer && this.pointer.pressed) this.on.press(0, 0, false);
    if (this.pointer) this.pointer.pressed = false;
  }

  pointerDown(e) {
    this.on.gesture();
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    this.down.add(e.pointerId);
    if (this.down.size >= 2) {
      this.twoFingers = true;
      this.unpress();
    }
    this.tell();
    // Only a pointer that lands on the canvas while none is down can tap.
    if (this.pointer !== null || this.twoFingers || !e.isPrimary) return;
    const p = e.target === this.canvas && !this.on.blocked() ? this.at(e.clientX, e.clientY) : null;
    if (!p) return;
    this.pointer = { id: e.pointerId, x: e.clientX, y: e.clientY, moved: false, pressed: true };
    this.on.press(p[0], p[1], true);
    e.preventDefault();
  }

  pointerMove(e) {
    const p = this.pointer;
    if (!p || e.pointerId !== p.id || p.moved) return;
    if (Math.hypot(e.clientX - p.x, e.clientY - p.y) > TAP_SLOP) {
      p.moved = true;
      this.unpress();
    }
  }

  lift(e, up) {
    if (!this.down.delete(e.pointerId)) return;
    const gesture = this.twoFingers;
    if (this.down.size === 0) this.twoFingers = false;
    this.tell();
    const p = this.pointer;
    if (!p || e.pointerId !== p.id) return;
    this.unpress();
    this.pointer = null;
    if (!up || gesture || this.on.blocked()) return;
    e.preventDefault();
    const dx = e.clientX - p.x, dy = e.clientY - p.y;
    if (Math.abs(dx) >= SWIPE_MIN && Math.abs(dy) <= Math.abs(dx) * SWIPE_SLANT) {
      this.on.swipe(dx);
      return;
    }
    if (p.moved || Math.hypot(dx, dy) > TAP_SLOP) return;
    const at = this.at(e.clientX, e.clientY);
    if (at) this.on.release(at[0], at[1]);
  }
}
