// tessaviron_shapes: runs the shape registry and lists every shape type,
// exports one shape as a Wavefront OBJ (vertices and line elements) or as an
// SVG drawing of its xy projection, or draws every shape on one SVG sheet.
//
//   tessaviron_shapes                  one line per shape: index name form dim vertices edges
//   tessaviron_shapes --obj N          shape N as OBJ on standard output
//   tessaviron_shapes --svg N          shape N as SVG on standard output
//   tessaviron_shapes --icon N         shape N as the programs' icon (SVG) on standard output
//   tessaviron_shapes --sheet F        every shape on one SVG sheet, written to F
//   tessaviron_shapes --check-sheet F  status 1 unless F is the sheet as drawn now
// Leading options pick the pose of the moving shapes before listing or export:
//   --time T           the animated figures at T seconds, 0 to 1e6 (default 0)
//   --clock HH:MM:SS   the clock shapes at that time (default: local time;
//                      10:10:30 for the sheet)
//   --sheet-pose       the sheet's pose for a listing or export too: the
//                      animated figures at 0 s, the clocks at 10:10:30, the
//                      rocks from the sheet's seed
// The sheet's rocks always come from the same seed, so that it changes only
// when the registry does. The listing at the sheet's pose is committed as
// docs/shapes.txt, the one statement of the shape order that the tests hold
// the registry to. The sheet replaces F whole (a new file beside it,
// renamed over it); a check reads only a regular file; output that cannot be
// written fails with a message and status 2.
#include "app/app_state.h"
#include "app/frame.h"
#include "render/wireframe_maths.h"
#include "shapes/animated_shapes.h"
#include "shapes/clock_shapes.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"
#include "tools/shape_tool_files.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

static void print_usage(FILE *out) {
    std::fprintf(out,
                 "usage: tessaviron_shapes                  list every shape type\n"
                 "       tessaviron_shapes --obj N          write shape N as a Wavefront OBJ\n"
                 "       tessaviron_shapes --svg N          write the xy projection of shape N as SVG\n"
                 "       tessaviron_shapes --icon N         write shape N as an icon, glowing on dark (SVG)\n"
                 "       tessaviron_shapes --sheet F        draw every shape on one SVG sheet F\n"
                 "       tessaviron_shapes --check-sheet F  fail unless F is the sheet as drawn now\n"
                 "options before the command: --time T (animated poses at T seconds, 0..1e6),\n"
                 "                            --clock HH:MM:SS (clock shapes at that time),\n"
                 "                            --sheet-pose (everything posed as on the sheet)\n");
}

static void list_shapes() {
    for (int i = 0; i < shape_count; i++) {
        const shape_record &s = shape_table[i];
        std::printf("%d %s %s %d %d %d\n", i, shape_names[i][0] ? shape_names[i] : "unnamed",
                    shape_form_name(shape_forms[i]), s.dim, s.vertex_count, s.edge_count);
    }
}

static void write_obj(int index) {
    const shape_record &s = shape_table[index];
    std::printf("# tessaviron shape %d: %s (%s, dim %d)\n", index, shape_names[index],
                shape_form_name(shape_forms[index]), s.dim);
    std::printf("o %s\n", shape_names[index][0] ? shape_names[index] : "shape");
    for (int v = 0; v < s.vertex_count; v++)
        std::printf("v %.9g %.9g %.9g\n", s.vertices[v][0], s.vertices[v][1], s.vertices[v][2]);
    for (int e = 0; e < s.edge_count; e++)
        std::printf("l %d %d\n", s.edges[e][0] + 1, s.edges[e][1] + 1);
}

