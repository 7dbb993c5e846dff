// The two looks the frame can be drawn in: the full look, and the light look
// for a software GL, where every pixel is the CPU's work (no multisampling,
// the bloom pyramid started at a quarter of the frame, down to the same
// smallest level); and the start-up
// decision between them from what the user asked and the GL renderer's name.
#pragma once

enum look_kind { LOOK_FULL, LOOK_LIGHT };
constexpr int look_count = 2;

struct look_row {
    const char *name;              // as the performance readout shows it
    int         samples;           // per pixel the window asks for; 0: no multisampling
    bool        bloom_from_quarter;  // the pyramid starts at a quarter of the frame, not half
    int         bloom_levels;        // levels of the pyramid, at most bloom_level_count (6);
                                     // both looks' smallest is the frame / 64
};

extern const look_row look_rows[look_count];
// (The look of the run, frame_look, is in render/render_state.h.)

// What the user asked for: the look by the renderer (the default), or one
// look forced.
enum look_request { LOOK_BY_RENDERER, LOOK_FORCED_FULL, LOOK_FORCED_LIGHT };

// True when a GL_RENDERER string names a renderer that draws on the CPU
// (Mesa's llvmpipe, softpipe and swrast, SWR, SwiftShader, Windows' GDI
// Generic). Null or empty: false.
bool renderer_is_software(const char *renderer);

// The look for the request; by the renderer, the light look on a software
// renderer or where the driver says it is not accelerated.
look_kind decide_look(look_request request, const char *renderer, bool not_accelerated);
