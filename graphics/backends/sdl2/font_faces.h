// The free faces that stand for the eleven numbered fonts on this backend:
// the same faces the Windows build is given in their place, found through
// fontconfig.
#ifndef GRAPHICS_BACKENDS_SDL2_FONT_FACES_H
#define GRAPHICS_BACKENDS_SDL2_FONT_FACES_H

#include <string>

// The file of the face for numbered font `font` (0..10); empty when
// fontconfig finds no face of that family. Looked up once per process.
const std::string& face_file_for(int font);

#endif