// White lines on black, y up, the unit circle drawn faintly for scale.
static void write_svg(int index) {
    const shape_record &s = shape_table[index];
    std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    std::printf("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"400\" "
                "viewBox=\"-1.1 -1.1 2.2 2.2\">\n");
    std::printf("<title>%d %s</title>\n", index, shape_names[index]);
    std::printf("<rect x=\"-1.1\" y=\"-1.1\" width=\"2.2\" height=\"2.2\" fill=\"black\"/>\n");
    std::printf("<circle cx=\"0\" cy=\"0\" r=\"1\" fill=\"none\" stroke=\"#303030\" "
                "stroke-width=\"0.006\"/>\n");
    std::printf("<g stroke=\"white\" stroke-width=\"0.008\" stroke-linecap=\"round\">\n");
    for (int e = 0; e < s.edge_count; e++) {
        const float *a = s.vertices[s.edges[e][0]];
        const float *b = s.vertices[s.edges[e][1]];
        std::printf("<line x1=\"%.5f\" y1=\"%.5f\" x2=\"%.5f\" y2=\"%.5f\"/>\n",
                    a[0], 0.0 - a[1], b[0], 0.0 - b[1]);
    }
    std::printf("</g>\n</svg>\n");
}

// --- the sheet ---------------------------------------------------------------
// A grid of cells, SHEET_COLUMNS to a row, each group of the registry under
// its heading. A cell shows one shape as the exports draw it (white lines on
// black, y up, the unit circle faint for scale) with its index and name under
// it, and below them what the name leaves unsaid: a plain word for a builder's
// parameter code, and the form or role where two cells share a name. Shapes
// whose points all lie in the xy plane are seen face-on, everything else from
// one three-quarter view; the shapes of more than three dimensions are first
// projected as the field projects a body at one fixed pose. A drawing larger
// than its cell is drawn smaller, its unit circle with it. Path coordinates
// are whole tenths of a pixel, so that the last bits of two C libraries' sines
// leave the text alike.

constexpr unsigned SHEET_ROCK_SEED = 20261226;
constexpr int SHEET_COLUMNS   = 16;
constexpr int SHEET_MARGIN    = 20;
constexpr int SHEET_TITLE_H   = 70;
constexpr int SHEET_HEADING_H = 34;
constexpr int CELL_W          = 160;
constexpr int CELL_H          = 172;
constexpr int CELL_DRAWING_H  = 136;  // the shape's part of the cell; the labels sit below
constexpr int CELL_UNIT       = 55;   // pixels per shape unit, where the drawing fits
constexpr int CELL_UNIT_STEP  = 5;    // smaller by this, step by step, where it does not
constexpr int CELL_INSET      = 3;    // pixels kept clear at the drawing's edges
constexpr int CELL_CENTRE_X   = CELL_W / 2;
constexpr int CELL_CENTRE_Y   = CELL_DRAWING_H / 2;

// The pose at which the shapes of 4 to 6 dimensions are drawn: a body's
// angle (radians) and hue offset (degrees), as the field gives a body at
// random when it spawns; at angle 0 their extra axes fold onto the centre.
constexpr float SHEET_POSE_ANGLE = 0.4f;
constexpr float SHEET_POSE_HUE   = 170.0f;

// The three-quarter view: turned 30 degrees about y, then tipped 20 degrees
// toward the viewer about x (cosines and sines written out, so that no C
// library's sine takes part).
constexpr double VIEW_COS_YAW = 0.8660254037844386, VIEW_SIN_YAW = 0.5;
constexpr double VIEW_COS_TIP = 0.9396926207859084, VIEW_SIN_TIP = 0.3420201433256687;

// A vertex seen on the sheet, in tenths of a pixel from the cell's corner.
struct sheet_point {
    long x, y;
};

// A vertex in the cell's view, in shape units from the cell's centre, y up.
static void view_xy(const float v[3], bool front, double *x, double *y) {
    *x = v[0];
    *y = v[1];
    if (!front) {
        double z = -v[0] * VIEW_SIN_YAW + v[2] * VIEW_COS_YAW;
        *x = v[0] * VIEW_COS_YAW + v[2] * VIEW_SIN_YAW;
        *y = v[1] * VIEW_COS_TIP - z * VIEW_SIN_TIP;
    }
}

static sheet_point view_point(const float v[3], bool front, int unit) {
    double x, y;
    view_xy(v, front, &x, &y);
    return {std::lround(10.0 * (CELL_CENTRE_X + unit * x)),
            std::lround(10.0 * (CELL_CENTRE_Y - unit * y))};
}

