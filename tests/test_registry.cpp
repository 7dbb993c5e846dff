// The registry order of the solids, the invariants every registered shape
// keeps, the groups the registry names, and the shape tool's listing,
// exports and sheet.
#include "app/app_state.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// One line of the committed listing, docs/shapes.txt: the tool's listing at
// the sheet's pose, the one statement of the shape order.
struct listed_shape {
    int         index;
    std::string name, form;
    int         dim, vertices, edges;
};

std::string read_file(const std::string &path);

const std::vector<listed_shape> &committed_listing() {
    static std::vector<listed_shape> lines;
    if (lines.empty()) {
        std::istringstream in(read_file(TESSAVIRON_SOURCE_DIR "/docs/shapes.txt"));
        for (listed_shape l; in >> l.index >> l.name >> l.form >> l.dim >> l.vertices >> l.edges;)
            lines.push_back(l);
    }
    return lines;
}

// Brings the global shape tables to a known state. Names are blanked as well, so one left from an
// earlier run cannot pass for a new one. The seed has to be set before shape_registry, whose rocks
// draw on it.
void run_registry(unsigned seed) {
    shape_table_reset();
    for (auto &n : shape_names) n[0] = '\0';
    seed_rand15(seed);
    shape_registry();
}

// Some symbol rows share a solid's name; a solid is named and of solid form.
bool is_named(int i, const char *name) { return std::strcmp(shape_names[i], name) == 0; }
// The first shape of that name; -1 when there is none.
int index_named(const char *name) {
    for (int i = 0; i < shape_count; i++)
        if (is_named(i, name)) return i;
    return -1;
}

// Shapes that keep their builders' coordinates instead of being normalised.
bool keeps_coordinates(int i) {
    // These kinds, together with the animated shapes below, are exempt from the check for a
    // centred shape of radius 1.
    if (shape_is_kind(i, prism_shape) || shape_is_kind(i, glass_ball_shape) ||
        shape_is_kind(i, mirror_ball_shape))
        return true;
    // Matches the exact index stored in a slot. The shape between two animated slots is not
    // covered and must be normalised like the rest.
    for (int a = 0; a < animated_slot_count; a++)
        if (animated_slots[a].shape == i) return true;
    return false;
}

// Shapes that are not the same on every run: rocks, clocks, animated shapes.
bool varies_between_runs(int i) {
    // Rocks are recognised by name, clocks and animated shapes by the indexes the registry
    // recorded for them.
    if (is_named(i, "rock")) return true;
    for (int c : clock_slots)
        if (c == i) return true;
    for (int a = 0; a < animated_slot_count; a++)
        if (animated_slots[a].shape == i) return true;
    return false;
}

bool same_shape(const shape_record &a, const shape_record &b) {
    // The counts are compared first because they set how many bytes are compared below. Entries
    // beyond the counts are ignored, so leftovers of an earlier shape do no harm.
    if (a.dim != b.dim || a.vertex_count != b.vertex_count || a.edge_count != b.edge_count)
        return false;
    // A comparison of bytes, with no tolerance: two runs must give the same bits. It covers all
    // MAX_SHAPE_DIM coordinates of a vertex, including those beyond dim.
    return std::memcmp(a.vertices, b.vertices, sizeof(float) * MAX_SHAPE_DIM * a.vertex_count) == 0 &&
           std::memcmp(a.edges, b.edges, sizeof(int32_t) * 2 * a.edge_count) == 0;
}

class registry : public ::testing::Test {
protected:
    // Every test of this fixture starts from a complete registry run with the same seed, so the
    // rocks are the same each time.
    void SetUp() override { run_registry(12345); }
};

} // namespace

// The registry builds the committed listing: every index with its name and
// form, and the size of every shape that is the same on every run.
TEST_F(registry, builds_the_committed_listing) {
    const std::vector<listed_shape> &listing = committed_listing();
    ASSERT_EQ((int)listing.size(), shape_count);
    for (int i = 0; i < shape_count; i++) {
        const listed_shape &l = listing[i];
        SCOPED_TRACE("docs/shapes.txt line " + std::to_string(i + 1));
        ASSERT_EQ(l.index, i);
        EXPECT_EQ(l.name, shape_names[i]);
        EXPECT_EQ(l.form, shape_form_name(shape_forms[i]));
        if (varies_between_runs(i)) continue;
        EXPECT_EQ(l.dim, shape_table[i].dim);
        EXPECT_EQ(l.vertices, shape_table[i].vertex_count);
        EXPECT_EQ(l.edges, shape_table[i].edge_count);
    }
}

