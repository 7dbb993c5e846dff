// The GLFW, OpenGL and GLU headers, included the same way everywhere. GLFW
// brings in gl.h and glu.h itself (GLFW_INCLUDE_GLU) after defining what
// Windows' headers expect from windows.h (APIENTRY, WINGDIAPI, CALLBACK), so
// no file includes them in an order that works on one platform only.
// Windows' gl.h stops at OpenGL 1.1: the later names used here (framebuffer,
// buffer, multitexture and combiner enums) come from the system's glext.h,
// which mingw-w64 ships as Mesa does. It is included here, with APIENTRY
// still defined by GLFW, because GLFW 3.3 takes GLFW_INCLUDE_GLEXT only when
// it includes gl.h itself, not with glu.h.
#pragma once

#ifndef GLFW_INCLUDE_GLU
#define GLFW_INCLUDE_GLU
#endif
#include <GLFW/glfw3.h>

#include <GL/glext.h>
