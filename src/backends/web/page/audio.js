// Sound on Web Audio. A browser starts audio muted until the player touches
// the page, so the context resumes on the first gesture; without Web Audio
// (or a clip the browser cannot decode) the game plays silently.
class Audio {
  constructor(assets) {
    this.assets = assets;
    this.ctx = Audio.context(Object.values(assets.sounds).reduce((r, entry) => Math.max(r, entry[2] || 0), 0));
    // Every source goes through one gain: the game's sound switch.
    this.master = this.ctx ? this.ctx.createGain() : null;
    if (this.master) this.master.connect(this.ctx.destination);
    this.muted = false;
    this.buffers = new Map();   // clip -> Promise<AudioBuffer|null>
    this.sources = [];          // id -> { clip, loop, volume, playing, node, gain }
    this.paused = false;
    // Clips wait for the title's pictures: a theme is worth less than the title.
    this.started = new Promise((ok) => { this.start = ok; });
  }

  unlock() {
    this.unlocked = true;
    if (this.ctx && this.ctx.state === 'suspended' && !this.paused) this.ctx.resume().catch(() => {});
  }

  // The sound switch: sources play on, unheard while it is off.
  setMuted(muted) {
    this.muted = muted;
    if (this.master) this.master.gain.value = muted ? 0 : 1;
  }

  pause() {
    this.paused = true;
    if (this.ctx) this.ctx.suspend().catch(() => {});
  }

  resume() {
    this.paused = false;
    if (this.ctx && this.unlocked) this.ctx.resume().catch(() => {});
  }

  buffer(clip) {
    if (!this.buffers.has(clip)) {
      const entry = this.assets.sounds[clip];
      const job = !this.ctx || !entry ? Promise.resolve(null) :
        this.started.then(() => this.assets.fetchFile(entry[0], entry[1])).then((b) => b.arrayBuffer())
          .then((bytes) => new Promise((ok, fail) => this.ctx.decodeAudioData(bytes, ok, fail)))
          .catch((e) => {
            console.warn(`dome-escape: sound clip ${clip} not played (${e && e.message ? e.message : e})`);
            this.buffers.delete(clip);
            return null;
          });
      this.buffers.set(clip, job);
    }
    return this.buffers.get(clip);
  }

  // The context runs at the clips' own rate (the generator's, half the
  // output's or less): the decoded clips take half the memory, they play at
  // the rate they were made at, and the browser's own resampler brings the
  // mix to the output. A browser that refuses the rate runs at the output's.
  static context(rate) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    if (rate) {
      try { return new Context({ sampleRate: rate }); } catch (e) { /* this rate refused */ }
    }
    try { return new Context(); } catch (e) { return null; }
  }

  loadAll() { return Promise.all(Object.keys(this.assets.sounds).map((c) => this.buffer(c))); }

  open(clip, loop) {
    this.sources.push({ clip, loop, volume: 1, playing: false, node: null, gain: null });
    this.buffer(clip);
    return this.sources.length - 1;
  }

  play(id) {
    const s = this.sources[id];
    if (!s) return;
    this.stopNode(s);
    s.playing = true;
    const started = performance.now();
    this.buffer(s.clip).then((buffer) => {
      // A clip that arrives late is dropped; a theme starts when it arrives.
      if (!buffer || !s.playing || s.node || (!s.loop && performance.now() - started > 300)) return;
      const node = this.ctx.createBufferSource();
      node.buffer = buffer;
      node.loop = s.loop;
      const gain = this.ctx.createGain();
      gain.gain.value = s.volume;
      node.connect(gain).connect(this.master);
      node.onended = () => { if (s.node === node) { s.node = null; if (!s.loop) s.playing = false; } };
      s.node = node;
      s.gain = gain;
      node.start();
    });
  }

  stopNode(s) {
    if (s.node) {
      try { s.node.stop(); } catch (e) { /* already ended */ }
      s.node.disconnect();
    }
    s.node = null;
  }

  stop(id) {
    const s = this.sources[id];
    if (!s) return;
    s.playing = false;
    this.stopNode(s);
  }

  volume(id, v) {
    const s = this.sources[id];
    if (!s) return;
    s.volume = v;
    if (s.gain) s.gain.gain.value = v;
  }
}