TEST_F(registry, first_and_last_shapes_and_the_special_kinds) {
    // Guards the fixed indexes 0 to 2 and the index shape_count - 1 used below.
    ASSERT_GE(shape_count, 3);
    EXPECT_TRUE(is_named(0, "tetrahedron"));
    // Vertices and edges of the first three solids: tetrahedron 4 and 6, cube 8 and 12, octahedron
    // 6 and 12. The cube and the octahedron share their edge count, so the vertices tell them
    // apart.
    EXPECT_EQ(shape_table[0].vertex_count, 4);
    EXPECT_EQ(shape_table[0].edge_count, 6);
    EXPECT_EQ(shape_table[1].vertex_count, 8);
    EXPECT_EQ(shape_table[1].edge_count, 12);
    EXPECT_EQ(shape_table[2].vertex_count, 6);
    EXPECT_EQ(shape_table[2].edge_count, 12);
    EXPECT_TRUE(is_named(shape_count - 1, "rock"));

    // The value is used as an array index from here on, so a negative one has to stop the test.
    ASSERT_GE(prism_shape, 0);
    EXPECT_TRUE(is_named(prism_shape, "prism_pair"));
    EXPECT_TRUE(is_named(prism_shape + 1, "prism_pair"));
    // Each kind is a pair of neighbouring entries: two prism shapes, then sphere and ring for the
    // glass ball, then sphere and ring for the mirror ball. With the prism at 487 the balls start
    // at 489 and 491.
    EXPECT_EQ(glass_ball_shape, prism_shape + 2);
    EXPECT_EQ(mirror_ball_shape, glass_ball_shape + 2);
    for (int kind : { glass_ball_shape, mirror_ball_shape }) {
        EXPECT_TRUE(is_named(kind, "lens_sphere"));
        EXPECT_TRUE(is_named(kind + 1, "lens_ring"));
    }
    // Both balls have identical geometry, so code that must tell them apart needs the shape index
    // and not the vertices.
    EXPECT_TRUE(same_shape(shape_table[glass_ball_shape], shape_table[mirror_ball_shape]));
    EXPECT_TRUE(same_shape(shape_table[glass_ball_shape + 1], shape_table[mirror_ball_shape + 1]));
}

// The special indexes and slots are where the committed listing has their
// shapes: the magnifier on the magnifying glass, the prism and lens kinds on
// the first prism_pair and the two lens_sphere runs, the clocks, and each
// animated slot followed by the flat outline of its figure.
TEST_F(registry, special_kinds_and_slots_are_where_the_listing_has_their_shapes) {
    const std::vector<listed_shape> &listing = committed_listing();
    ASSERT_EQ((int)listing.size(), shape_count);
    ASSERT_EQ(animated_slot_count, 16);
    auto listed_at = [&](int i, const char *name, const char *form) {
        return i >= 0 && i < (int)listing.size() && listing[i].name == name && listing[i].form == form;
    };
    auto nth_listed = [&](const char *name, int nth) {
        for (const listed_shape &l : listing)
            if (l.name == name && nth-- == 0) return l.index;
        return -1;
    };
    EXPECT_EQ(magnifier_shape, nth_listed("magnifying_glass", 0));
    EXPECT_TRUE(listed_at(magnifier_shape + 1, "magnifying_glass", "extruded"));
    EXPECT_EQ(prism_shape, nth_listed("prism_pair", 0));
    EXPECT_EQ(glass_ball_shape, nth_listed("lens_sphere", 0));
    EXPECT_EQ(mirror_ball_shape, nth_listed("lens_sphere", 1));
    const char *clocks[4][2] = {{"analog_clock", "flat"}, {"analog_clock", "extruded"},
                                {"digital_clock", "flat"}, {"digital_clock", "extruded"}};
    for (int k = 0; k < 4; k++) EXPECT_TRUE(listed_at(clock_slots[k], clocks[k][0], clocks[k][1])) << k;
    for (int k = 0; k < animated_slot_count; k++) {
        int i = animated_slots[k].shape;
        EXPECT_TRUE(listed_at(i, shape_names[i], "solid")) << "slot " << k;
        EXPECT_EQ(i + 1 < shape_count ? listing[i + 1].form : "", "flat") << "slot " << k;
    }
    // The rocks close the table.
    int first_rock = nth_listed("rock", 0);
    ASSERT_GE(first_rock, 0);
    for (int i = first_rock; i < shape_count; i++) EXPECT_TRUE(is_named(i, "rock")) << i;
}

