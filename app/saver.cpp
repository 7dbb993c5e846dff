// Screensaver input callbacks: not built yet.
#include "app/saver.h"

void install_saver_callbacks(GLFWwindow *) {}
