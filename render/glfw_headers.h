// GLFW after the OpenGL headers of render/gl_headers.h, for the files that
// open windows, read the timer or the keys, or look up GL entry points: GLFW
// includes no GL header of its own (GLFW_INCLUDE_NONE).
#pragma once

#include "render/gl_headers.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
