// The frame's framebuffer, the frame copied into a power-of-two texture, and
// the textured unit quad.
#include "render/frame_copy.h"

#include "render/gl_headers.h"

#include "render/gl_baseline.h"
#include "render/render_state.h"

frame_copy_record frame_copy = {0, 0, 0};
unsigned          frame_framebuffer = 0;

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
    settle_line_smoothing();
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
