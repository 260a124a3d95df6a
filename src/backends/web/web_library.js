// The game's calls into the page (js_bridge.h). Each forwards to Module.page,
// the page's own object (page/*.js), which does the browser work.
function domeString(s) {
  if (s === null || s === undefined) return 0;
  var n = lengthBytesUTF8(s) + 1;
  var p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
}

mergeInto(LibraryManager.library, {
  $domeString: domeString,
  dome_js_draw: function (items, count, baseCount, overlayCount, adCard, adSeconds, banner) {
    var at = items >> 2;
    return Module.page.draw(HEAPF32.subarray(at, at + count * 9), count, baseCount, overlayCount, adCard,
                            adSeconds, banner);
  },
  dome_js_picture: function (path) { return Module.page.picture(UTF8ToString(path)); },
  dome_js_sound_open: function (clip, loop) { return Module.page.soundOpen(UTF8ToString(clip), loop !== 0); },
  dome_js_sound_play: function (id) { Module.page.soundPlay(id); },
  dome_js_sound_stop: function (id) { Module.page.soundStop(id); },
  dome_js_sound_volume: function (id, volume) { Module.page.soundVolume(id, volume); },
  dome_js_muted: function () { return Module.page.muted() ? 1 : 0; },
  dome_js_set_muted: function (muted) { Module.page.setMuted(muted !== 0); },
  dome_js_store_write: function (text) { return Module.page.storeWrite(UTF8ToString(text)); },
  dome_js_store_error__deps: ['$domeString', 'malloc'],
  dome_js_store_error: function () { return domeString(Module.page.storeError()); },
  dome_js_store_set_aside__deps: ['$domeString', 'malloc'],
  dome_js_store_set_aside: function () { return domeString(Module.page.storeSetAside()); },
  dome_js_open_tab: function (url) { Module.page.openTab(UTF8ToString(url)); },
  dome_js_log: function (line, warn) { Module.page.log(UTF8ToString(line), warn !== 0); },
  dome_js_notice: function (text) { Module.page.notice(UTF8ToString(text)); },
});
