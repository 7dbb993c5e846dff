// Which of the GL features beyond OpenGL 1.1 a context offers, and by which
// entry-point names, decided from its version string and its extensions
// alone (no GL call): framebuffer objects and their blit, buffer objects,
// multitexture, the texture combiner and the scaled resolve; and the bloom's
// choices that follow from them. A non-null pointer from the entry-point
// lookup says nothing (GLX hands out one for any name at all), so the lookup
// asks this first.
#pragma once

// The names a group of entry points goes by: none (the feature is not
// there), the core names ("glGenBuffers"), or those of the ARB or EXT
// extension ("glGenBuffersARB", "glGenFramebuffersEXT").
enum gl_names_kind { GL_NAMES_ABSENT, GL_NAMES_CORE, GL_NAMES_ARB, GL_NAMES_EXT };

struct gl_capabilities_record {
    gl_names_kind framebuffers;      // OpenGL 3.0, ARB_framebuffer_object; EXT_framebuffer_object
    gl_names_kind framebuffer_blit;  // OpenGL 3.0, ARB_framebuffer_object; EXT_framebuffer_blit
    gl_names_kind buffers;           // OpenGL 1.5; ARB_vertex_buffer_object
    gl_names_kind multitexture;      // OpenGL 1.3; ARB_multitexture
    bool texture_combine;            // OpenGL 1.3; ARB_texture_env_combine
    bool scaled_resolve_blit;        // EXT_framebuffer_multisample_blit_scaled
    int  texture_units;              // GL_MAX_TEXTURE_UNITS; 1 until the lookup asks
};

// The "major.minor" at the start of a GL_VERSION string ("2.1 Mesa 23.2",
// "4.6 (Compatibility Profile) Mesa"); false, with 0.0, when it does not
// start that way.
bool parse_gl_version(const char *version, int *major, int *minor);

// The features of a context with the given GL_VERSION string (nullptr when
// unknown) whose extensions `has_extension` answers for, by full name
// ("GL_ARB_framebuffer_object"). With `fallbacks_forced`, framebuffer and
// buffer objects count as absent, so that the program draws by its
// fall-back paths (immediate mode, the legacy glow) as on a driver without
// them.
gl_capabilities_record decide_gl_capabilities(const char *version,
                                              bool (*has_extension)(const char *name),
                                              bool fallbacks_forced);

// The suffix the entry-point names of that kind carry: "", "ARB" or "EXT".
const char *gl_names_suffix(gl_names_kind kind);

// Texture units that one quad of the bloom sums taps over, at most `most`:
// all the context has, where multitexture and the combiner are both there
// to mix them; else 1 (one quad a tap).
int decide_tap_units(const gl_capabilities_record &c, int most);

// True when the frame can be resolved and halved into a texture by one
// blit: the blit is there, the taps can fold the half frame into the
// pyramid (two units or more), and a multisampled frame may be scaled while
// it is resolved.
bool decide_half_frame_blit(const gl_capabilities_record &c, int tap_units, bool multisampled);
