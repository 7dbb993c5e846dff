// The OpenGL headers, included the same way everywhere: gl.h, glu.h and
// glext.h. Windows' gl.h stops at OpenGL 1.1: the later names used here
// (framebuffer, buffer, multitexture and combiner enums) come from the
// system's glext.h, which mingw-w64 ships as Mesa does. mingw-w64's gl.h
// brings in windows.h for APIENTRY and WINGDIAPI; NOMINMAX and
// WIN32_LEAN_AND_MEAN keep its min and max macros and most of the rest out
// (elsewhere they mean nothing). GLFW comes with render/glfw_headers.h.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glext.h>