// A cell's drawing: the shape's vertices as the sheet sees them, whether from
// the front, and the pixels per shape unit that fit it in its cell.
struct cell_view {
    float seen[MAX_SHAPE_VERTICES][3];
    bool  front;
    int   unit;
};

static void view_cell(int index, cell_view *view) {
    const shape_record &s = shape_table[index];
    float angle = s.dim > 3 ? SHEET_POSE_ANGLE : 0.0f;
    float hue = s.dim > 3 ? SHEET_POSE_HUE : 0.0f;
    project_shape_vertices(s, angle, hue, view->seen);
    view->front = true;
    for (int v = 0; v < s.vertex_count; v++)
        if (view->seen[v][2] != 0.0f) view->front = false;
    // The largest reach from the centre across and up or down, against the
    // room the drawing has.
    double across = 0.0, upright = 0.0;
    for (int e = 0; e < s.edge_count; e++)
        for (int end = 0; end < 2; end++) {
            double x, y;
            view_xy(view->seen[s.edges[e][end]], view->front, &x, &y);
            across = std::fmax(across, std::fabs(x));
            upright = std::fmax(upright, std::fabs(y));
        }
    const double room_x = CELL_CENTRE_X - CELL_INSET, room_y = CELL_CENTRE_Y - CELL_INSET;
    view->unit = CELL_UNIT;
    while (view->unit > CELL_UNIT_STEP &&
           (view->unit * across > room_x || view->unit * upright > room_y))
        view->unit -= CELL_UNIT_STEP;
}

// The cell's drawing as path data: a run of edges that continues from the
// last end point is one polyline.
static void write_cell_path(FILE *out, int index, const cell_view &view) {
    const shape_record &s = shape_table[index];
    std::fprintf(out, "<path d=\"");
    int end = -1;
    for (int e = 0; e < s.edge_count; e++) {
        int a = s.edges[e][0], b = s.edges[e][1];
        if (b == end) {
            b = a;
            a = end;
        }
        if (a != end) {
            sheet_point p = view_point(view.seen[a], view.front, view.unit);
            std::fprintf(out, "M%ld %ld", p.x, p.y);
        }
        sheet_point q = view_point(view.seen[b], view.front, view.unit);
        std::fprintf(out, "L%ld %ld", q.x, q.y);
        end = b;
    }
    std::fprintf(out, "\"/>\n");
}

// --- the cells' plain words --------------------------------------------------

static const char *polygon_word(int n) {
    static const char *const words[] = {"triangular", "square",    "pentagonal", "hexagonal",
                                        "heptagonal", "octagonal", "nonagonal",  "decagonal"};
    return n >= 3 && n <= 10 ? words[n - 3] : nullptr;
}

static const char *star_word(int n) {
    switch (n) {
    case 5:  return "pentagram";
    case 6:  return "hexagram";
    case 7:  return "heptagram";
    case 8:  return "octagram";
    case 9:  return "enneagram";
    case 12: return "dodecagram";
    default: return nullptr;
    }
}

