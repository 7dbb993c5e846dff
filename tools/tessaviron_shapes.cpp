// tessaviron_shapes: runs the shape registry and lists every shape type, or
// exports one shape as a Wavefront OBJ (vertices and line elements) or as an
// SVG drawing of its xy projection.
//
//   tessaviron_shapes            one line per shape: index name form dim vertices edges
//   tessaviron_shapes --obj N    shape N as OBJ on standard output
//   tessaviron_shapes --svg N    shape N as SVG on standard output
// Leading options pick the pose of the moving shapes before listing or export:
//   --time T           the animated figures at T seconds (default 0)
//   --clock HH:MM:SS   the clock shapes at that time (default: local time)
#include "app/app_state.h"
#include "app/frame.h"
#include "shapes/animated_shapes.h"
#include "shapes/clock_shapes.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

static void print_usage(FILE *out) {
    std::fprintf(out,
                 "usage: tessaviron_shapes            list every shape type\n"
                 "       tessaviron_shapes --obj N    write shape N as a Wavefront OBJ\n"
                 "       tessaviron_shapes --svg N    write the xy projection of shape N as SVG\n"
                 "options before the command: --time T (animated poses at T seconds),\n"
                 "                            --clock HH:MM:SS (clock shapes at that time)\n");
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

// Applies the leading --time / --clock options; returns how many arguments
// they took, or -1 after an error message.
static int apply_pose_options(int argc, char **argv) {
    int used = 0;
    while (1 + used + 1 < argc) {
        const char *option = argv[1 + used], *value = argv[2 + used];
        if (!std::strcmp(option, "--time")) {
            char *end = nullptr;
            double t = std::strtod(value, &end);
            if (end == value || *end != '\0') {
                std::fprintf(stderr, "tessaviron_shapes: bad time '%s'\n", value);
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
    seed_rand15((unsigned)std::time(nullptr));
    shape_registry();
    update_clock_shapes();

    int used = apply_pose_options(argc, argv);
    if (used < 0) return 2;
    argc -= used;
    argv += used;

    if (argc == 1) {
        list_shapes();
        return 0;
    }
    if (argc == 3 && (!std::strcmp(argv[1], "--obj") || !std::strcmp(argv[1], "--svg"))) {
        int index = parse_index(argv[2]);
        if (index < 0) return 2;
        if (!std::strcmp(argv[1], "--obj")) write_obj(index);
        else write_svg(index);
        return 0;
    }
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        print_usage(stdout);
        return 0;
    }
    print_usage(stderr);
    return 2;
}
