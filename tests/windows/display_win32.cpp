// The end-to-end helpers' display check, for the Windows build of the suite:
// under Windows (and Wine) a desktop is there whenever GLFW can start.
#include "e2e_util.h"

#include "render/glfw_headers.h"

bool display_available() {
    if (!glfwInit()) return false;
    glfwTerminate();
    return true;
}