// The plain words for a builder's name with parameters ("hypercube:3" is a
// cube); empty for a name that says what it is.
static void plain_words(const char *name, char *out, size_t size) {
    out[0] = '\0';
    const char *colon = std::strchr(name, ':');
    if (!colon) return;
    char base[SHAPE_NAME_LENGTH];
    std::snprintf(base, sizeof base, "%.*s", (int)(colon - name), name);
    const char *args = colon + 1;
    double p[3] = {0, 0, 0};
    std::sscanf(args, "%lf,%lf,%lf", &p[0], &p[1], &p[2]);
    int n = (int)p[0];
    auto is = [&](const char *b) { return !std::strcmp(base, b); };
    if (is("hypercube")) {
        static const char *const cubes[] = {"cube", "tesseract", "5-cube", "6-cube"};
        if (n >= 3 && n <= 6) std::snprintf(out, size, "%s", cubes[n - 3]);
    } else if (is("cross_polytope")) {
        static const char *const crosses[] = {"octahedron", "16-cell", "5-orthoplex", "6-orthoplex"};
        if (n >= 3 && n <= 6) std::snprintf(out, size, "%s", crosses[n - 3]);
    } else if (is("simplex")) {
        // n points make the simplex of n - 1 dimensions; the 4-simplex is the 5-cell.
        if (n == 5) std::snprintf(out, size, "5-cell");
        else if (n > 1) std::snprintf(out, size, "%d-simplex", n - 1);
    } else if (is("prism") || is("antiprism") || is("bipyramid") || is("trapezohedron")) {
        if (polygon_word(n)) std::snprintf(out, size, "%s %s", polygon_word(n), base);
        else std::snprintf(out, size, "%d-sided %s", n, base);
    } else if (is("elongated_bipyramid")) {
        if (polygon_word(n)) std::snprintf(out, size, "%s, elongated", polygon_word(n));
        else std::snprintf(out, size, "%d-sided, elongated", n);
    } else if (is("star_polygon")) {
        if (star_word(n)) std::snprintf(out, size, "%s", star_word(n));
    } else if (is("spike_ball")) {
        static const int spikes[] = {6, 8, 12, 20, 32};
        if (n < 0 || n > 4) return;
        int count = spikes[n];
        if (p[1] > 0)
            std::snprintf(out, size, "%d %sspikes, %d short", count, p[2] != 0 ? "tipped " : "",
                          count / 2);
        else std::snprintf(out, size, "%d %sspikes", count, p[2] != 0 ? "tipped " : "");
    } else if (is("orbit_rings")) {
        std::snprintf(out, size, "%d great circles", n);
    } else if (is("atom")) {
        std::snprintf(out, size, "atom, %d orbits", n);
    } else if (is("ringed_planet")) {
        std::snprintf(out, size, "planet, %d ring%s%s", n, n == 1 ? "" : "s",
                      p[1] != 0 ? ", tilted" : "");
    } else if (is("molecule")) {
        static const int bonds[] = {6, 8, 12, 20, 32};
        if (n >= 0 && n <= 4) std::snprintf(out, size, "molecule, %d bonds", bonds[n]);
    } else if (is("star_burst")) {
        std::snprintf(out, size, "burst of %d spokes", n);
    } else if (is("lathe_shape")) {
        std::snprintf(out, size, "turned %s", args);
    }
}

// The cell's second label line: its plain words, and its role (the lens and
// prism kinds) or its form where another cell of a different form shares its
// name.
static void cell_note(int index, char *out, size_t size) {
    char words[SHAPE_NAME_LENGTH * 2];
    plain_words(shape_names[index], words, sizeof words);
    const char *role = nullptr;
    if (shape_is_kind(index, glass_ball_shape)) role = "glass ball";
    else if (shape_is_kind(index, mirror_ball_shape)) role = "mirror ball";
    else if (index == prism_shape) role = "the prism";
    else if (index == prism_shape + 1) role = "its cross-section";
    else
        for (int j = 0; j < shape_count && !role; j++)
            if (j != index && shape_forms[j] != shape_forms[index] &&
                !std::strcmp(shape_names[j], shape_names[index]))
                role = shape_form_name(shape_forms[index]);
    std::snprintf(out, size, "%s%s%s", words, words[0] && role ? ", " : "", role ? role : "");
}

constexpr int LABEL_PX = 12, NOTE_PX = 11;   // the two label lines' font sizes
constexpr int LABEL_ROOM = CELL_W - 10;      // the width a label line may take

