// Colour and vertex maths of wireframe drawing, kept free of GL so that it
// can be checked on its own.
#include "render/wireframe_maths.h"

#include <cmath>

#include "base/random.h"
#include "render/render_state.h"

// Works out how a body looks and where its vertices lie, and leaves the sending to the draw code.
// compute_body_look turns distance, flicker and hue into one look, from which body_line_passes
// builds the batches and prism_ray_colour tints the overlay. Separately, fill_vertex_scratch
// projects the shape's vertices into vertex_scratch. That array holds one body at a time, so a
// body must be drawn or uploaded before the next fill.
float vertex_scratch[MAX_SHAPE_VERTICES][3];

// Full-value colour for a hue in degrees: the strongest channel is always 1 and the weakest 1 -
// saturation. Hue 90 at saturation 0.9 gives x = 0.45 and m = 0.1, so (0.55, 1.0, 0.1).
rgb_colour hsv_to_rgb(float hue, float saturation) {
    float h = std::fmod(hue, 360.0f);
    // fmod keeps the sign of the hue, so -30 must become 330; left negative it would take the
    // first branch.
    if (h < 0.0f) h += 360.0f;
    float k = saturation;
    float x = k * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f));
    float m = 1.0f - saturation;
    rgb_colour c;
    if (h < 60.0f)       c = {k, x, 0.0f};
    else if (h < 120.0f) c = {x, k, 0.0f};
    else if (h < 180.0f) c = {0.0f, k, x};
    else if (h < 240.0f) c = {0.0f, x, k};
    else if (h < 300.0f) c = {x, 0.0f, k};
    else                 c = {k, 0.0f, x};
    c.r += m;
    c.g += m;
    c.b += m;
    return c;
}

// Without multicolour every body of a frame has the same hue: its colour is
// worked out once and reused while the hue stays the same.
struct hue_memo_record {
    bool       valid;
    float      hue;
    rgb_colour colour;
};
// Keyed by hue alone, which holds only while compute_body_look passes the same saturation every
// time.
static hue_memo_record hue_memo = {false, 0.0f, {0.0f, 0.0f, 0.0f}};

body_look compute_body_look(const body &b, const settings_record &s, float flicker_factor) {
    float d2 = b.pos[0] * b.pos[0] + b.pos[1] * b.pos[1] + b.pos[2] * b.pos[2];
    float t = std::sqrt(d2) / s.render_dist;
    float reach = std::fmin(1.0f, t);
    // 1 at the origin, falling to 0 at render_dist and staying there beyond it. Halfway out,
    // brightness is 0.625 and width 2.
    float near_factor = 1.0f - reach;

    body_look look;
    look.brightness = 0.75f * near_factor + 0.25f;
    // Each call draws its own random number while flicker is on, and none otherwise. This must
    // precede the colour, which is multiplied by the brightness.
    if (flicker_factor > 0.001f) look.brightness *= 1.0f - unit_random() * 0.6f * flicker_factor;

    look.alpha = b.fade_in;
    // Fades over the last 15% of the range without a step: the factor is 1 at reach 0.85, 0.5 at
    // 0.925 and 0 at 1.
    if (reach > 0.85f) look.alpha *= near_factor / 0.15f;
    if (look.alpha < 0.0f) look.alpha = 0.0f;

    float hue = s.hue + (s.multicolor ? b.hue_offset : 0.0f);
    if (!hue_memo.valid || hue != hue_memo.hue) hue_memo = {true, hue, hsv_to_rgb(hue, 0.9f)};
    rgb_colour c = hue_memo.colour;
    look.r = c.r * look.brightness;
    look.g = c.g * look.brightness;
    look.b = c.b * look.brightness;
    look.width = 2.0f * near_factor + 1.0f;
    return look;
}