TEST_F(registry, every_shape_keeps_the_record_invariants) {
    for (int i = 0; i < shape_count; i++) {
        const shape_record &s = shape_table[i];
        // Adds the index and name to every failure below, since the checks themselves report bare
        // numbers.
        SCOPED_TRACE(std::to_string(i) + " " + shape_names[i]);
        EXPECT_NE(shape_names[i][0], '\0');
        ASSERT_GE(s.dim, 3);
        ASSERT_LE(s.dim, MAX_SHAPE_DIM);
        // The counts bound the loops that follow. Beyond these limits they would read outside the
        // record, hence ASSERT and not EXPECT.
        ASSERT_LE(s.vertex_count, MAX_SHAPE_VERTICES);
        ASSERT_LE(s.edge_count, MAX_SHAPE_EDGES);
        for (int e = 0; e < s.edge_count; e++)
            for (int end = 0; end < 2; end++) {
                // Both ends must name a stored vertex. In a shape without vertices no index
                // qualifies, so it can have no edges either.
                EXPECT_GE(s.edges[e][end], 0);
                EXPECT_LT(s.edges[e][end], s.vertex_count) << "edge " << e;
            }
        // Coordinates above the shape's own dimension must be exactly 0. For a three-dimensional
        // shape that covers index 3 up to MAX_SHAPE_DIM - 1.
        for (int v = 0; v < s.vertex_count; v++)
            for (int k = s.dim; k < MAX_SHAPE_DIM; k++) EXPECT_EQ(s.vertices[v][k], 0.0f);
        // Shapes with their builders' coordinates follow other sizes. An empty shape has no
        // centre, and the mean below would divide by zero.
        if (keeps_coordinates(i) || s.vertex_count == 0) continue;
        double farthest = 0, centre[MAX_SHAPE_DIM] = { 0 };
        for (int v = 0; v < s.vertex_count; v++) {
            double r2 = 0;
            for (int k = 0; k < s.dim; k++) {
                centre[k] += s.vertices[v][k];
                r2 += (double)s.vertices[v][k] * s.vertices[v][k];
            }
            // Keeps the largest squared distance, so the root is taken once at the end.
            farthest = std::max(farthest, r2);
        }
        // The centre is the mean of the vertices, not the middle of the bounding box. The sums are
        // kept in double so that adding many floats does not use up the tolerance.
        for (int k = 0; k < s.dim; k++) EXPECT_NEAR(centre[k] / s.vertex_count, 0.0, 1e-6) << k;
        EXPECT_NEAR(std::sqrt(farthest), 1.0, 1e-6);
    }
}

TEST_F(registry, unnormalised_shapes_keep_their_builders_sizes) {
    ASSERT_GE(glass_ball_shape, 0);
    // Measures from the origin over the first three coordinates, without subtracting a centre.
    auto farthest = [](const shape_record &s) {
        double m = 0;
        for (int v = 0; v < s.vertex_count; v++)
            m = std::max(m, std::sqrt((double)s.vertices[v][0] * s.vertices[v][0] +
                                      (double)s.vertices[v][1] * s.vertices[v][1] +
                                      (double)s.vertices[v][2] * s.vertices[v][2]));
        return m;
    };
    // The ring must stay slightly wider than the sphere, 0.95 against 0.9. Normalising would bring
    // both to 1 and lose that difference.
    EXPECT_NEAR(farthest(shape_table[glass_ball_shape]), 0.9, 1e-6);
    EXPECT_NEAR(farthest(shape_table[glass_ball_shape + 1]), 0.95, 1e-6);
    // Compared exactly: the builder's numbers must reach the table as plain floats, with no
    // scaling or shift in between.
    EXPECT_EQ(shape_table[prism_shape].vertices[2][1], 0.72f);
    EXPECT_EQ(shape_table[prism_shape].vertices[2][2], -0.4f);
}

TEST(registry_runs, only_rocks_clocks_and_animated_shapes_change_between_runs) {
    // Static, because a whole table of shape records is large for the stack.
    static shape_record first[MAX_SHAPES];
    run_registry(1);
    int count = shape_count;
    // The next run fills the same global table, so the first result has to be copied out before
    // it.
    std::memcpy(first, shape_table, sizeof first);
    run_registry(2);
    // Shapes are compared index by index, which makes sense only if both runs registered the same
    // number.
    ASSERT_EQ(shape_count, count);
    int rocks_differing = 0;
    for (int i = 0; i < count; i++) {
        // The else below belongs to this if, because Google Test's macros are written to leave no
        // open if behind. Clocks and animated shapes reach neither check: they may differ but need
        // not.
        if (!varies_between_runs(i)) EXPECT_TRUE(same_shape(first[i], shape_table[i])) << i;
        else if (is_named(i, "rock") && !same_shape(first[i], shape_table[i])) rocks_differing++;
    }
    // At least one rock has to change with the seed. Without this the test would also pass if the
    // seed had no effect.
    EXPECT_GT(rocks_differing, 0);
}

