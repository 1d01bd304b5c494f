// The one translation unit that holds the rectangle packer's implementation.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
