// The stb libraries' implementations, built once here; their code is not held to our warnings.
#include "app/desktop/text/StbWarningsOff.h"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop
