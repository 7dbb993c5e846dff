// The look a real start-up chooses: by the renderer the probe window finds
// (the light look on a software GL), or as an option or TESSAVIRON_LOOK
// forces it. The frame benchmark's start-up mode runs the programs' start-up
// and prints the look. Skipped without DISPLAY.
#include <gtest/gtest.h>

#include "gl_test_window.h"

#include "render/gl_headers.h"

#include <string>

#include "e2e_util.h"
#include "render/look.h"

namespace {

// The look the bench's start-up chose, from its "startup: ms=M look=NAME" line.
std::string chosen_look(const std::string &prefix, const std::string &args) {
    std::string out = run_capture(prefix + " '" TESSAVIRON_BENCH_PATH "' --frames 0 --warmup 0 --startup " +
                                  args + " 2>&1");
    size_t at = out.find("look=");
    if (at == std::string::npos) return "(none in: " + out.substr(0, 200) + ")";
    return out.substr(at + 5, out.find_first_of(" \n", at) - at - 5);
}

TEST(look_run, start_up_chooses_by_the_renderer_unless_forced) {
    if (!display_available()) GTEST_SKIP() << "no X display: set DISPLAY (tools/run_tests.sh starts Xvfb)";
    GLFWwindow *window = open_gl_test_window(64, 64, "renderer");
    if (!window) GTEST_SKIP() << "no GL window could be made";
    std::string renderer = (const char *)glGetString(GL_RENDERER);
    close_gl_test_window(&window);
    const char *by_renderer = look_rows[renderer_is_software(renderer.c_str()) ? LOOK_LIGHT : LOOK_FULL].name;

    struct case_row { const char *env; const char *args; const char *look; };
    const case_row cases[] = {
        {"env -u TESSAVIRON_LOOK",      "",             by_renderer},
        {"env -u TESSAVIRON_LOOK",      "--full-look",  "FULL"},
        {"env -u TESSAVIRON_LOOK",      "--light-look", "LIGHT"},
        {"env TESSAVIRON_LOOK=full",    "",             "FULL"},
        {"env TESSAVIRON_LOOK=light",   "--full-look",  "FULL"},
    };
    for (const case_row &c : cases)
        EXPECT_EQ(chosen_look(c.env, c.args), c.look) << c.env << " " << c.args << " on " << renderer;
}

}  // namespace
