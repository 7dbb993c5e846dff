// The decision of which GL features a context offers, from its version
// string and its extension names, and of the bloom's choices from them.
#include "render/gl_capabilities.h"

// Needs digits, a dot and a digit at the very start and ignores what follows, so "2.1 Mesa" gives
// 2 and 1. Both outputs are zeroed first and stay 0 on failure. The bounds of 1000 stop either
// number at four digits, before an int can overflow.
bool parse_gl_version(const char *version, int *major, int *minor) {
    *major = 0;
    *minor = 0;
    if (!version) return false;
    const char *p = version;
    int a = 0, b = 0;
    if (*p < '0' || *p > '9') return false;
    while (*p >= '0' && *p <= '9' && a < 1000) a = a * 10 + (*p++ - '0');
    if (*p++ != '.' || *p < '0' || *p > '9') return false;
    while (*p >= '0' && *p <= '9' && b < 1000) b = b * 10 + (*p++ - '0');
    *major = a;
    *minor = b;
    return true;
}

gl_capabilities_record decide_gl_capabilities(const char *version,
                                              bool (*has_extension)(const char *name),
                                              bool fallbacks_forced) {
    int major = 0, minor = 0;
    // The result can be ignored: an unreadable version stays 0.0, every at_least test fails, and
    // the extension names alone decide.
    parse_gl_version(version, &major, &minor);
    auto at_least = [&](int a, int b) { return major > a || (major == a && minor >= b); };

    gl_capabilities_record c = {GL_NAMES_ABSENT, GL_NAMES_ABSENT, GL_NAMES_ABSENT, GL_NAMES_ABSENT,
                                false,           false,           1};
    // The ARB framebuffer extension brings the core names, blit included.
    if (at_least(3, 0) || has_extension("GL_ARB_framebuffer_object")) {
        c.framebuffers = GL_NAMES_CORE;
        c.framebuffer_blit = GL_NAMES_CORE;
    } else if (has_extension("GL_EXT_framebuffer_object")) {
        c.framebuffers = GL_NAMES_EXT;
        // Asked only beside the EXT framebuffers, so blit and framebuffer names come from the same
        // family.
        if (has_extension("GL_EXT_framebuffer_blit")) c.framebuffer_blit = GL_NAMES_EXT;
    }
    if (at_least(1, 5)) c.buffers = GL_NAMES_CORE;
    else if (has_extension("GL_ARB_vertex_buffer_object")) c.buffers = GL_NAMES_ARB;
    if (at_least(1, 3)) c.multitexture = GL_NAMES_CORE;
    else if (has_extension("GL_ARB_multitexture")) c.multitexture = GL_NAMES_ARB;
    c.texture_combine = at_least(1, 3) || has_extension("GL_ARB_texture_env_combine");
    c.scaled_resolve_blit = has_extension("GL_EXT_framebuffer_multisample_blit_scaled");

    // Clearing comes last to override whatever was found; multitexture and the combiner keep their
    // values.
    if (fallbacks_forced) {
        c.framebuffers = GL_NAMES_ABSENT;
        c.framebuffer_blit = GL_NAMES_ABSENT;
        c.buffers = GL_NAMES_ABSENT;
    }
    return c;
}

int decide_tap_units(const gl_capabilities_record &c, int most) {
    if (c.multitexture == GL_NAMES_ABSENT || !c.texture_combine) return 1;
    int units = c.texture_units;
    // With most at 4, 8 units give 4 and 0 units give 1.
    return units < 1 ? 1 : units > most ? most : units;
}

bool decide_half_frame_blit(const gl_capabilities_record &c, int tap_units, bool multisampled) {
    if (c.framebuffer_blit == GL_NAMES_ABSENT || tap_units < 2) return false;
    // A plain blit cannot scale while resolving a multisampled source, so halving one in a single
    // step needs the scaled-resolve extension.
    return !multisampled || c.scaled_resolve_blit;
}

const char *gl_names_suffix(gl_names_kind kind) {
    switch (kind) {
    case GL_NAMES_ARB: return "ARB";
    case GL_NAMES_EXT: return "EXT";
    // Core and absent names both give the empty suffix, so it cannot tell a caller whether the
    // feature exists.
    default:           return "";
    }
}
