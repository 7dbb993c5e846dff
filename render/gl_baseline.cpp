// The frame's fixed GL state and the line-width range.
#include "render/gl_baseline.h"

#include "render/gl_headers.h"

#include "render/look.h"
#include "render/render_state.h"
#include "render/wireframe.h"

void set_gl_baseline() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    // The look's sample count is read afresh at each call, so a changed look takes effect here
    // only at the next call.
    if (look_rows[frame_look].samples > 0) glEnable(GL_MULTISAMPLE);
    else                                   glDisable(GL_MULTISAMPLE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void settle_line_smoothing() {
    // These three groups hold the enables, the blend function and the current colour, which is all
    // that changes below.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
    glBegin(GL_POINTS);
    glVertex3f(0.0f, 0.0f, 1.0f);
    glEnd();
    glPopAttrib();
}

void read_line_width_range() {
    // Preset because a query that GL rejects writes nothing, which leaves the upper end at 10.
    GLfloat range[2] = {1, 10};
    glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
    max_line_width = range[1] > 1 ? range[1] : 10;
}
