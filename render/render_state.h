// Every mutable global of render/: what start-up found out about GL, the
// bloom and frame-copy targets, and the frame's counters. A global anywhere
// else in render/ is a fault (tools/include_check). Who writes each, and when:
//   gl_ext, gl_context_capabilities, gl_fallbacks_forced
//                       lookup_gl_entry_points at start-up (the tests force
//                       the fall-backs before it)
//   frame_look          start-up, before the window is made (app/frame.cpp);
//                       the tests set it to draw either look
//   vbo_available, bloom_available
//                       start-up (gl_setup.cpp, wireframe.cpp); bloom turns
//                       bloom_available off for good when a level fails
//   max_line_width      start-up, from the implementation's range
//   bloom_levels, bloom_half_frame, bloom_tent_rows, bloom_size, bloom_setup
//                       bloom's set-up, at start-up and on a resize
//   bloom_work, frame_counters
//                       the passes and the draws, counted through a frame
//   frame_copy          the frame copy, when the window's size changes
//   frame_framebuffer   the program that draws into an offscreen framebuffer
//                       (the Windows preview), at start and end
//   frustum_planes      the frame, once a frame, from the camera
//   vertex_scratch      fill_vertex_scratch, for each body drawn
// File-private state (static in its file): wireframe.cpp's buffer ids, modes
// and draw state, bloom.cpp's half-frame filter, wireframe_maths.cpp's hue
// memo, lenses.cpp's angle table.
#pragma once

#include "render/bloom.h"
#include "render/frame_copy.h"
#include "render/frustum.h"
#include "render/gl_capabilities.h"
#include "render/gl_entry_points.h"
#include "render/look.h"
#include "render/wireframe.h"
#include "render/wireframe_maths.h"

// True while bloom can run: the framebuffer entry points were found and no
// bloom level has been found incomplete. Once false it stays false.
extern bool               bloom_available;
extern bloom_level_record bloom_levels[bloom_level_count];
// The frame resolved and halved by one blit, at full value; level 0 itself
// then has no down pass. Where the levels start at a quarter, the frame
// halved (by the blit or a pass from the copy), which level 0 is drawn from.
extern bloom_level_record bloom_half_frame;
// Level 1's tent along x at level 0's columns, level 0 wide and level 1
// high: the first half of level 0's up pass when the half frame is blitted.
extern bloom_level_record bloom_tent_rows;
extern bloom_size_record  bloom_size;
extern bloom_setup_record bloom_setup;
extern bloom_work_record  bloom_work;

extern frame_copy_record frame_copy;
// The framebuffer the frame is drawn in: 0, the window's own (its back
// buffer), or an offscreen one with one colour attachment that the program
// made and bound before drawing. Bloom returns to it, and the frame copy
// reads from it.
extern unsigned frame_framebuffer;

extern frustum_plane_set frustum_planes;

extern gl_entry_points_record gl_ext;
// The features of the current context, as decided from its version and
// extensions and then narrowed to the entry points the lookup found, with
// its texture units.
extern gl_capabilities_record gl_context_capabilities;

// The look of this run, decided at start-up before the window is made (the
// window's samples depend on it). LOOK_FULL until then.
extern look_kind frame_look;

// Forces the fall-back paths: no framebuffer and no buffer objects, as on a
// driver without them. Read by lookup_gl_entry_points; the environment
// variable TESSAVIRON_GL_FALLBACKS set to anything but "" or "0" does the
// same for a whole run of a program (the app, the saver or the benchmark).
extern bool gl_fallbacks_forced;

extern frame_counters_record frame_counters;
extern bool                  vbo_available;
// The implementation's largest line width (GL_ALIASED_LINE_WIDTH_RANGE),
// read at start-up; the legacy glow's widest passes are bounded by it.
extern float                 max_line_width;

// Drawable vertices of the body being drawn, packed for a vertex array.
extern float vertex_scratch[MAX_SHAPE_VERTICES][3];