// One centred label line under the drawing. A line that would run wider than
// its cell (at about 0.58 of the font size a character) gets a font small
// enough to fit, in tenths of a pixel.
static void write_label(FILE *out, const char *css_class, int y, int px, const char *text) {
    std::fprintf(out, "<text%s%s%s x=\"%d\" y=\"%d\"", css_class ? " class=\"" : "",
                 css_class ? css_class : "", css_class ? "\"" : "", CELL_CENTRE_X, y);
    long width_per_px = (long)std::strlen(text) * 58;   // hundredths of a pixel per font pixel
    if (width_per_px * px > 100L * LABEL_ROOM) {
        long tenths = 1000L * LABEL_ROOM / width_per_px;
        std::fprintf(out, " style=\"font-size:%ld.%ldpx\"", tenths / 10, tenths % 10);
    }
    std::fprintf(out, ">%s</text>", text);
}

static void write_cell(FILE *out, int index, int x, int y) {
    static cell_view view;
    view_cell(index, &view);
    const char *name = shape_names[index][0] ? shape_names[index] : "unnamed";
    char note[SHAPE_NAME_LENGTH * 3];
    cell_note(index, note, sizeof note);
    std::fprintf(out, "<g transform=\"translate(%d,%d)\"><title>%d %s (%s)</title>\n", x, y,
                 index, name, shape_form_name(shape_forms[index]));
    std::fprintf(out, "<circle cx=\"%d\" cy=\"%d\" r=\"%d\"/>\n", CELL_CENTRE_X, CELL_CENTRE_Y,
                 view.unit);
    std::fprintf(out, "<g transform=\"scale(0.1)\">");
    write_cell_path(out, index, view);
    std::fprintf(out, "</g>\n");
    char label[SHAPE_NAME_LENGTH + 16];
    std::snprintf(label, sizeof label, "%d %s", index, name);
    write_label(out, nullptr, CELL_DRAWING_H + 13, LABEL_PX, label);
    if (note[0]) write_label(out, "words", CELL_DRAWING_H + 28, NOTE_PX, note);
    std::fprintf(out, "</g>\n");
}

// The programs' icon: the shape as its sheet cell shows it, cyan lines with a
// blurred copy beneath for the glow, on a dark rounded square (data/icons/
// holds it and the PNGs tools/make_icons.sh renders from it).
static void write_icon(int index) {
    const char *name = shape_names[index][0] ? shape_names[index] : "unnamed";
    std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    std::printf("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                "viewBox=\"%d %d 136 136\">\n", CELL_CENTRE_X - 68, CELL_CENTRE_Y - 68);
    std::printf("<title>Tessaviron (shape %d, %s)</title>\n", index, name);
    std::printf("<defs><radialGradient id=\"space\" cx=\"50%%\" cy=\"45%%\" r=\"70%%\">"
                "<stop offset=\"0\" stop-color=\"#0b1a3a\"/>"
                "<stop offset=\"1\" stop-color=\"#02040c\"/></radialGradient>"
                "<filter id=\"glow\" x=\"-20%%\" y=\"-20%%\" width=\"140%%\" height=\"140%%\">"
                "<feGaussianBlur stdDeviation=\"30\"/></filter></defs>\n");
    std::printf("<rect x=\"%d\" y=\"%d\" width=\"136\" height=\"136\" rx=\"24\" "
                "fill=\"url(#space)\"/>\n", CELL_CENTRE_X - 68, CELL_CENTRE_Y - 68);
    std::printf("<g transform=\"scale(0.1)\" fill=\"none\" stroke-linecap=\"round\" "
                "stroke-linejoin=\"round\">\n");
    static cell_view view;
    view_cell(index, &view);
    std::printf("<g stroke=\"#19e6ff\" stroke-width=\"60\" stroke-opacity=\"0.8\" "
                "filter=\"url(#glow)\">");
    write_cell_path(stdout, index, view);
    std::printf("</g>\n<g stroke=\"#aaf6ff\" stroke-width=\"26\">");
    write_cell_path(stdout, index, view);
    std::printf("</g>\n</g>\n</svg>\n");
}

// Rows a group of `count` cells takes.
static int group_rows(int count) { return (count + SHEET_COLUMNS - 1) / SHEET_COLUMNS; }

static int group_end(int g) { return g + 1 < shape_group_count ? shape_groups[g + 1].first : shape_count; }

