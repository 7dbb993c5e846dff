// Symbol catalogue: science, space and measuring. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

// An ellipse maps onto itself after a half turn, so rotations of 0, 60 and 120 degrees spread the
// three orbits evenly.
void draw_atom(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.16, 7);
    for (double rot : {0.0, 60.0, 120.0}) ellipse_deg(c, 0, 0, 1.0, 0.34, rot, 16);
}

void draw_atom_with_electrons(outline_canvas *c) {
    static const double rotation[3] = {0.0, 60.0, 120.0};
    static const double electron[3] = {30.0, 75.0, 120.0};   // ellipse parameter
    draw_circle(c, 0, 0, 0.14, 6);
    for (double rot : rotation) ellipse_deg(c, 0, 0, 1.0, 0.36, rot, 12);
    for (int k = 0; k < 3; k++) {
        // Take the point on the unrotated ellipse, then turn it by that orbit's own angle. For k =
        // 0 the electron sits at about (0.87, 0.18). The factor 0.36 must equal the minor radius
        // of the ellipses above, or the electrons leave their orbits.
        double ex = std::cos(rad(electron[k])), ey = 0.36 * std::sin(rad(electron[k]));
        double cr = std::cos(rad(rotation[k])), sr = std::sin(rad(rotation[k]));
        draw_circle(c, ex * cr - ey * sr, ex * sr + ey * cr, 0.08, 5);
    }
}

void draw_hexagonal_crystal(outline_canvas *c) {
    // Right-hand half as x, y pairs from bottom to top. The first and last points have x = 0, so
    // the half and its mirror image meet on the axis. The count passed below is in points, not in
    // doubles.
    static const double profile[] = {
        0.0,  -1.05,    0.3,  -0.7,     0.45, -0.5,     0.45,  0.5,     0.3,   0.7,
        0.0,   1.05,
    };
    draw_mirrored_profile(c, profile, 6);
    draw_segment(c, -0.45, -0.5, -0.45, 0.5);
    draw_segment(c,  0.45, -0.5,  0.45, 0.5);
}

void draw_drawing_compass(outline_canvas *c) {
    draw_segment(c, 0, 0.95, -0.45, -0.95);
    draw_segment(c, 0, 0.95,  0.45, -0.95);
    draw_circle(c, 0, 0.95, 0.1, 6);
    draw_segment(c,  0.45, -0.95,  0.45, -0.7);    // pencil
    draw_segment(c, -0.45, -0.95, -0.5,  -1.05);   // needle
}

void draw_set_square(outline_canvas *c) {
    static const double outer[] = {
        -0.85, -0.7,    0.85, -0.7,   -0.85,  0.85,
    };
    static const double inner[] = {
        -0.6,  -0.55,   0.45, -0.55,  -0.6,   0.4,
    };
    // The final 1 closes the outline by joining the last point to the first; draw_hanging_spring
    // passes 0 to keep its line open.
    draw_polyline(c, outer, 3, 1);
    draw_polyline(c, inner, 3, 1);
}

void draw_ringed_planet(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.58, 16);
    // draw_ellipse takes its rotation in radians, hence rad(), whereas ellipse_deg is handed
    // degrees directly.
    draw_ellipse(c, 0, 0, 1.05, 0.26, rad(-12), 20);
}

// Central atom, then per direction the bond and the outer atom.
void draw_molecule(outline_canvas *c) {
    static const double directions[] = {90, 210, 330};
    draw_circle(c, 0, 0, 0.22, 8);
    for (double d : directions) {
        double ux = std::cos(rad(d)), uy = std::sin(rad(d));
        // The bond starts on the central circle's radius, 0.22, and ends at 0.7. The outer atom
        // reaches in to 0.85 - 0.18 = 0.67, so the bond ends just within its outline and leaves no
        // gap, even though the circle is a 7-sided polygon.
        draw_segment(c, 0.22 * ux, 0.22 * uy, 0.7 * ux, 0.7 * uy);
        draw_circle(c, 0.85 * ux, 0.85 * uy, 0.18, 7);
    }
}

// Two triangles crossing at the waist, and the two streams of sand, each from
// a corner of its triangle toward the waist and wholly inside the glass (the
// triangle is |x| <= |y| / 2 wide).
void draw_hourglass(outline_canvas *c) {
    // The point order makes the waist: bottom edge, diagonal, top edge, and the closing edge as
    // the second diagonal. Going round the corners in turn would give a plain rectangle. The
    // diagonals cross at the origin, where no point is added.
    static const double glass[] = {
        -0.5, -1.0,
         0.5, -1.0,
        -0.5,  1.0,
         0.5,  1.0,
    };
    static const double sand[][4] = {
        {-0.5, -1.0, -0.06, -0.3},
        { 0.5,  1.0,  0.06,  0.3},
    };
    draw_polyline(c, glass, 4, 1);
    draw_segments(c, sand, 2);
}

void draw_atom_flat(outline_canvas *c) {
    // Orbits come before the nucleus here, the reverse of draw_atom; swapping them would renumber
    // points and edges.
    for (double rot : {0.0, 60.0, 120.0}) draw_ellipse(c, 0, 0, 1, 0.34, rad(rot), 18);
    draw_circle(c, 0, 0, 0.12, 6);
}

