// The app's keyboard controls, the fullscreen toggle and the key help.
#pragma once

struct GLFWwindow;

void on_key(GLFWwindow *window, int key, int scancode, int action, int mods);
void toggle_fullscreen(GLFWwindow *window);
// Prints the key help to standard output and flushes it.
void print_key_help();