static void write_sheet(FILE *out) {
    int height = SHEET_TITLE_H + SHEET_MARGIN;
    for (int g = 0; g < shape_group_count; g++)
        height += SHEET_HEADING_H + CELL_H * group_rows(group_end(g) - shape_groups[g].first);
    int width = 2 * SHEET_MARGIN + SHEET_COLUMNS * CELL_W;

    std::fprintf(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    std::fprintf(out, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                      "viewBox=\"0 0 %d %d\">\n", width, height, width, height);
    std::fprintf(out, "<title>The %d shapes of Tessaviron</title>\n", shape_count);
    std::fprintf(out,
                 "<style>path{fill:none;stroke:#fff;stroke-width:9;stroke-linecap:round;"
                 "stroke-linejoin:round} circle{fill:none;stroke:#383838;stroke-width:1} "
                 "text{fill:#d0d0d0;font:%dpx sans-serif;text-anchor:middle} "
                 ".words{fill:#9a9a9a;font:%dpx sans-serif} "
                 ".heading{fill:#fff;font:bold 18px sans-serif;text-anchor:start} "
                 ".note{fill:#b0b0b0;font:13px sans-serif;text-anchor:start}</style>\n",
                 LABEL_PX, NOTE_PX);
    std::fprintf(out, "<rect width=\"%d\" height=\"%d\" fill=\"black\"/>\n", width, height);
    std::fprintf(out, "<text class=\"heading\" x=\"%d\" y=\"%d\">The %d shapes of Tessaviron, "
                      "in registry order</text>\n", SHEET_MARGIN, SHEET_MARGIN + 18, shape_count);
    std::fprintf(out, "<text class=\"note\" x=\"%d\" y=\"%d\">Flat shapes seen face-on, "
                      "everything else from one three-quarter view; shapes of 4 to 6 dimensions "
                      "projected as the field shows a body at angle %.1f and hue offset %.0f (at "
                      "rest their extra axes fold onto the centre); animated figures at 0 s, "
                      "clocks at 10:10:30, rocks from a fixed seed. The faint circle is the unit "
                      "radius, drawn smaller with a drawing too big for its cell.</text>\n",
                 SHEET_MARGIN, SHEET_MARGIN + 42, SHEET_POSE_ANGLE, SHEET_POSE_HUE);

    int y = SHEET_TITLE_H + SHEET_MARGIN;
    for (int g = 0; g < shape_group_count; g++) {
        int first = shape_groups[g].first, end = group_end(g);
        std::fprintf(out, "<text class=\"heading\" x=\"%d\" y=\"%d\">%s, shapes %d to %d</text>\n",
                     SHEET_MARGIN, y + 24, shape_groups[g].name, first, end - 1);
        y += SHEET_HEADING_H;
        for (int i = first; i < end; i++)
            write_cell(out, i, SHEET_MARGIN + CELL_W * ((i - first) % SHEET_COLUMNS),
                       y + CELL_H * ((i - first) / SHEET_COLUMNS));
        y += CELL_H * group_rows(end - first);
    }
    std::fprintf(out, "</svg>\n");
}

// The whole of a file, or null (with a message) when it cannot be read.
static char *read_whole_file(FILE *f, const char *what) {
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::rewind(f);
    char *text = size >= 0 ? (char *)std::malloc((size_t)size + 1) : nullptr;
    if (!text || std::fread(text, 1, (size_t)size, f) != (size_t)size) {
        std::fprintf(stderr, "tessaviron_shapes: cannot read %s\n", what);
        std::free(text);
        return nullptr;
    }
    text[size] = '\0';
    return text;
}

// Reads the whole number of tenths at `p` (an optional minus, then digits);
// `end` is left at `p` when there is none. Written out rather than strtol,
// whose checking wrapper under the sanitizers reads on to the end of the
// sheet at every call and made the comparison quadratic.
static long read_path_number(const char *p, const char **end) {
    const char *q = p;
    bool negative = *q == '-';
    if (negative) q++;
    if (*q < '0' || *q > '9') {
        *end = p;
        return 0;
    }
    long v = 0;
    while (*q >= '0' && *q <= '9') v = v * 10 + (*q++ - '0');
    *end = q;
    return negative ? -v : v;
}

// Compares a sheet with the one drawn now: the same text, except that a
// number in path data may be one tenth of a pixel off. Returns the offset of
// the first difference in `old_sheet`, or -1 when they match.
static long first_sheet_difference(const char *old_sheet, const char *new_sheet) {
    const char *a = old_sheet, *b = new_sheet;
    bool in_path = false;
    while (*a && *b) {
        if (in_path && (*a == '-' || (*a >= '0' && *a <= '9'))) {
            const char *a_end, *b_end;
            long va = read_path_number(a, &a_end), vb = read_path_number(b, &b_end);
            if (b_end == b || std::labs(va - vb) > 1) break;
            a = a_end;
            b = b_end;
            continue;
        }
        if (*a != *b) break;
        if (!std::strncmp(a, " d=\"", 4)) {
            in_path = true;
            a += 4;
            b += 4;
            continue;
        }
        if (*a == '"') in_path = false;
        a++;
        b++;
    }
    return (*a || *b) ? (long)(a - old_sheet) : -1;
}

// Status 0 when the sheet at `path` is the sheet as drawn now; otherwise
// names the first cell that differs.
static int check_sheet(const char *path) {
    const char *why = "";
    FILE *old = open_regular_file(path, &why);
    if (!old) {
        std::fprintf(stderr, "tessaviron_shapes: cannot read %s: %s\n", path, why);
        return 2;
    }
    FILE *now = std::tmpfile();
    if (!now) {
        std::fprintf(stderr, "tessaviron_shapes: cannot open a temporary file\n");
        std::fclose(old);
        return 2;
    }
    write_sheet(now);
    char *new_sheet = read_whole_file(now, "the sheet drawn now");
    char *old_sheet = read_whole_file(old, path);
    std::fclose(now);
    std::fclose(old);
    int status = 2;
    if (new_sheet && old_sheet) {
        long at = first_sheet_difference(old_sheet, new_sheet);
        status = at < 0 ? 0 : 1;
        if (at >= 0) {
            // The cell is named by the last cell title before the difference.
            static const char cell_title[] = ")\"><title>";
            const char *cell = nullptr;
            for (const char *t = std::strstr(old_sheet, cell_title); t && t < old_sheet + at;
                 t = std::strstr(t + 1, cell_title))
                cell = t + std::strlen(cell_title);
            if (!cell) cell = "none (in the sheet's heading)";
            std::fprintf(stderr,
                         "tessaviron_shapes: %s is not the sheet of the shapes as they are now: "
                         "it differs first at byte %ld, in or after the cell of %.*s\n",
                         path, at, (int)std::strcspn(cell, "<"), cell);
        }
    }
    std::free(new_sheet);
    std::free(old_sheet);
    return status;
}

// Draws the sheet into a new file beside `path` and renames it over `path`:
// a kill or a full disk leaves the old sheet whole.
static int write_sheet_file(const char *path) {
    std::string temp;
    const char *why = "";
    FILE *out = create_replacement(path, &temp, &why);
    if (!out) {
        std::fprintf(stderr, "tessaviron_shapes: cannot write %s: %s\n", path, why);
        return 2;
    }
    write_sheet(out);
    if (!commit_replacement(out, temp, path)) {
        std::fprintf(stderr, "tessaviron_shapes: cannot write %s: %s\n", path,
                     std::strerror(errno));
        return 2;
    }
    return 0;
}

// Status 0 once everything written to standard output has reached it;
// otherwise (a full disk, /dev/full) a message and status 2.
static int finish_standard_output() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "tessaviron_shapes: cannot write the standard output: %s\n",
                     std::strerror(errno));
        return 2;
    }
    return 0;
}

