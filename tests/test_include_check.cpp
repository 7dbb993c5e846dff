// The include check over small trees written for each case: a header of a
// higher folder, a circle of two or three modules (a platform file counting
// as its header's module), a mutable global declared outside its folder's
// state header, and the includes and declarations that are allowed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_util.h"

namespace {

// One file of a case's tree. The path is relative to the tree's root and needs a folder part,
// since the folder decides what the file may include. It goes into a single-quoted shell word, so
// it must hold no single quote. The text is written out byte for byte, so line numbers in an
// expected fault count its \n characters.
struct tree_file {
    const char *path;
    const char *text;
};

// One tree and the verdict expected on it; the failure messages begin with what, to tell the cases
// apart.
struct include_case {
    const char             *what;
    std::vector<tree_file>  files;
    bool                    passes;
    const char             *reported;  // a piece of the fault line; empty when it passes
};

const include_case INCLUDE_CASES[] = {
    {"render reaches up into app",
     {{"render/draw.cpp", "#include \"render/draw.h\"\n#include \"app/app_state.h\"\n"},
      {"render/draw.h", "#pragma once\n"}, {"app/app_state.h", "#pragma once\n"}},
     false, "render/draw.cpp includes app/app_state.h from a folder above its own"},
    {"the product reaches into the support library",
     {{"render/draw.cpp", "  #  include \"support/model.h\"\n"}, {"support/model.h", "#pragma once\n"}},
     false, "render/draw.cpp includes support/model.h"},
    {"shapes reaches into tests",
     {{"shapes/a.h", "#include \"tests/helper.h\"\n"}, {"tests/helper.h", "#pragma once\n"}},
     false, "shapes/a.h includes tests/helper.h"},
    {"two modules of one folder include each other",
     {{"render/glow.cpp", "#include \"render/glow.h\"\n#include \"render/wire.h\"\n"},
      {"render/glow.h", "#pragma once\n"},
      {"render/wire.cpp", "#include \"render/wire.h\"\n#include \"render/glow.h\"\n"},
      {"render/wire.h", "#pragma once\n"}},
     false, "circle: render/glow -> render/wire -> render/glow"},
    {"three modules round a circle, one a platform file",
     {{"app/window_system.h", "#pragma once\n"},
      {"app/window_system_x11.cpp", "#include \"app/window_system.h\"\n#include \"app/frame.h\"\n"},
      {"app/frame.cpp", "#include \"app/saver.h\"\n"}, {"app/frame.h", "#pragma once\n"},
      {"app/saver.cpp", "#include \"app/window_system.h\"\n"}, {"app/saver.h", "#pragma once\n"}},
     false, "circle: app/frame -> app/saver -> app/window_system -> app/frame"},
    {"a mutable global declared in a header other than its folder's state header",
     {{"render/draw.h", "#pragma once\nextern const int DRAW_LIMIT;\n  extern int drawn_count;\n"},
      {"render/render_state.h", "#pragma once\n"}},
     false, "render/draw.h:3 declares a mutable global outside render/render_state.h"},
    {"the state header of another folder is not this folder's",
     {{"field/render_state.h", "#pragma once\nextern int drawn_count;\n"}},
     false, "field/render_state.h:2 declares a mutable global outside field/field_state.h"},
    {"mutable globals in the state header, constants and C linkage elsewhere",
     {{"render/render_state.h", "#pragma once\n#include \"render/draw.h\"\nextern draw_record drawn;\n"},
      {"render/draw.h", "#pragma once\nstruct draw_record {};\nextern const int DRAW_LIMIT;\n"
                        "extern constexpr int DRAW_MAX = 4;\nextern \"C\" int c_entry();\n"},
      {"render/draw.cpp", "#include \"render/draw.h\"\n#include \"render/render_state.h\"\n"
                          "extern char **environ;\ndraw_record drawn;\n"},
      {"support/model.h", "#pragma once\nextern int model_mode;\n"}},
     true, ""},
    {"downward includes, a header with its source, users including anything",
     {{"base/records.h", "#pragma once\n"},
      {"render/draw.h", "#include \"base/records.h\"\n#include \"field/bodies.h\"\n"},
      {"render/draw.cpp", "#include \"render/draw.h\"\n#include <GLFW/glfw3.h>\n"},
      {"field/bodies.h", "#include \"shapes/table.h\"\n"}, {"shapes/table.h", "#pragma once\n"},
      {"app/frame.cpp", "#include \"render/draw.h\"\n#include \"app/frame.h\"\n"},
      {"support/model.h", "#include \"app/frame.h\"\n"}, {"app/frame.h", "#pragma once\n"},
      {"tests/test_a.cpp", "#include \"tests/helper.h\"\n#include \"support/model.h\"\n"},
      {"checks/check.cpp", "#include \"tests/helper.h\"\n"}, {"tests/helper.h", "#pragma once\n"}},
     true, ""},
};

TEST(include_check, reports_upward_includes_and_circles_and_passes_the_rest) {
    for (const include_case &c : INCLUDE_CASES) {
        // A new root for each case keeps one tree's files from adding includes or circles to the
        // next.
        std::string root = make_temp_dir();
        for (const tree_file &f : c.files) {
            std::string path = root + "/" + f.path;
            // Cut at the last slash, so root/render/draw.cpp gives root/render. The folder has to
            // exist before the stream opens, as ofstream makes none; -p accepts one already made
            // for an earlier file.
            std::string folder = path.substr(0, path.rfind('/'));
            run_capture("mkdir -p '" + folder + "'");
            // The temporary stream is closed at the end of this statement, so the text is on disk
            // before the check reads it.
            std::ofstream(path) << f.text;
        }
        std::string status_file = root + "/status";
        // The redirection belongs to echo alone, so the status file appears only after the check
        // has ended and its output still comes back in out.
        std::string out = run_capture(std::string("'") + INCLUDE_CHECK_PATH + "' '" + root +
                                      "'; echo $? >'" + status_file + "'");
        std::ifstream status_in(status_file);
        // Stays -1 if the status file is missing or empty, which matches neither expected status.
        int status = -1;
        status_in >> status;
        // A fault must give exactly 1, so a crash or the shell's 127 for a command not found
        // doesn't pass as one.
        EXPECT_EQ(status, c.passes ? 0 : 1) << c.what << ":\n" << out;
        if (!c.passes) {
            EXPECT_NE(out.find(c.reported), std::string::npos) << c.what << ":\n" << out;
        }
        run_capture("rm -rf '" + root + "'");
    }
}

}  // namespace