int legacy_glow_body_passes(float r, float g, float b, float alpha, float w0, float glow,
                            float max_width, body_pass out[legacy_glow_pass_count]) {
    legacy_glow_pass glow_passes[legacy_glow_pass_count];
    legacy_glow_passes(glow, glow_passes);
    float wmax = legacy_glow_max_width(max_width);
    for (int i = 0; i < legacy_glow_pass_count; i++) {
        const legacy_glow_pass &g_pass = glow_passes[i];
        body_pass &pass = out[i];
        pass.colour[0] = r;
        pass.colour[1] = g;
        pass.colour[2] = b;
        pass.colour[3] = g_pass.first_alpha * alpha * g_pass.then_alpha;
        if (g_pass.widen > 0.0f) {
            // Goes from the body's own width towards wmax: w0 = 2, wmax = 10 and widen = 0.25 give
            // 4.
            float width = w0 + g_pass.widen * (wmax - w0);
            pass.width = width > 1.0f ? width : 1.0f;
        } else {
            pass.width = wmax;
        }
        pass.scale = g_pass.scale;
    }
    return legacy_glow_pass_count;
}

int body_line_passes(const body_look &look, const frame_params_record &p, float max_width,
                     body_pass out[MAX_BODY_PASSES]) {
    int n = 0;
    if (!p.bloom_now && p.glow_factor > 0.001f)
        n = legacy_glow_body_passes(look.r, look.g, look.b, look.alpha, look.width,
                                    p.glow_factor, max_width, out);
    // The main pass goes last, so it is drawn after any glow. Its scale of 0 makes draw_passes
    // skip the extra matrix.
    out[n] = {{look.r, look.g, look.b, look.alpha}, look.width, 0.0f};
    return n + 1;
}

const float PRISM_RAY_COLOURS[7][3] = {
    {1.00f, 0.15f, 0.15f},
    {1.00f, 0.50f, 0.10f},
    {1.00f, 0.95f, 0.20f},
    {0.30f, 0.95f, 0.35f},
    {0.20f, 0.70f, 1.00f},
    {0.35f, 0.35f, 1.00f},
    {0.75f, 0.25f, 1.00f},
};

// Rays of one colour stay adjacent because draw_prism_overlay sets the colour only when the index
// changes. The seven coloured rays leave the point where the white one ends, and their far ends
// step down by 0.22, from y = 0.13 to -1.19.
const prism_ray PRISM_RAYS[PRISM_RAY_COUNT] = {
    // from                   to                          colour
    {{-2.4f,  0.5f,   0.0f}, {-0.3f,  0.135f,        0.0f}, -1},
    {{-0.3f,  0.135f, 0.0f}, { 0.3f, -0.05f,         0.0f}, -1},
    {{ 0.3f, -0.05f,  0.0f}, { 2.5f,  0.13f - 0.22f * 0, 0.0f},  0},
    {{ 0.3f, -0.05f,  0.0f}, { 2.5f,  0.13f - 0.22f * 1, 0.0f},  1},
    {{ 0.3f, -0.05f,  0.0f}, { 2.5f,  0.13f - 0.22f * 2, 0.0f},  2},
    {{ 0.3f, -0.05f,  0.0f}, { 2.5f,  0.13f - 0.22f * 3, 0.0f},  3},
    {{ 0.3f, -0.05f,  0.0f}, { 2.5f,  0.13f - 0.22f * 4, 0.0f},  4},
    {{ 0.3f, -0.05f,  0.0f}, { 2.5f,  0.13f - 0.22f * 5, 0.0f},  5},
    {{ 0.3f, -0.05f,  0.0f}, { 2.5f,  0.13f - 0.22f * 6, 0.0f},  6},
};

void prism_ray_colour(const prism_ray &ray, const body_look &look, float out[4]) {
    if (ray.colour < 0) {
        float white = 0.95f * look.brightness;
        out[0] = out[1] = out[2] = white;
    } else {
        // The index is not checked here, so a ray's colour must be negative or 0 to 6.
        const float *c = PRISM_RAY_COLOURS[ray.colour];
        out[0] = c[0] * look.brightness;
        out[1] = c[1] * look.brightness;
        out[2] = c[2] * look.brightness;
    }
    out[3] = look.alpha;
}