// Parses a shape index; prints an error and returns -1 when it is not one.
static int parse_index(const char *text) {
    char *end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value >= shape_count) {
        std::fprintf(stderr, "tessaviron_shapes: bad shape index '%s' (valid: 0..%d)\n", text,
                     shape_count - 1);
        return -1;
    }
    return (int)value;
}

// The latest --time: a run's clock as the field reads it, in seconds since
// the start, as a float; beyond about eleven days its steps grow to a
// twentieth of a second and the poses stutter, and a time past the float
// range (1e39) or not a number would draw nothing at all.
constexpr double MAX_POSE_TIME_S = 1e6;

// True when the leading options include --sheet-pose (the others take a
// value each). The registry needs to know before the options are applied.
static bool wants_sheet_pose(int argc, char **argv) {
    for (int i = 1; i < argc;) {
        if (!std::strcmp(argv[i], "--sheet-pose")) return true;
        if (std::strcmp(argv[i], "--time") && std::strcmp(argv[i], "--clock")) return false;
        i += 2;
    }
    return false;
}

// Applies the leading --time / --clock options (and steps over --sheet-pose,
// which the registry has used); returns how many arguments they took, or -1
// after an error message.
static int apply_pose_options(int argc, char **argv) {
    int used = 0;
    while (1 + used < argc) {
        const char *option = argv[1 + used];
        if (!std::strcmp(option, "--sheet-pose")) {
            used += 1;
            continue;
        }
        if (1 + used + 1 >= argc) break;
        const char *value = argv[2 + used];
        if (!std::strcmp(option, "--time")) {
            char *end = nullptr;
            double t = std::strtod(value, &end);
            if (end == value || *end != '\0' || !(t >= 0.0 && t <= MAX_POSE_TIME_S)) {
                std::fprintf(stderr,
                             "tessaviron_shapes: bad time '%s' (seconds from 0 to %.0f)\n",
                             value, MAX_POSE_TIME_S);
                return -1;
            }
            update_animated_shapes((float)t);
        } else if (!std::strcmp(option, "--clock")) {
            int h, m, sec;
            char tail;
            if (std::sscanf(value, "%d:%d:%d%c", &h, &m, &sec, &tail) != 3 || h < 0 || h > 23 ||
                m < 0 || m > 59 || sec < 0 || sec > 59) {
                std::fprintf(stderr, "tessaviron_shapes: bad clock time '%s' (HH:MM:SS)\n", value);
                return -1;
            }
            build_clock_shapes(h, m, sec);
        } else {
            break;
        }
        used += 2;
    }
    return used;
}

