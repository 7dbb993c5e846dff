// Colour and vertex maths of wireframe drawing, kept free of GL so that it
// can be checked on its own.
#include "render/wireframe_maths.h"

#include <cmath>

#include "app/app_state.h"

float vertex_scratch[MAX_SHAPE_VERTICES][3];

rgb_colour hsv_to_rgb(float hue, float saturation) {
    float h = std::fmod(hue, 360.0f);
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
static hue_memo_record hue_memo = {false, 0.0f, {0.0f, 0.0f, 0.0f}};

body_look compute_body_look(const body &b, const settings_record &s, float flicker_factor) {
    float d2 = b.pos[0] * b.pos[0] + b.pos[1] * b.pos[1] + b.pos[2] * b.pos[2];
    float t = std::sqrt(d2) / s.render_dist;
    float reach = std::fmin(1.0f, t);
    float near_factor = 1.0f - reach;

    body_look look;
    look.brightness = 0.75f * near_factor + 0.25f;
    if (flicker_factor > 0.001f) look.brightness *= 1.0f - unit_random() * 0.6f * flicker_factor;

    look.alpha = b.fade_in;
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

// Replaces (c[p], c[q]) by their rotation through theta radians.
static void rotate_plane(double c[6], int p, int q, double theta) {
    double cs = std::cos(theta), sn = std::sin(theta);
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

    if (dim <= 3) {
        for (int i = 0; i < n; i++) {
            out[i][0] = shape.vertices[i][0];
            out[i][1] = shape.vertices[i][1];
            out[i][2] = shape.vertices[i][2];
        }
        return;
    }

    double a = angle;
    double phase = hue_offset * 0.01745329;
    double farthest = 0.0;
    for (int i = 0; i < n; i++) {
        double c[6];
        for (int k = 0; k < 6; k++) c[k] = k < dim ? shape.vertices[i][k] : 0.0;

        rotate_plane(c, X, Y, a / 2.0);
        rotate_plane(c, Z, W, 0.9 * a + phase);
        rotate_plane(c, X, W, 0.6 * a);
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
    project_shape_vertices(shape, b.angle, b.hue_offset, vertex_scratch);
}