void draw_microscope(outline_canvas *c) {
    static const double base[] = {
        -0.5, -1.00,
         0.5, -1.00,
         0.4, -0.78,
        -0.4, -0.78,
    };
    static const double tube[] = {
        -0.06, 0.25,
         0.22, 0.30,
         0.34, 0.85,
         0.06, 0.80,
    };
    // The objective lines stop at y = 0, leaving a gap of 0.12 above the upper stage line. The
    // first starts exactly on a corner of the tube.
    static const double stage_and_objective[][4] = {
        {-0.40,  -0.12,  0.35, -0.12},   // stage
        {-0.40,  -0.24,  0.35, -0.24},
        {-0.06,   0.25, -0.02,  0.00},   // objective
        { 0.10,   0.27,  0.06,  0.00},
    };
    draw_polyline(c, base, 4, 1);
    draw_segment(c, -0.22, -0.78, -0.22, 0.25);
    draw_polyline(c, tube, 4, 1);
    draw_segment(c, 0.2, 0.85, 0.4, 0.95);
    draw_segments(c, stage_and_objective, 4);
}

void draw_telescope(outline_canvas *c) {
    static const double tube[] = {
        -0.78, -0.18,
         0.72,  0.55,
         0.62,  0.72,
        -0.88,  0.00,
    };
    // The three tripod legs share the start (-0.08, 0.18), just above the tube's lower edge, which
    // is at about y = 0.16 there. Moving the tube means moving these rows too.
    static const double stand[][4] = {
        {-0.78, -0.18, -0.95, -0.28},   // eyepiece
        {-0.08,  0.18, -0.32, -1.00},   // tripod
        {-0.08,  0.18,  0.30, -1.00},
        {-0.08,  0.18,  0.00, -1.00},
        {-0.18,  0.10,  0.05,  0.25},   // mount
    };
    draw_polyline(c, tube, 4, 1);
    draw_segments(c, stand, 5);
}

void draw_magnifying_glass(outline_canvas *c) {
    // Two parallel sides, offset by (0.12, -0.12), and a third segment that closes the far end.
    // The end facing the lens stays open.
    static const double handle[][4] = {
        {-0.18, -0.18, -0.72, -0.72},
        {-0.06, -0.30, -0.60, -0.84},
        {-0.72, -0.72, -0.60, -0.84},
    };
    draw_circle(c, 0.18, 0.28, 0.56, 18);
    draw_circle(c, 0.18, 0.28, 0.46, 15);
    draw_segments(c, handle, 3);
}

void draw_thermometer(outline_canvas *c) {
    draw_circle(c, 0, -0.8, 0.22, 12);
    draw_box(c, -0.1, -0.72, 0.1, 0.82);
    // The half circle has the tube's half width, 0.1, and is centred on its top edge, so it caps
    // the box exactly.
    arc_deg(c, 0, 0.82, 0.1, 0, 180, 4);
    draw_segment(c, 0, -0.8, 0, 0.3);
    for (int k = 0; k < 6; k++) {
        // Ticks run from y = -0.5 to -0.5 + 0.22 * 5 = 0.6, above the bulb and below the cap at
        // 0.82.
        double y = -0.5 + 0.22 * k;
        draw_segment(c, 0.1, y, 0.22, y);
    }
}

void draw_monolith(outline_canvas *c) { draw_box(c, -0.22, -1, 0.22, 1); }

void draw_halo(outline_canvas *c) {
    draw_ellipse(c, 0, 0, 1, 0.32, 0, 24);
    draw_ellipse(c, 0, 0, 0.9, 0.27, 0, 22);
}

void draw_double_ringed_planet(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.55, 16);
    // Both rings share one tilt and nearly the same ratio of radii (about 0.255), so they read as
    // lying in one plane.
    draw_ellipse(c, 0, 0, 1.1, 0.28, rad(-15), 20);
    draw_ellipse(c, 0, 0, 0.9, 0.23, rad(-15), 18);
}

void draw_gyroscope_outline(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 18);
    draw_circle(c, 0, 0, 0.5, 12);
    draw_segment(c, -1, 0, 1, 0);
    for (int k = 0; k < 6; k++)
        draw_segment(c, 0, 0, 0.5 * std::cos(rad(60.0 * k)), 0.5 * std::sin(rad(60.0 * k)));
    draw_circle(c, 0, 0, 0.08, 5);
}

void draw_hanging_spring(outline_canvas *c) {
    // Eleven x, y pairs: the start on the axis plus ten alternating swings. The loop limit, this
    // size and the count given to draw_polyline must change together. The start (0, 0.5) meets the
    // lower end of the hanger, and the last point is (-0.18, -0.8).
    double coil[2 * 11];
    coil[0] = 0;
    coil[1] = 0.5;
    for (int k = 1; k <= 10; k++) {
        coil[2 * k]     = (k % 2 == 1) ? 0.18 : -0.18;
        coil[2 * k + 1] = 0.5 - 0.13 * k;
    }
    draw_segment(c, -0.4, 0.85, 0.4, 0.85);
    draw_segment(c, 0, 0.85, 0, 0.5);
    draw_polyline(c, coil, 11, 0);
}

