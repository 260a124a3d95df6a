// The saved game in localStorage, one value under one key. One setItem is
// one atomic, synchronous write: it has landed before the page can be torn
// down, which matters because the last save comes from pagehide and
// visibilitychange, when an IndexedDB transaction may never commit. The save
// is a few kilobytes, far inside localStorage's limit.
const SAVE_KEY = 'dome-escape.save';
const PERSIST_KEY = 'dome-escape.persist-asked';

class SaveStorage {
  constructor() {
    this.error = '';
    try { this.ls = window.localStorage; } catch (e) { this.ls = null; }
  }

  read() {
    try { return this.ls ? this.ls.getItem(SAVE_KEY) : null; } catch (e) { return null; }
  }

  // 0 when written; otherwise the reason is kept for errorText().
  write(text) {
    try {
      if (!this.ls) throw new Error('this browser keeps no storage for the page');
      this.ls.setItem(SAVE_KEY, text);
      return 0;
    } catch (e) {
      const full = e && (e.name === 'QuotaExceededError' || e.code === 22);
      this.error = full ? "the browser's storage for this game is full" : `the browser refused to store the game (${e.message})`;
      return 1;
    }
  }

  errorText() { return this.error; }

  // The stored save under "dome-escape.save.damaged-YYYYMMDD-HHMMSS" (UTC);
  // the key, or null when it could not be kept.
  setAside() {
    try {
      const raw = this.ls.getItem(SAVE_KEY);
      const d = new Date(), p = (n) => String(n).padStart(2, '0');
      const stamp = `${d.getUTCFullYear()}${p(d.getUTCMonth() + 1)}${p(d.getUTCDate())}-` +
        `${p(d.getUTCHours())}${p(d.getUTCMinutes())}${p(d.getUTCSeconds())}`;
      let key = `${SAVE_KEY}.damaged-${stamp}`;
      for (let n = 2; this.ls.getItem(key) !== null; n++) key = `${SAVE_KEY}.damaged-${stamp}-${n}`;
      this.ls.setItem(key, raw === null ? '' : raw);
      this.ls.removeItem(SAVE_KEY);
      return key;
    } catch (e) {
      return null;
    }
  }

  // Asks once ever that the browser keep the game's storage when space runs low.
  askPersist() {
    try {
      if (!navigator.storage || !navigator.storage.persist || this.ls.getItem(PERSIST_KEY)) return;
      this.ls.setItem(PERSIST_KEY, '1');
      navigator.storage.persist().catch(() => {});
    } catch (e) { /* storage switched off: nothing to keep */ }
  }
}