// The groups run from shape 0 in registry order and are named afresh by
// every run of the registry (the tests run it more than once).
TEST_F(registry, groups_start_at_zero_rise_and_are_named_afresh_each_run) {
    for (int run = 0; run < 2; run++) {
        SCOPED_TRACE(run);
        if (run == 1) run_registry(7);
        ASSERT_GT(shape_group_count, 1);
        EXPECT_EQ(shape_groups[0].first, 0);
        for (int g = 0; g < shape_group_count; g++) {
            SCOPED_TRACE(g);
            ASSERT_NE(shape_groups[g].name, nullptr);
            EXPECT_GT(std::strlen(shape_groups[g].name), 0u);
            EXPECT_LT(shape_groups[g].first, shape_count);
            if (g > 0) {
                EXPECT_GT(shape_groups[g].first, shape_groups[g - 1].first);
            }
        }
        EXPECT_STREQ(shape_groups[shape_group_count - 1].name, "Rocks");
        EXPECT_TRUE(is_named(shape_groups[shape_group_count - 1].first, "rock"));
        EXPECT_FALSE(is_named(shape_groups[shape_group_count - 1].first - 1, "rock"));
    }
}

// --- the shape tool ----------------------------------------------------------

namespace {

// Exit status and both output streams of one tool run. The status is -1 if the command did not end
// normally, a value no test expects.
struct tool_result {
    int         status;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string read_file(const std::string &path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the tool through the shell and waits for it. The arguments go into the command as they are,
// so a caller has to quote paths itself.
tool_result run_tool(const std::string &args) {
    // One file pair per process: ctest runs these cases side by side.
    std::string base =
        ::testing::TempDir() + "tessaviron_shapes_test_" + std::to_string(getpid());
    // Each call from one process reuses the same two files. That works because a call reads and
    // removes them before it returns.
    std::string cmd = std::string("'") + TESSAVIRON_SHAPES_PATH + "' " + args + " >'" + base +
                      ".out' 2>'" + base + ".err'";
    int raw = std::system(cmd.c_str());
    tool_result r;
    // std::system returns a wait status, not the exit code, so the code has to be extracted.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read_file(base + ".out");
    r.err = read_file(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return r;
}

// The prefixes end in a blank, so \"v \" does not count other OBJ records that merely begin with
// v.
int count_lines_starting(const std::string &text, const std::string &prefix) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) n++;
    return n;
}

} // namespace

TEST_F(registry, tool_lists_every_shape_with_its_name_form_and_size) {
    tool_result r = run_tool("");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    int index = 0;
    for (std::string line; std::getline(in, line); index++) {
        SCOPED_TRACE(line);
        ASSERT_LT(index, shape_count);
        std::istringstream fields(line);
        int i, dim, vertices, edges;
        std::string name, form, extra;
        ASSERT_TRUE(fields >> i >> name >> form >> dim >> vertices >> edges);
        EXPECT_FALSE(fields >> extra);
        EXPECT_EQ(line.find("  "), std::string::npos);
        EXPECT_EQ(i, index);
        EXPECT_EQ(name, shape_names[index]);
        EXPECT_EQ(form, shape_form_name(shape_forms[index]));
        if (varies_between_runs(index)) continue;
        EXPECT_EQ(dim, shape_table[index].dim);
        EXPECT_EQ(vertices, shape_table[index].vertex_count);
        EXPECT_EQ(edges, shape_table[index].edge_count);
    }
    EXPECT_EQ(index, shape_count);
}

// At the sheet's pose the listing is the committed one, line for line (the
// rocks from the sheet's seed, the clocks at 10:10:30); tools/make_shape_sheet.sh
// writes it anew.
TEST(shape_tool, listing_at_the_sheet_pose_is_the_committed_listing) {
    tool_result r = run_tool("--sheet-pose");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream now(r.out), committed(read_file(TESSAVIRON_SOURCE_DIR "/docs/shapes.txt"));
    int line = 1;
    for (std::string a, b;; line++) {
        bool more_now = (bool)std::getline(now, a), more_committed = (bool)std::getline(committed, b);
        ASSERT_EQ(more_now, more_committed) << "the listings differ in length at line " << line;
        if (!more_now) break;
        ASSERT_EQ(a, b) << "docs/shapes.txt line " << line << " is not the registry's";
    }
    EXPECT_GT(line, 1);
}

TEST_F(registry, tool_exports_a_shape_as_obj_and_svg) {
    // Shape 1 is the cube, with 8 vertices and 12 edges.
    const shape_record &cube = shape_table[1];
    tool_result obj = run_tool("--obj 1");
    ASSERT_EQ(obj.status, 0) << obj.err;
    EXPECT_EQ(count_lines_starting(obj.out, "v "), cube.vertex_count);
    EXPECT_EQ(count_lines_starting(obj.out, "l "), cube.edge_count);
    // OBJ indexes count from 1; the first cube edge joins its corners 0 and 1.
    EXPECT_NE(obj.out.find("\nl 1 2\n"), std::string::npos);
    // A cube corner at unit distance has coordinates of 1 / sqrt(3). Nine significant digits are
    // enough to read a float back exactly, and this is how the nearest float prints.
    EXPECT_NE(obj.out.find("\nv -0.577350259 -0.577350259 -0.577350259\n"), std::string::npos);

    tool_result svg = run_tool("--svg 1");
    ASSERT_EQ(svg.status, 0) << svg.err;
    EXPECT_EQ(count_lines_starting(svg.out, "<line "), cube.edge_count);
    EXPECT_NE(svg.out.find("<svg "), std::string::npos);
    EXPECT_NE(svg.out.find("</svg>"), std::string::npos);
}

TEST_F(registry, tool_rejects_a_bad_index_with_status_two) {
    // Five ways to go wrong: one past the last index, a negative index, a word instead of a
    // number, a missing value and an unknown option.
    for (const std::string &args : { std::string("--obj ") + std::to_string(shape_count),
                                     std::string("--svg -1"), std::string("--obj cube"),
                                     std::string("--obj"), std::string("--bogus") }) {
        SCOPED_TRACE(args);
        tool_result r = run_tool(args);
        EXPECT_EQ(r.status, 2);
        // The message belongs on the error stream. Output redirected to a file must not end up
        // holding an error text in place of a shape.
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
}

// --- the shape sheet ---------------------------------------------------------

namespace {

// The process number keeps tests that run side by side apart, and the word in the name separates
// the files of a single test.
std::string sheet_path(const char *what) {
    return ::testing::TempDir() + "tessaviron_sheet_" + what + "_" + std::to_string(getpid()) +
           ".svg";
}

void write_text(const std::string &path, const std::string &text) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool is started to read it. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

int count_of(const std::string &text, const std::string &part) {
    int n = 0;
    // The search resumes one character after the last hit.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

// The text with the first number after `anchor` (in the first path after it)
// moved by `delta`.
std::string with_path_number_moved(const std::string &text, const std::string &anchor,
                                   int delta) {
    // The searched text is five characters long, so adding 5 lands on the first digit after the M.
    // The search starts at the anchor, which selects that shape's cell.
    size_t at = text.find(" d=\"M", text.find(anchor)) + 5;
    // Takes digits alone, so the number is expected to be whole and without a sign. The path
    // counts in tenths of a pixel.
    size_t end = text.find_first_not_of("0123456789", at);
    long v = std::stol(text.substr(at, end - at));
    // The text is put together anew rather than overwritten, since the moved number may have more
    // digits than before.
    return text.substr(0, at) + std::to_string(v + delta) + text.substr(end);
}

} // namespace

TEST_F(registry, tool_draws_every_shape_on_a_sheet_under_its_group_the_same_every_run) {
    const std::string first = sheet_path("first"), second = sheet_path("second");
    tool_result r = run_tool("--sheet '" + first + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(run_tool("--sheet '" + second + "'").status, 0);
    std::string sheet = read_file(first);
    // Rocks from the sheet's own seed: two runs draw the same sheet.
    EXPECT_EQ(sheet, read_file(second));
    EXPECT_EQ(count_of(sheet, "<g transform=\"translate("), shape_count);
    EXPECT_EQ(count_of(sheet, "<path d=\""), shape_count);
    for (int g = 0; g < shape_group_count; g++)
        EXPECT_NE(sheet.find(std::string(">") + shape_groups[g].name + ", shapes "), std::string::npos) << g;
    for (int i : { 0, clock_slots[0], magnifier_shape, index_named("simplex:5"), shape_count - 1 }) {
        std::string label = ">" + std::to_string(i) + " " + shape_names[i] + "</text>";
        EXPECT_NE(sheet.find(label), std::string::npos) << label;
    }
    // Cells in registry order: each label after the one before.
    size_t last = 0;
    for (int i = 0; i < shape_count; i++) {
        size_t at = sheet.find("<title>" + std::to_string(i) + " " + shape_names[i] + " (", last);
        ASSERT_NE(at, std::string::npos) << i;
        last = at;
    }
    std::remove(first.c_str());
    std::remove(second.c_str());
}

// The check passes the sheet as drawn (and a path coordinate a tenth of a
// pixel off, as two C libraries may round) and fails, naming the first cell
// that differs, a moved point, a renamed or a missing shape, another pose.
TEST_F(registry, tool_check_sheet_fails_when_the_sheet_no_longer_matches_the_shapes) {
    const std::string path = sheet_path("check");
    ASSERT_EQ(run_tool("--sheet '" + path + "'").status, 0);
    const std::string sheet = read_file(path);
    struct sheet_case {
        const char *what;
        std::string text;
        const char *options;
        int         status;
        const char *named_cell;
    };
    const std::string missing_last = sheet.substr(0, sheet.rfind("<g transform=\"translate(")) + "</svg>\n";
    auto cell = [](int i) { return std::to_string(i) + " " + shape_names[i]; };
    const int star = index_named("stella_octangula"), hexagram = index_named("unicursal_hexagram");
    const int animated = animated_slots[0].shape;
    const std::string last_but_one = cell(shape_count - 2) + " (solid)";
    const std::string named[3] = {cell(hexagram) + " (solid)", cell(star) + " (solid)",
                                  cell(animated) + " (solid)"};
    std::string renamed = sheet;
    renamed.replace(renamed.find(">" + cell(star) + "<"), cell(star).size() + 2,
                    ">" + cell(star).substr(0, cell(star).size() - 1) + "o<");
    const sheet_case cases[] = {
        {"as drawn",                 sheet,                                          "",             0, nullptr},
        {"a tenth of a pixel off",   with_path_number_moved(sheet, "<title>1 ", 1),  "",          0, nullptr},
        {"a point moved",            with_path_number_moved(sheet, "<title>" + cell(hexagram) + " ", 4),
                                                                                     "",          1, named[0].c_str()},
        {"a shape renamed",          renamed,                                        "",          1, named[1].c_str()},
        {"the last shape missing",   missing_last,                                   "",          1, last_but_one.c_str()},
        {"animated at another time", sheet,                                          "--time 1 ", 1, named[2].c_str()},
    };
    for (const sheet_case &c : cases) {
        SCOPED_TRACE(c.what);
        write_text(path, c.text);
        tool_result r = run_tool(std::string(c.options) + "--check-sheet '" + path + "'");
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.named_cell) EXPECT_NE(r.err.find(c.named_cell), std::string::npos) << r.err;
        else EXPECT_TRUE(r.err.empty()) << r.err;
    }
    std::remove(path.c_str());
    EXPECT_EQ(run_tool("--check-sheet '" + path + "'").status, 2);
}

namespace {

// One cell of a sheet: its unit circle, the points of its path (tenths of a
// pixel from the cell's corner) and the text of its label lines.
struct sheet_cell {
    int                              centre_x = 0, centre_y = 0, unit = 0;
    std::vector<std::pair<long, long>> points;
    std::vector<std::string>         labels;
};

// The cell of shape `index`, read from the sheet's text.
sheet_cell read_cell(const std::string &sheet, int index) {
    sheet_cell cell;
    size_t at = sheet.find("\"><title>" + std::to_string(index) + " ");
    if (at == std::string::npos) return cell;
    size_t end = sheet.find("</text></g>\n", at);
    if (end == std::string::npos) end = sheet.size();
    else end += 7;
    const std::string text = sheet.substr(at, end - at);
    std::sscanf(text.c_str() + text.find("<circle "), "<circle cx=\"%d\" cy=\"%d\" r=\"%d\"",
                &cell.centre_x, &cell.centre_y, &cell.unit);
    size_t d = text.find(" d=\"") + 4, d_end = text.find('"', d);
    for (size_t p = d; p < d_end;) {
        long x, y;
        int used = 0;
        if (std::sscanf(text.c_str() + p + 1, "%ld %ld%n", &x, &y, &used) != 2) break;
        cell.points.push_back({x, y});
        p += 1 + used;
    }
    for (size_t t = text.find("<text"); t != std::string::npos; t = text.find("<text", t + 1)) {
        size_t open = text.find('>', t) + 1;
        cell.labels.push_back(text.substr(open, text.find('<', open) - open));
    }
    return cell;
}

} // namespace

// Every drawing lies wholly inside its cell's drawing area (the unit circle's
// centre is the area's middle); a shape of 4 to 6 dimensions shows each of its
// vertices at a point of its own (at rest their extra axes fold onto the
// centre: 509 to 511 were the same 7 points); a shape whose points all lie in
// the xy plane is seen face-on; a drawing too big for its cell is drawn
// smaller, its unit circle with it.
TEST_F(registry, tool_sheet_shows_every_shape_whole_and_the_flat_ones_face_on) {
    const std::string path = sheet_path("gallery");
    ASSERT_EQ(run_tool("--sheet '" + path + "'").status, 0);
    const std::string sheet = read_file(path);
    std::remove(path.c_str());
    int drawn_smaller = 0;
    for (int i = 0; i < shape_count; i++) {
        SCOPED_TRACE(std::to_string(i) + " " + shape_names[i]);
        const sheet_cell cell = read_cell(sheet, i);
        ASSERT_GT(cell.unit, 0);
        ASSERT_EQ(cell.points.size() > 0, shape_table[i].edge_count > 0);
        for (const auto &p : cell.points) {
            EXPECT_GE(p.first, 0);
            EXPECT_LE(p.first, 20 * cell.centre_x);
            EXPECT_GE(p.second, 0);
            EXPECT_LE(p.second, 20 * cell.centre_y);
        }
        if (cell.unit < 55) drawn_smaller++;
        const shape_record &s = shape_table[i];
        if (s.dim > 3) {
            std::set<std::pair<long, long>> apart(cell.points.begin(), cell.points.end());
            EXPECT_EQ((int)apart.size(), s.vertex_count);
        }
        bool flat = true;
        for (int v = 0; v < s.vertex_count; v++) flat &= s.vertices[v][2] == 0.0f;
        bool clock = false;
        for (int c : clock_slots) clock |= c == i;
        if (s.dim == 3 && flat && !clock) {
            // Each path point is a vertex seen from the front: x right, y up.
            for (const auto &p : cell.points) {
                bool found = false;
                for (int v = 0; v < s.vertex_count && !found; v++) {
                    long x = std::lround(10.0 * (cell.centre_x + cell.unit * s.vertices[v][0]));
                    long y = std::lround(10.0 * (cell.centre_y - cell.unit * s.vertices[v][1]));
                    found = std::labs(p.first - x) <= 1 && std::labs(p.second - y) <= 1;
                }
                EXPECT_TRUE(found) << "point " << p.first << " " << p.second;
            }
        }
    }
    EXPECT_GT(drawn_smaller, 0);   // the lighthouse at least reaches past its cell
}

// The second label line says what a builder's parameter code is, and the form
// or role where cells share a name.
TEST_F(registry, tool_sheet_labels_say_what_a_code_and_a_shared_name_leave_unsaid) {
    const std::string path = sheet_path("labels");
    ASSERT_EQ(run_tool("--sheet '" + path + "'").status, 0);
    const std::string sheet = read_file(path);
    std::remove(path.c_str());
    const int cactus = index_named("cactus"), tankard = index_named("tankard");
    struct label_case {
        int         index;
        const char *second_line;   // null: the cell has one label line
    };
    const label_case cases[] = {
        {index_named("hypercube:3"),         "cube"},
        {index_named("cross_polytope:3"),    "octahedron"},
        {index_named("hypercube:4"),         "tesseract"},
        {index_named("simplex:5"),           "5-cell"},
        {index_named("star_polygon:5,2"),    "pentagram"},
        {index_named("prism:3"),             "triangular prism"},
        {index_named("spike_ball:2,0.55,0"), "12 spikes, 6 short"},
        {index_named("lathe_shape:pawn"),    "turned pawn"},
        {cactus,                             "flat"},
        {cactus + 1,                         "extruded"},
        {tankard,                            "solid"},
        {glass_ball_shape,                   "glass ball"},
        {glass_ball_shape + 1,               "glass ball"},
        {mirror_ball_shape,                  "mirror ball"},
        {mirror_ball_shape + 1,              "mirror ball"},
        {prism_shape + 1,                    "its cross-section"},
        {index_named("tetrahedron"),         nullptr},
        {index_named("rock"),                nullptr},
    };
    for (const label_case &c : cases) {
        ASSERT_GE(c.index, 0);
        SCOPED_TRACE(std::to_string(c.index) + " " + shape_names[c.index]);
        const sheet_cell cell = read_cell(sheet, c.index);
        ASSERT_GE(cell.labels.size(), 1u);
        EXPECT_EQ(cell.labels[0], std::to_string(c.index) + " " + shape_names[c.index]);
        if (c.second_line) {
            ASSERT_EQ(cell.labels.size(), 2u);
            EXPECT_EQ(cell.labels[1], c.second_line);
        } else {
            EXPECT_EQ(cell.labels.size(), 1u);
        }
    }
}

// --- the shape tool's failures -------------------------------------------------

namespace {

// Runs a shell command line in which TOOL stands for the shape tool and DIR
// for a fresh folder of this process; status and standard error.
tool_result run_shell(const std::string &line, const std::string &dir) {
    std::string cmd = line;
    for (size_t at; (at = cmd.find("TOOL")) != std::string::npos;)
        cmd.replace(at, 4, std::string("'") + TESSAVIRON_SHAPES_PATH + "'");
    for (size_t at; (at = cmd.find("DIR")) != std::string::npos;) cmd.replace(at, 3, dir);
    const std::string err = dir + "/.err";
    int raw = std::system(("( " + cmd + " ) 2>'" + err + "'").c_str());
    tool_result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = read_file(err);
    std::remove(err.c_str());
    return r;
}

std::vector<std::string> files_in(const std::string &dir) {
    std::vector<std::string> names;
    std::string list = dir + "/.list";
    std::system(("ls -A '" + dir + "' | grep -v '^\\.list$' >'" + list + "'").c_str());
    std::istringstream in(read_file(list));
    for (std::string name; std::getline(in, name);) names.push_back(name);
    std::remove(list.c_str());
    return names;
}

} // namespace

// Output that cannot be written, a time that is no pose, and a sheet to check
// that is no regular file all end with a message and status 2; a sheet that
// cannot be written whole leaves the old one whole and nothing beside it.
// (Before: /dev/full took the listing with status 0, --time nan drew
// "v nan nan nan", a FIFO to check hung the tool, and a sheet cut short by a
// full disk was left cut short in place.)
TEST(shape_tool_failures, end_with_a_message_and_leave_the_old_sheet_whole) {
    const std::string dir = ::testing::TempDir() + "tessaviron_tool_failures_" + std::to_string(getpid());
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    const std::string old_sheet = "<svg>an old sheet</svg>\n";
    struct failure_case {
        const char *what;
        const char *line;
        const char *message;
    };
    // The FIFO case runs under a bound: a tool that waits for a writer is
    // ended after a minute and fails the case.
    const failure_case cases[] = {
        {"the listing to a full device",   "TOOL >/dev/full",                          "cannot write the standard output"},
        {"an OBJ to a full device",        "TOOL --obj 1 >/dev/full",                  "cannot write the standard output"},
        {"an SVG to a full device",        "TOOL --svg 1 >/dev/full",                  "cannot write the standard output"},
        {"the usage to a full device",     "TOOL --help >/dev/full",                   "cannot write the standard output"},
        {"a time that is not a number",    "TOOL --time nan --obj 391 >DIR/out",       "bad time 'nan'"},
        {"an infinite time",               "TOOL --time inf --obj 391 >DIR/out",       "bad time 'inf'"},
        {"a time past the float range",    "TOOL --time 1e39 --obj 391 >DIR/out",      "bad time '1e39'"},
        {"a time before the start",        "TOOL --time -2 --obj 391 >DIR/out",        "bad time '-2'"},
        {"a FIFO to check",                "mkfifo DIR/fifo && timeout 60 TOOL --check-sheet DIR/fifo", "not a regular file"},
        {"a directory to check",           "TOOL --check-sheet DIR",                   "not a regular file"},
        {"a sheet over a device",          "TOOL --sheet /dev/full",                   "not a regular file"},
        {"a sheet in a missing folder",    "TOOL --sheet DIR/missing/sheet.svg",       "cannot write"},
        // A file-size limit with its signal ignored: the write fails with
        // EFBIG partway, as on a full disk.
        {"a sheet cut short",              "trap '' XFSZ; ulimit -f 64; exec TOOL --sheet DIR/sheet.svg", "cannot write"},
    };
    for (const failure_case &c : cases) {
        SCOPED_TRACE(c.what);
        write_text(dir + "/sheet.svg", old_sheet);
        std::remove((dir + "/out").c_str());
        std::remove((dir + "/fifo").c_str());
        tool_result r = run_shell(c.line, dir);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(read_file(dir + "/out"), "");
        EXPECT_EQ(read_file(dir + "/sheet.svg"), old_sheet);
        std::remove((dir + "/fifo").c_str());
        std::remove((dir + "/out").c_str());
        EXPECT_EQ(files_in(dir), std::vector<std::string>{"sheet.svg"});
    }
    struct stat st;
    ASSERT_EQ(stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    // Written whole, the new sheet replaces the old one, readable by all as
    // the umask allows, with nothing left beside it; the times the field
    // gives are accepted.
    tool_result ok = run_shell("umask 022; TOOL --sheet DIR/sheet.svg && TOOL --time 0 --obj 391 >/dev/null && "
                               "TOOL --time 1000000 --obj 391 >/dev/null", dir);
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_NE(read_file(dir + "/sheet.svg").find("</svg>"), std::string::npos);
    EXPECT_EQ(files_in(dir), std::vector<std::string>{"sheet.svg"});
    ASSERT_EQ(stat((dir + "/sheet.svg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    std::system(("rm -rf '" + dir + "'").c_str());
}
