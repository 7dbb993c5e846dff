// The looks' table and the decision between them.
#include "render/look.h"

#include <cstring>

#include "render/render_state.h"

const look_row look_rows[look_count] = {
    // name     samples  bloom from a quarter  bloom levels
    {"FULL",    4,       false,                6},
    {"LIGHT",   0,       true,                 5},
};

look_kind frame_look = LOOK_FULL;

// Parts of the GL_RENDERER strings of renderers that draw on the CPU.
static const char *const software_renderer_names[] = {
    "llvmpipe",             // "llvmpipe (LLVM 15.0.6, 256 bits)"
    "softpipe",
    "Software Rasterizer",  // Mesa's classic swrast
    "SWR",                  // "Gallium 0.4 on SWR"
    "SwiftShader",          // "Google SwiftShader"
    "GDI Generic",          // Windows without a GL driver
};

bool renderer_is_software(const char *renderer) {
    if (!renderer) return false;
    for (const char *name : software_renderer_names)
        if (std::strstr(renderer, name)) return true;
    return false;
}

look_kind decide_look(look_request request, const char *renderer, bool not_accelerated) {
    switch (request) {
    case LOOK_FORCED_FULL:  return LOOK_FULL;
    case LOOK_FORCED_LIGHT: return LOOK_LIGHT;
    default: break;
    }
    return renderer_is_software(renderer) || not_accelerated ? LOOK_LIGHT : LOOK_FULL;
}
