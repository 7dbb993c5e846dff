// The GLFW, OpenGL and GLU headers, included the same way everywhere. GLFW
// brings in gl.h and glu.h itself (GLFW_INCLUDE_GLU) after defining what
// Windows' headers expect from windows.h (APIENTRY, WINGDIAPI, CALLBACK), so
// no file includes them in an order that works on one platform only. Windows'
// gl.h stops at OpenGL 1.1: the later enums used here are defined below.
#pragma once

#ifndef GLFW_INCLUDE_GLU
#define GLFW_INCLUDE_GLU
#endif
#include <GLFW/glfw3.h>

#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif
#ifndef GL_ALIASED_LINE_WIDTH_RANGE
#define GL_ALIASED_LINE_WIDTH_RANGE 0x846E
#endif
