// A picture drawn with the public calls: lines of every style and
// thickness, fills with patterns, curves, polygons and pixels. The SDL2
// tests draw it in a real window and compare with the memory backend's
// rendering of the same calls (sdl2_scene_reference).
#ifndef TESTS_SDL2_SCENE_H
#define TESTS_SDL2_SCENE_H

constexpr int scene_width = 320;
constexpr int scene_height = 240;

// Draws the picture on the current window's active page.
void draw_scene();

#endif
