// Placement, fade, sampled radii and colours of the lens bodies, kept free of
// GL so that they can be checked on their own.
#include "render/lens_maths.h"

#include <cmath>

#include "base/angles.h"

// The magnifier's image is one fan, counted as one ring.
const lens_kind_record lens_kinds[3] = {
    //                 radius  largest  image  rim       rim
    //                 factor  radius   rings  segments  width
    /* magnifier   */ {0.82,   1.6,     1,     72,       2.5f},
    /* glass ball  */ {0.90,   1.7,     9,     80,       2.0f},
    /* mirror ball */ {0.90,   1.7,     9,     80,       1.8f},
};

static const double tan_half_fov = 0.5773502692;  // tan 30 degrees
// The eye looks along negative z, so a body must have an eye depth of -0.4 or less to be drawn.
static const double nearest_eye_depth = -0.4;
static const double smallest_radius = 5.0;

// out = m . in for a column-major 4 x 4 matrix.
static void transform_point(const double m[16], const double in[4], double out[4]) {
    // Row i of a column-major matrix lies at i, 4 + i, 8 + i and 12 + i.
    for (int i = 0; i < 4; i++)
        out[i] = m[i] * in[0] + m[4 + i] * in[1] + m[8 + i] * in[2] + m[12 + i] * in[3];
}

bool project_to_window(const lens_view &v, const double p[3], double out[3]) {
    double world[4] = {p[0], p[1], p[2], 1.0};
    double eye[4], clip[4];
    transform_point(v.modelview, world, eye);
    transform_point(v.projection, eye, clip);
    // Leaves out unset, so callers must test the result before reading it.
    if (clip[3] == 0.0) return false;
    double nx = clip[0] / clip[3], ny = clip[1] / clip[3], nz = clip[2] / clip[3];
    // Maps -1..1 to 0..1 and then to the viewport: nx = 0.5 in a viewport 800 wide starting at 0
    // gives 600.
    out[0] = (nx * 0.5 + 0.5) * v.viewport[2] + v.viewport[0];
    out[1] = (ny * 0.5 + 0.5) * v.viewport[3] + v.viewport[1];
    out[2] = nz * 0.5 + 0.5;
    return true;
}

double eye_depth(const lens_view &v, const double p[3]) {
    const double *m = v.modelview;
    // Just the third row of the modelview product, with w taken as 1.
    return m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14];
}

double lens_screen_radius(lens_kind kind, float size, double e, int window_height) {
    // Needs e below zero, which place_lens ensures by testing the depth first. A glass ball of
    // size 1 at e = -10 in a window 1080 high gets 0.9 x 540 / 5.77, about 84 pixels.
    return lens_kinds[kind].radius_factor * size * (window_height / 2.0) / (-e * tan_half_fov);
}

lens_placement place_lens(lens_kind kind, const body &b, const lens_view &v, int window_height) {
    lens_placement place = {false, 0.0, 0.0, 0.0, 0.0};
    // Bodies store z with the opposite sign to the scene's, so it is flipped before any matrix is
    // applied.
    double p[3] = {b.pos[0], b.pos[1], -(double)b.pos[2]};
    double e = eye_depth(v, p);
    if (e > nearest_eye_depth) return place;

    double win[3];
    if (!project_to_window(v, p, win)) return place;
    if (win[2] < 0.0 || win[2] > 1.0) return place;

    double radius = lens_screen_radius(kind, b.size, e, window_height);
    if (radius < smallest_radius) return place;
    // In a window 1080 high a magnifier stops growing at 1728 pixels. The size test above uses the
    // radius before this cap.
    double cap = lens_kinds[kind].largest_radius * window_height;
    if (radius > cap) radius = cap;

    place.drawn = true;
    place.sx = win[0];
    place.sy = win[1];
    place.sz = win[2];
    place.radius = radius;
    return place;
}