int main(int argc, char **argv) {
    bool sheet = argc >= 3 && (!std::strcmp(argv[argc - 2], "--sheet") ||
                               !std::strcmp(argv[argc - 2], "--check-sheet"));
    if (wants_sheet_pose(argc, argv)) sheet = true;
    seed_rand15(sheet ? SHEET_ROCK_SEED : (unsigned)std::time(nullptr));
    shape_registry();
    if (sheet) {
        update_animated_shapes(0.0f);
        build_clock_shapes(10, 10, 30);
    } else {
        update_clock_shapes();
    }

    int used = apply_pose_options(argc, argv);
    if (used < 0) return 2;
    argc -= used;
    argv += used;

    if (argc == 1) {
        list_shapes();
        return finish_standard_output();
    }
    if (argc == 3 && (!std::strcmp(argv[1], "--obj") || !std::strcmp(argv[1], "--svg"))) {
        int index = parse_index(argv[2]);
        if (index < 0) return 2;
        if (!std::strcmp(argv[1], "--obj")) write_obj(index);
        else write_svg(index);
        return finish_standard_output();
    }
    if (argc == 3 && !std::strcmp(argv[1], "--icon")) {
        int index = parse_index(argv[2]);
        if (index < 0) return 2;
        write_icon(index);
        return 0;
    }
    if (argc == 3 && !std::strcmp(argv[1], "--sheet")) return write_sheet_file(argv[2]);
    if (argc == 3 && !std::strcmp(argv[1], "--check-sheet")) return check_sheet(argv[2]);
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        print_usage(stdout);
        return finish_standard_output();
    }
    print_usage(stderr);
    return 2;
}