// Replaces (c[p], c[q]) by their rotation through theta radians.
static void rotate_plane(double c[6], int p, int q, double theta) {
    double cs = std::cos(theta), sn = std::sin(theta);
    // Both old values are saved first, since the second assignment still needs the original c[p].
    double cp = c[p], cq = c[q];
    c[p] = cp * cs - cq * sn;
    c[q] = cp * sn + cq * cs;
}

enum { X, Y, Z, W, V, U };

void project_shape_vertices(const shape_record &shape, float angle, float hue_offset,
                            float out[][3]) {
    int n = shape.vertex_count;
    if (n > MAX_SHAPE_VERTICES) n = MAX_SHAPE_VERTICES;
    int dim = shape.dim > MAX_SHAPE_DIM ? MAX_SHAPE_DIM : shape.dim;

    // Copied without turning or rescaling; the body's rotation comes from apply_body_transform
    // alone.
    if (dim <= 3) {
        for (int i = 0; i < n; i++) {
            out[i][0] = shape.vertices[i][0];
            out[i][1] = shape.vertices[i][1];
            out[i][2] = shape.vertices[i][2];
        }
        return;
    }

    double a = angle;
    // Degrees to radians. Bodies with the same shape and angle but different hue offsets thus show
    // different projections.
    double phase = hue_offset * 0.01745329;
    double farthest = 0.0;
    for (int i = 0; i < n; i++) {
        double c[6];
        for (int k = 0; k < 6; k++) c[k] = k < dim ? shape.vertices[i][k] : 0.0;

        rotate_plane(c, X, Y, a / 2.0);
        rotate_plane(c, Z, W, 0.9 * a + phase);
        rotate_plane(c, X, W, 0.6 * a);
        // Turning into V for a 4D shape would move part of Y into a coordinate that the projection
        // never reads. Rotations do not commute, so their order shapes the result.
        if (dim >= 5) {
            rotate_plane(c, Y, V, 0.7 * a + 0.5 * phase);
            rotate_plane(c, W, V, 0.45 * a);
        }
        if (dim == 6) {
            rotate_plane(c, Z, U, 0.8 * a);
            rotate_plane(c, V, U, 0.4 * a + 0.3 * phase);
        }

        // Perspective from the top dimension down to w.
        for (int k = dim - 1; k >= 3; k--) {
            // The viewpoint sits at 4 on axis k: c[k] = 2 doubles the lower coordinates, 0 leaves
            // them alone. The floor of 0.5 caps the factor at 8 and avoids dividing by zero. Each
            // step also scales the coordinate that the next one divides by, hence the descending
            // order.
            double f = 4.0 / std::fmax(0.5, 4.0 - c[k]);
            for (int j = 0; j < k; j++) c[j] *= f;
        }

        out[i][0] = (float)c[0];
        out[i][1] = (float)c[1];
        out[i][2] = (float)c[2];
        double r2 = (double)out[i][0] * out[i][0] + (double)out[i][1] * out[i][1] +
                    (double)out[i][2] * out[i][2];
        if (r2 > farthest) farthest = r2;
    }

    // Brings the farthest vertex to distance 1, so that the body's size alone sets its extent; a
    // farthest r2 of 4 gives scale 0.5. The test avoids dividing by zero when there are no
    // vertices or all sit at the origin.
    if (farthest > 1e-9) {
        float scale = (float)(1.0 / std::sqrt(farthest));
        for (int i = 0; i < n; i++) {
            out[i][0] *= scale;
            out[i][1] *= scale;
            out[i][2] *= scale;
        }
    }
}

void fill_vertex_scratch(const body &b, const shape_record &shape) {
    // For shapes above three dimensions b.angle acts twice: here inside the shape's own space, and
    // again in apply_body_transform.
    project_shape_vertices(shape, b.angle, b.hue_offset, vertex_scratch);
}
