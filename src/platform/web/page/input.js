// Taps from pointer events: touch, pen and mouse alike, one tap per lift of
// the first finger (a second finger is ignored until the first lifts). The
// mouse events a browser adds after a touch are not pointer events, so they
// never count twice. Positions go to the game as 0 .. 1 of its area.
class Taps {
  constructor(canvas, onRelease, onGesture) {
    this.canvas = canvas;
    this.pointer = null;
    const opts = { passive: false };
    document.addEventListener('pointerdown', (e) => {
      onGesture();
      if (this.pointer !== null || !e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      this.pointer = e.pointerId;
      e.preventDefault();
    }, opts);
    document.addEventListener('pointerup', (e) => {
      if (e.pointerId !== this.pointer) return;
      this.pointer = null;
      e.preventDefault();
      const r = this.canvas.getBoundingClientRect();
      if (r.width > 0 && r.height > 0) onRelease((e.clientX - r.left) / r.width, (e.clientY - r.top) / r.height);
    }, opts);
    document.addEventListener('pointercancel', (e) => {
      if (e.pointerId === this.pointer) this.pointer = null;
    });
    document.addEventListener('keydown', onGesture);
    // No long-press menu, selection, pinch or double-tap zoom over the game.
    for (const kind of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
      document.addEventListener(kind, (e) => e.preventDefault(), opts);
    document.addEventListener('touchmove', (e) => e.preventDefault(), opts);
  }
}
