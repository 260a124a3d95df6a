// The network as the page sees it. A fetch that fails for want of one (not a
// 404: no answer at all) puts the page offline; while it is, the game's
// fetches fail at once instead of each trying again every frame, and one try
// every few seconds, or the browser's "online" event, finds the way back.
const NET_RETRY_MS = 3000;

class Network {
  constructor(onChange) {
    this.offline = false;
    this.next = 0;        // when the next try may go out
    this.trying = false;  // one try at a time while offline
    this.onChange = onChange;
    addEventListener('online', () => { this.next = 0; });
  }

  fetch(url, options) {
    const probe = this.offline;
    if (probe && (this.trying || performance.now() < this.next)) return Promise.reject(new TypeError('offline'));
    if (probe) this.trying = true;
    return fetch(url, options).then((r) => {
      if (probe) this.trying = false;
      this.set(false);
      return r;
    }, (e) => {
      if (probe) this.trying = false;
      this.next = performance.now() + NET_RETRY_MS;
      this.set(true);
      throw e;
    });
  }

  set(offline) {
    if (offline === this.offline) return;
    this.offline = offline;
    this.onChange(offline);
  }
}
