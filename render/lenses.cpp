// Lens bodies: each listed lens is a disc in window coordinates whose texture
// coordinates map a differently shaped region of the frame copy onto it,
// followed by its rim and, for the balls, sheen and highlights.
#include "render/lenses.h"

#include "render/gl_headers.h"

#include <cmath>

#include "base/settings_table.h"
#include "field/body_field.h"
#include "field/field_state.h"
#include "render/frame_copy.h"
#include "render/gl_baseline.h"
#include "render/lens_maths.h"
#include "render/render_state.h"

// Draws the listed lens bodies in one pass per kind, as flat shapes in window pixels textured with
// the frame copy. A pass records the scene's matrices, switches to a pixel projection, places each
// body and, if it is to be drawn, paints an opaque distorted image with blended rims and
// highlights over it. The scene's matrices must still be in effect when a pass starts, and the
// frame must already have been copied at the same w and h, because the texture coordinates are
// derived from them. The passes share one table of ring angles.
int listed_lens_bodies() { return magnifier_list.count + glass_list.count + mirror_list.count; }

namespace {

constexpr int image_segments = lens_image_segments;

// Cosine and sine of the image ring angles, the first repeated at the end.
struct ring_angles {
    // The extra entry lets a strip or fan end on the direction it started from, so loops over k
    // run from 0 to image_segments inclusive.
    double theta[image_segments + 1];
    double cos_theta[image_segments + 1];
    double sin_theta[image_segments + 1];
};

ring_angles make_ring_angles() {
    ring_angles a;
    for (int k = 0; k <= image_segments; k++) {
        a.theta[k] = lens_segment_angle(k, image_segments);
        a.cos_theta[k] = std::cos(a.theta[k]);
        a.sin_theta[k] = std::sin(a.theta[k]);
    }
    return a;
}

const ring_angles &angles() {
    // Built on the first call and reused, so the sines and cosines are not computed again for
    // every lens.
    static const ring_angles table = make_ring_angles();
    return table;
}

// Pass frame: snapshot of the scene's view, the copy bound, one unit a pixel.
void begin_lens_pass(int w, int h, lens_view *view) {
    // Must be read before the matrices are replaced below: place_lens projects the bodies with
    // this snapshot.
    glGetDoublev(GL_MODELVIEW_MATRIX, view->modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, view->projection);
    glGetIntegerv(GL_VIEWPORT, view->viewport);
    glBindTexture(GL_TEXTURE_2D, frame_copy.texture);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Window pixel (x, y) becomes vertex (x, y), with y upward; vertices at z = 0 lie midway
    // between the -1 and 1 planes.
    glOrtho(0.0, w, 0.0, h, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void end_lens_pass() {
    // Each stack is popped under its own matrix mode, and the modelview mode is left current, as
    // begin_lens_pass leaves it.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// The image replaces what is on screen: no blending, texturing on, after the
// rim of the lens before (smooth lines) has let go of the texture unit.
void begin_image() {
    settle_line_smoothing();
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1.0f, 1.0f, 1.0f);
}

void end_image() { set_gl_baseline(); }

// Image point k of the ring at disc radius r that samples the copy at radius q.
void image_vertex(const lens_placement &p, const lens_copy_area &copy, double r, double q,
                  int k) {
    const ring_angles &a = angles();
    lens_image_point point = lens_point(p, r, q, a.cos_theta[k], a.sin_theta[k], copy);
    glTexCoord2d(point.s, point.t);
    glVertex2d(point.x, point.y);
}

// Nine rings, each a strip from its inner to its outer edge; the mirror ball
// shades every point before it is sent.
void draw_ball_image(lens_kind kind, const lens_placement &p, const lens_copy_area &copy,
                     float u) {
    const int rings = lens_kinds[kind].image_rings;
    const ring_angles &a = angles();
    for (int i = 0; i < rings; i++) {
        // The outer edge of one ring uses the same fraction as the inner edge of the next, for
        // example 1/9 for rings 0 and 1, so the strips meet without gaps.
        double rho0 = (double)i / rings, rho1 = (double)(i + 1) / rings;
        double r0 = rho0 * p.radius, r1 = rho1 * p.radius;
        // The image is split into rings because the sampled radius is not linear in rho, while GL
        // interpolates texture coordinates linearly between the two edges.
        double q0 = lens_sampled_radius(kind, rho0, p.radius);
        double q1 = lens_sampled_radius(kind, rho1, p.radius);
        glBegin(GL_TRIANGLE_STRIP);
        for (int k = 0; k <= image_segments; k++) {
            if (kind == LENS_MIRROR_BALL) {
                // The colour has to be set before its vertex, since glVertex takes the colour
                // current at that moment; hence one call for each edge of the strip.
                rgb_colour c = mirror_image_colour(mirror_shade(rho0, a.theta[k]), u);
                glColor3f(c.r, c.g, c.b);
            }
            image_vertex(p, copy, r0, q0, k);
            if (kind == LENS_MIRROR_BALL) {
                rgb_colour c = mirror_image_colour(mirror_shade(rho1, a.theta[k]), u);
                glColor3f(c.r, c.g, c.b);
            }
            image_vertex(p, copy, r1, q1, k);
        }
        glEnd();
    }
}

void draw_circle_loop(double cx, double cy, double radius, int points) {
    glBegin(GL_LINE_LOOP);
    // Stops one short of the full turn because a line loop closes itself; the fan in draw_disc has
    // to repeat its first point.
    for (int k = 0; k < points; k++) {
        double theta = lens_segment_angle(k, points);
        glVertex2d(cx + radius * std::cos(theta), cy + radius * std::sin(theta));
    }
    glEnd();
}

// A filled disc in the current colour: its centre, then the circle closed.
void draw_disc(double cx, double cy, double radius, int segments) {
    glBegin(GL_TRIANGLE_FAN);
    glVertex2d(cx, cy);
    for (int k = 0; k <= segments; k++) {
        double theta = lens_segment_angle(k, segments);
        glVertex2d(cx + radius * std::cos(theta), cy + radius * std::sin(theta));
    }
    glEnd();
}

void draw_rim(lens_kind kind, const lens_placement &p, rgb_colour c, float alpha) {
    glColor4f(c.r, c.g, c.b, alpha);
    glLineWidth(lens_kinds[kind].rim_width);
    draw_circle_loop(p.sx, p.sy, p.radius, lens_kinds[kind].rim_segments);
}

void draw_magnifier(const body &b, const lens_placement &p, const lens_copy_area &copy,
                     const settings_record &s) {
    lens_fade fade = compute_lens_fade(b, s.render_dist);
    // One fan is enough for the magnifier: its sampled radius is proportional to rho, so
    // interpolating from centre to rim gives the exact mapping.
    double q = lens_sampled_radius(LENS_MAGNIFIER, 1.0, p.radius);

    begin_image();
    glBegin(GL_TRIANGLE_FAN);
    // With both radii 0 the angle has no effect, so index 0 serves for the centre.
    image_vertex(p, copy, 0.0, 0.0, 0);
    for (int k = 0; k <= image_segments; k++) image_vertex(p, copy, p.radius, q, k);
    glEnd();
    end_image();

    // Drawn after the image, which is opaque and would cover the inner half of the line.
    draw_rim(LENS_MAGNIFIER, p, magnifier_rim_colour(lens_hue(b, s), fade.u), fade.alpha);
}

void draw_glass_ball(const body &b, const lens_placement &p, const lens_copy_area &copy,
                      const settings_record &s) {
    lens_fade fade = compute_lens_fade(b, s.render_dist);
    float u = fade.u;

    begin_image();
    // The glass image is not shaded, so u has no effect in this call; it dims only the rim and the
    // highlight.
    draw_ball_image(LENS_GLASS_BALL, p, copy, u);
    end_image();

    draw_rim(LENS_GLASS_BALL, p, glass_rim_colour(lens_hue(b, s), u), fade.alpha);
    glColor4f(u, u, u, 0.9f * fade.alpha);
    // A highlight up and to the left of the centre: for a radius of 100 it lies 42 pixels out each
    // way and is 14 in radius, well inside the disc.
    draw_disc(p.sx - 0.42 * p.radius, p.sy + 0.42 * p.radius, 0.14 * p.radius, 12);
}

void draw_mirror_ball(const body &b, const lens_placement &p, const lens_copy_area &copy,
                       const settings_record &s) {
    lens_fade fade = compute_lens_fade(b, s.render_dist);
    float u = fade.u, alpha = fade.alpha;

    begin_image();
    draw_ball_image(LENS_MIRROR_BALL, p, copy, u);
    end_image();

    // Sheen: a faint cool glow over the disc, growing toward the top edge.
    rgb_colour centre = mirror_sheen_centre_colour(u);
    const ring_angles &a = angles();
    // GL blends the centre colour into the edge colours across the fan. The edge uses the same
    // angles and radius as the image's last ring, so the two outlines coincide.
    glBegin(GL_TRIANGLE_FAN);
    glColor4f(centre.r, centre.g, centre.b, alpha);
    glVertex2d(p.sx, p.sy);
    for (int k = 0; k <= image_segments; k++) {
        rgb_colour edge = mirror_sheen_edge_colour(a.theta[k], u);
        glColor4f(edge.r, edge.g, edge.b, alpha);
        glVertex2d(p.sx + p.radius * a.cos_theta[k], p.sy + p.radius * a.sin_theta[k]);
    }
    glEnd();

    glColor4f(u, u, u, alpha);
    draw_disc(p.sx - 0.4 * p.radius, p.sy + 0.42 * p.radius, 0.13 * p.radius, 16);
    // The rim comes last so that the sheen does not tint it.
    draw_rim(LENS_MIRROR_BALL, p, mirror_rim_colour(u), alpha);
}

using lens_drawer = void (*)(const body &b, const lens_placement &p, const lens_copy_area &copy,
                             const settings_record &s);

void draw_lens_pass(lens_kind kind, const lens_list &list, const settings_record &s, int count,
                    int w, int h, lens_drawer draw) {
    // Without a copy there is nothing to show, and lens_point would divide by a zero size. Leaving
    // before begin_lens_pass keeps the matrix stacks balanced.
    if (frame_copy.texture == 0 || frame_copy.width <= 0 || frame_copy.height <= 0) return;
    // A larger count would read past the listed slots; a count of zero or less draws nothing.
    if (count > list.count) count = list.count;
    lens_copy_area copy = {frame_copy.width, frame_copy.height, w, h};
    lens_view view;
    begin_lens_pass(w, h, &view);
    for (int i = 0; i < count; i++) {
        // The list holds slot numbers into body_field, so they must still refer to the intended
        // bodies when the pass runs.
        const body &b = body_field.bodies[list.slots[i]];
        lens_placement p = place_lens(kind, b, view, h);
        if (p.drawn) draw(b, p, copy, s);
    }
    end_lens_pass();
}

}  // namespace

void draw_magnifiers(const settings_record &s, int count, int w, int h) {
    // The kind, the list and the drawing function must belong together: the kind decides placement
    // here, while the drawing function uses its own fixed kind for the image and rim.
    draw_lens_pass(LENS_MAGNIFIER, magnifier_list, s, count, w, h, draw_magnifier);
}

void draw_glass_balls(const settings_record &s, int count, int w, int h) {
    draw_lens_pass(LENS_GLASS_BALL, glass_list, s, count, w, h, draw_glass_ball);
}

void draw_mirror_balls(const settings_record &s, int count, int w, int h) {
    draw_lens_pass(LENS_MIRROR_BALL, mirror_list, s, count, w, h, draw_mirror_ball);
}