void draw_single_hand_dial(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 18);
    draw_circle(c, 0, 0, 0.85, 16);
    draw_circle(c, 0, 0, 0.12, 6);                         // hub
    draw_segment(c, 0, 0, 0, 1);                           // hand
}

// Two strands wound in opposite phase, with a rung at every second level.
void draw_double_helix(outline_canvas *c) {
    int prev_a = -1, prev_b = -1;
    for (int k = 0; k <= 20; k++) {
        double y = -0.5 + 0.05 * k;
        // Twenty steps of 54 degrees make 1080 degrees, or three full turns, while y rises from
        // -0.5 to 0.5. Negating x gives the second strand its half-turn offset.
        double x = 0.5 * std::cos(rad(54.0 * k));
        int a = canvas_add_point(c, x, y);
        int b = canvas_add_point(c, -x, y);
        if (k >= 1) {
            canvas_add_edge(c, prev_a, a);
            canvas_add_edge(c, prev_b, b);
        }
        // The strands meet at x = 0 on levels 5 and 15 (270 and 810 degrees). Both are odd, so
        // taking even levels keeps every rung from having zero length.
        if (k % 2 == 0) canvas_add_edge(c, a, b);
        prev_a = a;
        prev_b = b;
    }
}

void draw_dial_with_pointer(outline_canvas *c) {
    draw_circle(c, 0, 0, 1,    24);
    draw_circle(c, 0, 0, 0.85, 20);
    draw_circle(c, 0, 0, 0.22, 10);
    draw_circle(c, 0, 0, 0.1,   6);
    // Runs along the diagonal from radius 0.45, clear of the hub circles, to 0.99, just inside the
    // rim.
    draw_segment(c, 0.32, 0.32, 0.7, 0.7);                 // pointer
}

// An open zig-zag spring of `turns` turns over `steps` steps, bottom to top.
void draw_coil(outline_canvas *c, int steps, int turns) {
    int prev = -1;
    for (int k = 0; k <= steps; k++) {
        // The 360.0 and 2.0 force floating-point division; steps must not be zero. Two steps per
        // turn would sample only zeros of the sine and flatten the spring to a straight line.
        int p = canvas_add_point(c, 0.5 * std::sin(rad(turns * 360.0 * k / steps)),
                                 2.0 * k / steps - 1);
        if (k > 0) canvas_add_edge(c, prev, p);
        prev = p;
    }
}

void draw_loose_coil(outline_canvas *c) { draw_coil(c, 48, 6); }

// Both coils use 8 steps per turn (48 / 6 and 104 / 13), so each turn has the same shape and only
// the pitch differs. Scale the steps along with the turns.
void draw_tight_coil(outline_canvas *c) { draw_coil(c, 104, 13); }

void draw_pyramid_outline(outline_canvas *c) {
    static const double face[3][2] = {{-0.9, -0.6}, {0.9, -0.6}, {0, 0.9}};
    polyline(c, face, CLOSED);
    draw_segment(c, 0, 0.9, 0, -0.6);                      // pole
}

} // namespace

// Numbers ascend but have gaps, such as 8 to 43. As they are places in the registration order,
// inserting a drawing here must not renumber its neighbours. The drawings are local to this file
// and are reached through these rows.
static const catalogue_row science_rows[] = {
    {  8, "atom",                 draw_atom},
    { 43, "atom_with_electrons",  draw_atom_with_electrons},
    { 54, "hexagonal_crystal",    draw_hexagonal_crystal},
    { 67, "drawing_compass",      draw_drawing_compass},
    { 68, "set_square",           draw_set_square},
    { 82, "ringed_planet",        draw_ringed_planet},
    { 83, "molecule",             draw_molecule},
    { 84, "hourglass",            draw_hourglass},
    { 86, "atom_flat",            draw_atom_flat},
    {105, "microscope",           draw_microscope},
    {106, "telescope",            draw_telescope},
    {107, "magnifying_glass",     draw_magnifying_glass},
    {108, "thermometer",          draw_thermometer},
    {117, "monolith",             draw_monolith},
    {118, "halo",                 draw_halo},
    {119, "double_ringed_planet", draw_double_ringed_planet},
    {120, "gyroscope_outline",    draw_gyroscope_outline},
    {122, "hanging_spring",       draw_hanging_spring},
    {153, "single_hand_dial",     draw_single_hand_dial},
    {158, "double_helix",         draw_double_helix},
    {171, "dial_with_pointer",    draw_dial_with_pointer},
    {204, "loose_coil",           draw_loose_coil},
    {205, "tight_coil",           draw_tight_coil},
    {206, "pyramid_outline",      draw_pyramid_outline},
};

// A const object at namespace scope has internal linkage unless an earlier declaration says
// extern, so other files can link to this one only if an included header declares it that way.
const catalogue_theme catalogue_science = theme_of("Science, space and measuring", science_rows);
