#pragma once

#include <cstdint>

// The page's side of the web backend (snake_web.js). Colours and alpha in 0..1; positions in canvas pixels,
// y down, as the canvas counts them.
extern "C" {
void web_start();
// The game has ended (the player quit): the page says so, and a tap on it starts the game again.
void web_game_over();
// The pictures made before the first frame so far, of `total`: the page's loading bar shows it.
void web_prepare_progress(int done, int total);
// The game's first frame is on the canvas: the page takes its loading screen away.
void web_first_frame();
void web_canvas_begin();
int web_sprite_upload(const uint8_t* rgba, int width, int height);
void web_image_free(int id);
void web_fill(float x, float y, float w, float h, float r, float g, float b, float a, float angle, float px,
              float py);
// `flip`: 1 mirrors left to right, 2 top to bottom.
void web_draw(int id, float sx, float sy, float sw, float sh, float x, float y, float w, float h, float r,
              float g, float b, float a, float angle, float px, float py, int flip);
// Sets a text (kept by the page while it is drawn often) and answers its image id, 0 for nothing to draw;
// `out` receives the image's width, height and the padding around the text's own box.
int web_text(const char* text, int size, int bold, int outline, float r, float g, float b, float er, float eg,
             float eb, int wrapWidth, int bestFit, int boxHeight, int align, int32_t* out);
// After a drawn frame: the page lets old texts go while it keeps too many.
void web_texts_trim();

int web_audio_clip(const float* samples, int count, int sampleRate);
void web_audio_clip_free(int clip);
int web_audio_play(int clip, float volume, int loop);
void web_audio_stop(int voice);
void web_audio_volume(int voice, float volume);
void web_audio_pause(int voice, int paused);
int web_audio_playing(int voice);
void web_audio_pause_all(int paused);

// Text answered by the page is the caller's to free().
char* web_storage_read(const char* key, int32_t* error);
int web_storage_write(const char* key, const char* text);
void web_storage_remove(const char* key);
// Opens a web address in a new tab; 0 for an address that is not http or https.
int web_open_url(const char* url);
char* web_language();
char* web_query();
}
