// The look options and variable, and the renderer probe at start-up.
#include "app/look_choice.h"

#include "render/glfw_headers.h"

#include <cstring>

// The option and the variable's value of each forced look, and its line
// in the programs' usage.
struct look_option_row {
    const char  *option;
    const char  *env_value;
    look_request request;
    const char  *help;
};

static const look_option_row look_options[] = {
    {"--full-look",  "full",  LOOK_FORCED_FULL,
     "draw the full look, even on a GL that draws on the CPU"},
    {"--light-look", "light", LOOK_FORCED_LIGHT,
     "draw the light look: no multisampling, the glow from a quarter of the frame"},
};

void print_look_options(FILE *out, int column) {
    for (const look_option_row &row : look_options)
        std::fprintf(out, "  %-*s %s\n", column, row.option, row.help);
}

static const look_option_row *find_look_option(const char *arg) {
    for (const look_option_row &row : look_options)
        if (arg && std::strcmp(arg, row.option) == 0) return &row;
    return nullptr;
}

bool is_look_option(const char *arg) { return find_look_option(arg) != nullptr; }

look_request parse_look_request(int argc, const char *const *argv, const char *env_value) {
    look_request request = LOOK_BY_RENDERER;
    bool given = false;
    for (int i = 1; i < argc; i++)
        if (const look_option_row *row = find_look_option(argv[i])) {
            request = row->request;
            given = true;
        }
    if (given || !env_value) return request;
    for (const look_option_row &row : look_options)
        if (std::strcmp(env_value, row.env_value) == 0) return row.request;
    return LOOK_BY_RENDERER;
}

// True when the driver says its renderer is not accelerated: Mesa's
// GLX_MESA_query_renderer, asked of the current context (GLFW answers for
// GLX extensions too; elsewhere the extension is never there).
static bool renderer_not_accelerated() {
    typedef int (*query_renderer_integer_fn)(int attribute, unsigned int *value);
    const int renderer_accelerated = 0x8186;  // GLX_RENDERER_ACCELERATED_MESA
    if (!glfwExtensionSupported("GLX_MESA_query_renderer")) return false;
    query_renderer_integer_fn query = reinterpret_cast<query_renderer_integer_fn>(
        glfwGetProcAddress("glXQueryCurrentRendererIntegerMESA"));
    unsigned int accelerated = 1;
    return query && query(renderer_accelerated, &accelerated) && accelerated == 0;
}

look_kind choose_look(look_request request) {
    if (request != LOOK_BY_RENDERER) return decide_look(request, nullptr, false);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_FOCUSED, GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, 0);
    GLFWwindow *probe = glfwCreateWindow(1, 1, "Tessaviron", nullptr, nullptr);
    glfwDefaultWindowHints();
    if (!probe) return LOOK_FULL;
    glfwMakeContextCurrent(probe);
    look_kind look = decide_look(request, (const char *)glGetString(GL_RENDERER),
                                 renderer_not_accelerated());
    glfwMakeContextCurrent(nullptr);
    glfwDestroyWindow(probe);
    return look;
}
