// Start-up set-up of the GL entry points, the legacy glow passes, the copy
// of the frame into a texture and the textured unit quad.
#include "render/glow.h"

#include "render/gl_headers.h"

#include "app/app_state.h"
#include "render/gl_entry_points.h"
#include "render/wireframe.h"

bool              bloom_available = false;
frame_copy_record frame_copy = {0, 0, 0};
unsigned          frame_framebuffer = 0;

void init_gl_extensions() {
    lookup_gl_entry_points();
    vbo_available = false;
    bloom_available = framebuffer_entry_points_found();
    if (buffer_entry_points_found()) prepare_shape_buffers();
}

float legacy_glow_max_width(float implementation_max) {
    return implementation_max < legacy_glow_width_limit ? implementation_max
                                                        : legacy_glow_width_limit;
}

void legacy_glow(const shape_record *shape, float r, float g, float b, float alpha, float w0) {
    float glow = frame_params.glow_factor;
    float wmax = legacy_glow_max_width(max_line_width);

    // Five passes widening from the body's own width to the widest line,
    // fading quadratically; the last one is fully transparent.
    for (int m = 1; m <= 5; m++) {
        float f = m / 5.0f;
        float fade = 1.0f - f;
        float width = w0 + f * (wmax - w0);
        set_line_colour(r, g, b, fade * fade * 0.16f * glow * alpha);
        set_line_width(width > 1.0f ? width : 1.0f);
        draw_edges(shape);
    }

    // Three faint, enlarged copies at the widest line.
    set_line_width(wmax);
    for (int m = 1; m <= 3; m++) {
        float f = m / 3.0f;
        float scale = 1.0f + glow * (0.22f + 0.55f * f);
        set_line_colour(r, g, b, 0.035f * glow * alpha * (1.0f - 0.6f * f));
        glPushMatrix();
        glScalef(scale, scale, scale);
        draw_edges(shape);
        glPopMatrix();
    }
}

// Stops at 2^30, so a nonsense size can neither overflow nor loop forever
// (the texture it asks for then simply fails to be made).
static int power_of_two_at_least(int n) {
    int p = 1;
    while (p < n && p < (1 << 30)) p <<= 1;
    return p;
}

void copy_frame_to_texture(int w, int h) {
    int pw = power_of_two_at_least(w);
    int ph = power_of_two_at_least(h);
    if (frame_copy.texture == 0) glGenTextures(1, &frame_copy.texture);
    glBindTexture(GL_TEXTURE_2D, frame_copy.texture);
    if (pw != frame_copy.width || ph != frame_copy.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, pw, ph, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        frame_copy.width = pw;
        frame_copy.height = ph;
    }
    glReadBuffer(frame_read_buffer());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, w, h);
}

unsigned frame_read_buffer() { return frame_framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK; }

void draw_textured_quad(float s0, float t0, float s1, float t1) {
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0); glVertex2f(0.0f, 0.0f);
    glTexCoord2f(s1, t0); glVertex2f(1.0f, 0.0f);
    glTexCoord2f(s1, t1); glVertex2f(1.0f, 1.0f);
    glTexCoord2f(s0, t1); glVertex2f(0.0f, 1.0f);
    glEnd();
}