lens_fade compute_lens_fade(const body &b, float render_dist) {
    float d2 = b.pos[0] * b.pos[0] + b.pos[1] * b.pos[1] + b.pos[2] * b.pos[2];
    // Capped at 1, so bodies beyond the render distance keep u at 0.25 and get alpha 0.
    float reach = std::fmin(1.0f, std::sqrt(d2) / render_dist);
    lens_fade fade;
    fade.u = 0.75f * (1.0f - reach) + 0.25f;
    fade.alpha = b.fade_in;
    // The factor is 1 at a reach of 0.85, so the fade starts without a jump; at 0.94 it is 0.06 /
    // 0.15 = 0.4.
    if (reach > 0.85f) fade.alpha *= (1.0f - reach) / 0.15f;
    if (fade.alpha < 0.0f) fade.alpha = 0.0f;
    return fade;
}

double lens_sampled_radius(lens_kind kind, double rho, double radius) {
    switch (kind) {
    case LENS_MAGNIFIER:   return rho * radius / 2.3;
    case LENS_GLASS_BALL:  return -1.55 * std::pow(rho, 1.7) * radius;
    case LENS_MIRROR_BALL: return (2.0 * std::pow(rho, 1.6) + 0.25) * radius;
    }
    return 0.0;
}

// k may equal segments: that full turn repeats point 0 and closes strips and fans.
double lens_segment_angle(int k, int segments) { return TWO_PI * k / segments; }

lens_image_point lens_point(const lens_placement &p, double r, double q, double cos_theta,
                            double sin_theta, const lens_copy_area &copy) {
    // The centre of the last copied texel keeps linear filtering off the
    // uncopied texels beyond it.
    double last_x = copy.copied_width - 0.5, last_y = copy.copied_height - 0.5;
    // A negative q lands on the far side of the centre, while the drawn position below keeps its
    // own side.
    double read_x = p.sx + q * cos_theta, read_y = p.sy + q * sin_theta;
    lens_image_point point;
    point.x = p.sx + r * cos_theta;
    point.y = p.sy + r * sin_theta;
    // The divisor is the texture's size, not the copied part's: a window 800 wide in a 1024
    // texture reads at most 799.5 / 1024, about 0.78.
    point.s = (read_x < last_x ? read_x : last_x) / copy.texture_width;
    point.t = (read_y < last_y ? read_y : last_y) / copy.texture_height;
    return point;
}

float lens_hue(const body &b, const settings_record &s) {
    return s.hue + (s.multicolor ? b.hue_offset : 0.0f);
}

rgb_colour magnifier_rim_colour(float hue, float u) {
    rgb_colour c = hsv_to_rgb(hue, 0.9f);
    return {c.r * u, c.g * u, c.b * u};
}

rgb_colour glass_rim_colour(float hue, float u) {
    rgb_colour c = hsv_to_rgb(hue, 0.6f);
    // Mixes in 30 % white, so before dimming a channel of 0 becomes 0.3 and one of 1 stays 1.
    return {(0.7f * c.r + 0.3f) * u, (0.7f * c.g + 0.3f) * u, (0.7f * c.b + 0.3f) * u};
}

rgb_colour mirror_rim_colour(float u) { return {0.42f * u, 0.45f * u, 0.52f * u}; }

float mirror_shade(double rho, double theta) {
    // At the rim this gives 0.95 at the top and 0.15 at the bottom, which the floor lifts to 0.18.
    // At rho = 0 the angle drops out, so all centre points share 0.55.
    double shade = 0.55 + 0.4 * rho * std::sin(theta);
    return (float)(shade > 0.18 ? shade : 0.18);
}

rgb_colour mirror_image_colour(float shade, float u) {
    return {0.95f * shade * u, 0.98f * shade * u, 1.08f * shade * u};
}

rgb_colour mirror_sheen_edge_colour(double theta, float u) {
    // Runs from 0.04 at the bottom of the disc to 0.19 at the top.
    float s = (float)((0.5 * std::sin(theta) + 0.5) * 0.15 + 0.04);
    return {0.85f * s * u, 0.9f * s * u, s * u};
}

rgb_colour mirror_sheen_centre_colour(float u) { return {0.07f * u, 0.08f * u, 0.1f * u}; }
