// What the page's JavaScript (web_library.js) does for the game: the canvas,
// the pictures the browser decodes, Web Audio, the page's storage, new tabs
// and the console. Strings are UTF-8; the page copies what it keeps.
#pragma once

extern "C" {

// Drawing: `count` items of kDrawFloats floats (draw_list.h); the first
// `baseCount` form the view's back layers (the first names the view); the
// last `overlayCount` (cues, hotspot outlines) go over the advertisement
// stand-in, whose state comes along, with whether the page's banner strip
// shows. Returns 1 when the
// frame was drawn with every picture, 0 while pictures are still being
// decoded (the page keeps the last frame a little longer).
int dome_js_draw(const float* items, int count, int baseCount, int overlayCount, int adCard, int adSeconds,
                 int banner);
// The picture's index in the asset set (its decode starts now), or -1 when
// the set has no such picture.
int dome_js_picture(const char* path);

// Sound sources, by clip name.
int dome_js_sound_open(const char* clip, int loop);
void dome_js_sound_play(int id);
void dome_js_sound_stop(int id);
void dome_js_sound_volume(int id, float volume);
// The whole game's sound switch, which the page remembers across starts.
int dome_js_muted();
void dome_js_set_muted(int muted);

// Replaces the stored save with this text in one write. 0 when written;
// otherwise the reason is left for dome_js_store_error.
int dome_js_store_write(const char* text);
// The last write's failure, as a malloc'd string the caller frees.
char* dome_js_store_error();
// Keeps the stored save under a dated key and removes it; returns that key
// (malloc'd), or null when it could not be kept.
char* dome_js_store_set_aside();

// Opens the address in a new tab without a link back to this page.
void dome_js_open_tab(const char* url);
// One line on the browser console; `warn` for what a player should see too.
void dome_js_log(const char* line, int warn);
// A notice over the game for the player (a damaged save).
void dome_js_notice(const char* text);
}
