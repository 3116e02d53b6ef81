// stb_image's implementation for the screenshot check; its code is not held to our warnings.
#include "app/desktop/text/StbWarningsOff.h"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop
