// The GL-free part of the lens bodies: where a lens lands in the window and
// how large, whether it is drawn at all, its distance fade, the radius of the
// frame copy each ring of its image samples, the texture coordinates of the
// image points, and the colours of its rims, sheen and shading.
#pragma once

#include "base/settings_table.h"
#include "field/body_field.h"
#include "render/wireframe_maths.h"

enum lens_kind {
    LENS_MAGNIFIER   = 0,
    LENS_GLASS_BALL  = 1,
    LENS_MIRROR_BALL = 2,
};

// Fixed figures of one lens kind.
struct lens_kind_record {
    double radius_factor;   // disc radius as a share of the body's size
    double largest_radius;  // cap on the disc radius, times the window height
    int    image_rings;     // rings of the image (the magnifier's one fan counts as one)
    int    rim_segments;    // points of the rim's line loop
    float  rim_width;       // line width of the rim, pixels
};

extern const lens_kind_record lens_kinds[3];

// Segments around every image ring of every kind.
constexpr int lens_image_segments = 40;

// The scene's matrices (column-major, as GL returns them) and viewport, read
// back at the start of a lens pass.
struct lens_view {
    double modelview[16];
    double projection[16];
    int    viewport[4];
};

// Where a lens is drawn this frame.
struct lens_placement {
    bool   drawn;   // false: behind or too near the eye, outside the depth range, or too small
    double sx, sy;  // disc centre, window pixels
    double sz;      // window depth, 0..1
    double radius;  // disc radius, pixels, after the cap
};

// Dimming and opacity of a lens from its distance and fade-in.
struct lens_fade {
    float u;      // 0.25 at the render distance .. 1 at the origin
    float alpha;  // fade-in, faded out over the last 15 % of the distance
};

// One point of a lens image: window position and where it reads the copy.
struct lens_image_point {
    double x, y;  // window pixels
    double s, t;  // texture coordinates into the frame copy
};

// Window position of a world point under the view, as the standard GLU
// projection gives it; false when the point projects to infinity.
bool project_to_window(const lens_view &v, const double p[3], double out[3]);
// Depth of a world point along the eye's viewing axis (negative in front).
double eye_depth(const lens_view &v, const double p[3]);

// Disc radius before the cap: the body's apparent size at eye depth e in a
// window h pixels high with the 60-degree field of view.
double lens_screen_radius(lens_kind kind, float size, double e, int window_height);
// Placement of a lens body; a lens less than 0.4 in front of the eye or
// behind it, outside the depth range, or under 5 pixels is not drawn.
lens_placement place_lens(lens_kind kind, const body &b, const lens_view &v, int window_height);

lens_fade compute_lens_fade(const body &b, float render_dist);

// Radius, in pixels from the lens centre, at which the image ring at disc
// radius rho * radius reads the copy (0 <= rho <= 1). Negative values read
// through the centre, turning the image over.
double lens_sampled_radius(lens_kind kind, double rho, double radius);

// Angle of point k of a circle of `segments` segments, radians.
double lens_segment_angle(int k, int segments);

// The frame copy as the image points see it: the texture's size and the
// lower-left part of it that holds the frame.
struct lens_copy_area {
    int texture_width, texture_height;  // power-of-two texture size
    int copied_width, copied_height;    // window size copied into it
};

// The image point at disc radius r that samples the copy at radius q, at the
// angle around the lens centre whose cosine and sine are given. A point that
// would read beyond the right or top edge of the copied part reads that edge
// instead: the texture beyond it holds no picture.
lens_image_point lens_point(const lens_placement &p, double r, double q, double cos_theta,
                            double sin_theta, const lens_copy_area &copy);

// Hue of a magnifier's or glass ball's rim: the hue setting, plus the body's
// own offset when multicolour is on.
float lens_hue(const body &b, const settings_record &s);
// Rim colours before fading (the mirror ball's is a fixed grey-blue).
rgb_colour magnifier_rim_colour(float hue, float u);
rgb_colour glass_rim_colour(float hue, float u);
rgb_colour mirror_rim_colour(float u);

// Brightness of the mirror ball's image at ring fraction rho and angle
// theta: brighter toward the top, never below 0.18.
float mirror_shade(double rho, double theta);
// Colour the mirror image is modulated with at a point of that shade.
rgb_colour mirror_image_colour(float shade, float u);
// Colour of the mirror sheen at the disc's edge at angle theta, and at its centre.
rgb_colour mirror_sheen_edge_colour(double theta, float u);
rgb_colour mirror_sheen_centre_colour(float u);
