// Key numbers of the keyboard state.
#ifndef GRAPHICS_CORE_INPUT_H
#define GRAPHICS_CORE_INPUT_H

// The key number the platform is asked about: lower-case letters become
// upper case, every other number stays as it is.
int key_number_for(int key);

#endif
