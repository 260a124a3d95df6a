// The page's own signs over the game, outside its pictures: the small
// "ready to play offline" pictogram and the "new version" button (on the
// title and the menu only), short notes in both languages that tap nothing
// (the connection, a private window, a muted start), and the advertisement
// stand-in's banner strip, which sits under the game area where there is room
// so that it covers none of the title's words.
const NOTE_MS = 6000;
const SIGN_SCREENS = new Set(['Title', 'Info']);

class Signs {
  constructor(canvas) {
    this.canvas = canvas;
    this.screen = '';
    this.ready = false;    // the whole build is kept for offline play
    this.update = null;    // what applies a waiting new build, when there is one
    this.shownNotes = new Set();
    this.$ = (id) => document.getElementById(id);
    this.$('update').addEventListener('click', () => { if (this.update) this.update(); });
  }

  // The game's screen now; the signs show on the title and the menu.
  onScreen(name) {
    if (name === this.screen) return;
    this.screen = name;
    this.refresh();
  }

  offlineReady(ready) {
    this.ready = ready;
    this.refresh();
  }

  // `apply` takes the waiting build; null: none is waiting.
  newVersion(apply) {
    this.update = apply;
    this.refresh();
  }

  refresh() {
    const here = SIGN_SCREENS.has(this.screen);
    this.$('ready').hidden = !(here && this.ready);
    this.$('update').hidden = !(here && this.update);
    this.place();
  }

  // The signs sit at the top of the game area, the banner under it.
  place() {
    const r = this.canvas.getBoundingClientRect();
    Object.assign(this.$('signs').style, { left: `${r.left}px`, width: `${r.width}px`, top: `${r.top + r.height * 0.012}px` });
    const banner = this.$('banner');
    const below = window.innerHeight - r.bottom;
    const h = Math.min(r.height * (112.5 / 1280), Math.max(50, below));
    Object.assign(banner.style, { left: `${r.left}px`, width: `${r.width}px`, height: `${h}px`,
      top: `${below >= h ? r.bottom : window.innerHeight - h}px`, fontSize: `${Math.max(10, h * 0.3)}px` });
  }

  banner(shown) {
    const el = this.$('banner');
    if (el.hidden === !shown) return;
    el.hidden = !shown;
    if (shown) this.place();
  }

  // A note in both languages, each kind at most once in the page's life;
  // `untilCleared` keeps it up until clearNote(kind).
  note(kind, text, untilCleared = false) {
    if (this.shownNotes.has(kind)) return;
    this.shownNotes.add(kind);
    const el = document.createElement('div');
    el.className = 'note';
    el.dataset.kind = kind;
    el.textContent = text;
    this.$('notes').append(el);
    if (!untilCleared) setTimeout(() => el.remove(), NOTE_MS);
  }

  clearNote(kind) {
    for (const el of this.$('notes').querySelectorAll(`[data-kind="${kind}"]`)) el.remove();
  }

  // The muted state, once, as the game starts muted: the pictogram alone.
  mutedStart() {
    const el = this.$('muted');
    el.hidden = false;
    setTimeout(() => { el.hidden = true; }, 2500);
  }
}

const NOTES = {
  connection: 'The rest of the game needs a connection. It goes on by itself as soon as one is back.\n' +
    'ゲームの続きにはインターネット接続が必要です。接続が戻るとそのまま続きます。',
  private: 'This is a private window: your progress is lost when it closes.\n' +
    'プライベートウィンドウでは、閉じると進み具合が消えてしまいます。',
};
