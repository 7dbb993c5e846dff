// The decision of which GL features a context offers, from its version
// string and extension names, over a table of real and odd drivers: a
// feature counts only by version or extension (never by a pointer the
// lookup hands out), and each by the names it goes by there.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "render/gl_capabilities.h"

namespace {

// The extensions of the case being decided, separated by blanks.
const char *offered = "";

bool offered_extension(const char *name) {
    size_t n = std::strlen(name);
    for (const char *p = std::strstr(offered, name); p; p = std::strstr(p + 1, name)) {
        bool starts = p == offered || p[-1] == ' ';
        bool ends = p[n] == '\0' || p[n] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

const gl_names_kind NO = GL_NAMES_ABSENT, CORE = GL_NAMES_CORE, ARB = GL_NAMES_ARB, EXT = GL_NAMES_EXT;

struct capability_case {
    const char   *version;
    const char   *extensions;
    bool          forced;
    gl_names_kind framebuffers, blit, buffers, multitexture;
};

const capability_case CAPABILITY_CASES[] = {
    // version                               extensions                                          forced fbo   blit  vbo   multi
    {"1.1.0",                                "",                                                  false, NO,   NO,   NO,   NO},
    {"1.1 Microsoft",                        "GL_ARB_multitexture GL_ARB_vertex_buffer_object",   false, NO,   NO,   ARB,  ARB},
    {"1.3",                                  "",                                                  false, NO,   NO,   NO,   CORE},
    {"1.4 Intel",                            "GL_EXT_framebuffer_object",                         false, EXT,  NO,   NO,   CORE},
    {"1.5.0 NVIDIA 1.0",                     "GL_EXT_framebuffer_object GL_EXT_framebuffer_blit", false, EXT,  EXT,  CORE, CORE},
    {"2.0",                                  "GL_EXT_framebuffer_blit",                           false, NO,   NO,   CORE, CORE},
    {"2.1 Mesa 23.2.1",                      "GL_EXT_framebuffer_object GL_ARB_framebuffer_object", false, CORE, CORE, CORE, CORE},
    {"2.1 Mesa 23.2.1",                      "",                                                  false, NO,   NO,   CORE, CORE},
    {"3.0 Mesa",                             "",                                                  false, CORE, CORE, CORE, CORE},
    {"4.6 (Compatibility Profile) Mesa 24",  "",                                                  false, CORE, CORE, CORE, CORE},
    {"10.2",                                 "",                                                  false, CORE, CORE, CORE, CORE},
    // Names must match whole: a longer name that starts the same is another extension.
    {"2.1",                                  "GL_ARB_framebuffer_object_extra",                   false, NO,   NO,   CORE, CORE},
    // No usable version: the extensions alone decide.
    {nullptr,                                "GL_ARB_vertex_buffer_object",                       false, NO,   NO,   ARB,  NO},
    {"",                                     "GL_ARB_framebuffer_object",                         false, CORE, CORE, NO,   NO},
    {"OpenGL ES 3.2",                        "",                                                  false, NO,   NO,   NO,   NO},
    {"x.5",                                  "",                                                  false, NO,   NO,   NO,   NO},
    // Forced fall-backs take framebuffers (and with them the blit) and buffers away.
    {"4.6 (Compatibility Profile) Mesa 24",  "GL_ARB_framebuffer_object",                         true,  NO,   NO,   NO,   CORE},
    {"1.4",                                  "GL_EXT_framebuffer_object GL_ARB_vertex_buffer_object", true, NO, NO,  NO,   CORE},
};

TEST(gl_capabilities, decided_by_version_and_extensions) {
    for (const capability_case &c : CAPABILITY_CASES) {
        offered = c.extensions;
        std::string what = std::string(c.version ? c.version : "(no version)") + " with \"" + c.extensions +
                           "\"" + (c.forced ? ", forced" : "");
        gl_capabilities_record got = decide_gl_capabilities(c.version, offered_extension, c.forced);
        EXPECT_EQ(got.framebuffers, c.framebuffers) << what;
        EXPECT_EQ(got.framebuffer_blit, c.blit) << what;
        EXPECT_EQ(got.buffers, c.buffers) << what;
        EXPECT_EQ(got.multitexture, c.multitexture) << what;
    }
    offered = "";
}

TEST(gl_capabilities, version_numbers) {
    struct version_case { const char *text; bool ok; int major, minor; };
    const version_case cases[] = {
        {"2.1 Mesa 23.2.1", true, 2, 1},  {"4.6.0 NVIDIA", true, 4, 6}, {"1.10", true, 1, 10},
        {"3", false, 0, 0},               {"3.", false, 0, 0},          {" 3.0", false, 0, 0},
        {"", false, 0, 0},                {nullptr, false, 0, 0},
    };
    for (const version_case &c : cases) {
        int major = -1, minor = -1;
        EXPECT_EQ(parse_gl_version(c.text, &major, &minor), c.ok) << (c.text ? c.text : "null");
        EXPECT_EQ(major, c.major) << (c.text ? c.text : "null");
        EXPECT_EQ(minor, c.minor) << (c.text ? c.text : "null");
    }
}

// The combiner comes with OpenGL 1.3 or its extension, the scaled resolve
// only with its extension; forcing the fall-backs leaves both.
TEST(gl_capabilities, combiner_and_scaled_resolve) {
    struct case_row { const char *version; const char *extensions; bool forced; bool combine, scaled; };
    const case_row cases[] = {
        // version          extensions                                        forced combine scaled
        {"1.1 Microsoft",   "",                                               false, false, false},
        {"1.2.1",           "GL_ARB_texture_env_combine",                     false, true,  false},
        {"1.2.1",           "GL_ARB_texture_env_combine_extra",               false, false, false},
        {"1.3",             "",                                               false, true,  false},
        {"OpenGL ES 3.2",   "",                                               false, false, false},
        {"4.5 (Compatibility Profile) Mesa 22.3.6",
                            "GL_EXT_framebuffer_multisample_blit_scaled",     false, true,  true},
        {"4.5 Mesa",        "GL_EXT_framebuffer_multisample_blit_scaled",     true,  true,  true},
        {"3.1 Mesa",        "GL_EXT_framebuffer_multisample",                 false, true,  false},
    };
    for (const case_row &c : cases) {
        offered = c.extensions;
        gl_capabilities_record got = decide_gl_capabilities(c.version, offered_extension, c.forced);
        EXPECT_EQ(got.texture_combine, c.combine) << c.version << " with " << c.extensions;
        EXPECT_EQ(got.scaled_resolve_blit, c.scaled) << c.version << " with " << c.extensions;
        EXPECT_EQ(got.texture_units, 1) << "units are the lookup's to ask";
    }
    offered = "";
}

// The bloom's taps share a quad only where units can be mixed; the half
// frame is blitted only where the taps can fold it in and a multisampled
// frame can be scaled as it is resolved.
TEST(gl_capabilities, bloom_choices) {
    struct case_row {
        gl_names_kind multitexture; bool combine; int units;
        gl_names_kind blit; bool scaled;
        int tap_units; bool blit_plain, blit_multisampled;
    };
    const case_row cases[] = {
        // multi combine units blit  scaled   taps  blit: plain  multisampled
        {CORE,  true,   8,    CORE, true,      8,    true,        true},
        {CORE,  true,   16,   CORE, false,     9,    true,        false},
        {ARB,   true,   2,    EXT,  false,     2,    true,        false},
        {CORE,  false,  8,    CORE, true,      1,    false,       false},
        {NO,    true,   8,    CORE, true,      1,    false,       false},
        {CORE,  true,   0,    CORE, true,      1,    false,       false},
        {CORE,  true,   4,    NO,   true,      4,    false,       false},
    };
    for (const case_row &c : cases) {
        gl_capabilities_record r = {NO, c.blit, NO, c.multitexture, c.combine, c.scaled, c.units};
        int taps = decide_tap_units(r, 9);
        EXPECT_EQ(taps, c.tap_units) << "units " << c.units;
        EXPECT_EQ(decide_half_frame_blit(r, taps, false), c.blit_plain) << "units " << c.units;
        EXPECT_EQ(decide_half_frame_blit(r, taps, true), c.blit_multisampled) << "units " << c.units;
    }
}

}  // namespace
