// Start-up lookup of the framebuffer-, buffer-object and multitexture entry
// points, for the features the context offers.
#include "render/gl_entry_points.h"

#include "render/glfw_headers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render/gl_capabilities.h"
#include "render/render_state.h"

// Finds the GL entry points beyond 1.1 once per context and leaves two globals for the renderer:
// the pointers in gl_ext and the features in gl_context_capabilities. The version and extension
// strings decide the names first, and only names they vouch for are asked of GLFW. A trial
// generation then weeds out stubs, and the feature record is lowered to match the pointers that
// survived. The three group tests at the end read gl_ext, so they answer false until the lookup
// has run.
gl_entry_points_record gl_ext = {};
gl_capabilities_record gl_context_capabilities = {};
bool gl_fallbacks_forced = false;

// Looks up `name` with the suffix of `kind`; null for an absent feature.
template <typename T>
static void lookup(T *slot, const char *name, gl_names_kind kind) {
    *slot = nullptr;
    if (kind == GL_NAMES_ABSENT) return;
    // The longest name, glCheckFramebufferStatus with a three-letter suffix, takes 27 characters;
    // snprintf would cut a longer one short instead of overrunning.
    char full[64];
    std::snprintf(full, sizeof full, "%s%s", name, gl_names_suffix(kind));
    *slot = reinterpret_cast<T>(glfwGetProcAddress(full));
}

// Gives GLFW's int answer the bool signature that decide_gl_capabilities takes as a callback.
static bool extension_offered(const char *name) { return glfwExtensionSupported(name) == GLFW_TRUE; }

static bool fallbacks_forced_by_environment() {
    const char *value = std::getenv("TESSAVIRON_GL_FALLBACKS");
    // Unset, empty and exactly "0" leave the fall-backs off; any other text, even "no" or "00",
    // forces them.
    return value && *value && std::strcmp(value, "0") != 0;
}

// Clears the framebuffer or buffer entry points when generating one object
// name gives none back; a name it does give is deleted again.
static void check_framebuffer_names() {
    if (!framebuffer_entry_points_found()) return;
    // GL never generates the name 0, so a 0 still here after the call means nothing was handed
    // out.
    GLuint name = 0;
    gl_ext.gen_framebuffers(1, &name);
    if (name != 0) {
        gl_ext.delete_framebuffers(1, &name);
        return;
    }
    // The blit goes with the rest, as it has nothing to work on without framebuffer objects.
    gl_ext.gen_framebuffers = nullptr;
    gl_ext.bind_framebuffer = nullptr;
    gl_ext.framebuffer_texture_2d = nullptr;
    gl_ext.delete_framebuffers = nullptr;
    gl_ext.check_framebuffer_status = nullptr;
    gl_ext.blit_framebuffer = nullptr;
}

static void check_buffer_names() {
    if (!buffer_entry_points_found()) return;
    GLuint name = 0;
    gl_ext.gen_buffers(1, &name);
    // The group test does not ask for delete_buffers, so this does: once the check has passed, a
    // found buffer group can also delete.
    if (name != 0 && gl_ext.delete_buffers) {
        gl_ext.delete_buffers(1, &name);
        return;
    }
    gl_ext.gen_buffers = nullptr;
    gl_ext.bind_buffer = nullptr;
    gl_ext.buffer_data = nullptr;
    gl_ext.delete_buffers = nullptr;
}

void lookup_gl_entry_points() {
    gl_capabilities_record c =
        decide_gl_capabilities((const char *)glGetString(GL_VERSION), extension_offered,
                               gl_fallbacks_forced || fallbacks_forced_by_environment());
    lookup(&gl_ext.gen_framebuffers, "glGenFramebuffers", c.framebuffers);
    lookup(&gl_ext.bind_framebuffer, "glBindFramebuffer", c.framebuffers);
    lookup(&gl_ext.framebuffer_texture_2d, "glFramebufferTexture2D", c.framebuffers);
    lookup(&gl_ext.delete_framebuffers, "glDeleteFramebuffers", c.framebuffers);
    lookup(&gl_ext.check_framebuffer_status, "glCheckFramebufferStatus", c.framebuffers);
    lookup(&gl_ext.gen_buffers, "glGenBuffers", c.buffers);
    lookup(&gl_ext.bind_buffer, "glBindBuffer", c.buffers);
    lookup(&gl_ext.buffer_data, "glBufferData", c.buffers);
    lookup(&gl_ext.delete_buffers, "glDeleteBuffers", c.buffers);
    lookup(&gl_ext.blit_framebuffer, "glBlitFramebuffer", c.framebuffer_blit);
    lookup(&gl_ext.active_texture, "glActiveTexture", c.multitexture);
    lookup(&gl_ext.multi_tex_coord_2f, "glMultiTexCoord2f", c.multitexture);
    // Runs after every lookup, since it may clear the blit pointer, and before the record is
    // corrected from the pointers.
    check_framebuffer_names();
    check_buffer_names();

    // What the lookup found is what the context offers from here on.
    if (!framebuffer_entry_points_found()) c.framebuffers = GL_NAMES_ABSENT;
    if (!gl_ext.blit_framebuffer) c.framebuffer_blit = GL_NAMES_ABSENT;
    if (!buffer_entry_points_found()) c.buffers = GL_NAMES_ABSENT;
    if (!multitexture_entry_points_found()) c.multitexture = GL_NAMES_ABSENT;
    GLint units = 1;
    // GL_MAX_TEXTURE_UNITS is an invalid enum without multitexture; the count then stays 1.
    if (c.multitexture != GL_NAMES_ABSENT) glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    c.texture_units = units;
    gl_context_capabilities = c;
}

// The status check and the blit are optional: a missing one does not make the group absent.
bool framebuffer_entry_points_found() {
    return gl_ext.gen_framebuffers && gl_ext.bind_framebuffer &&
           gl_ext.framebuffer_texture_2d && gl_ext.delete_framebuffers;
}

bool buffer_entry_points_found() {
    return gl_ext.gen_buffers && gl_ext.bind_buffer && gl_ext.buffer_data;
}

bool multitexture_entry_points_found() {
    return gl_ext.active_texture && gl_ext.multi_tex_coord_2f;
}
