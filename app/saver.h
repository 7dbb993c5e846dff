// The screensaver's input: any key, click or real mouse movement ends it.
#pragma once

struct GLFWwindow;

void install_saver_callbacks(GLFWwindow *window);
