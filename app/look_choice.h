// Which look a run draws in: the options that force one (--full-look,
// --light-look) and the TESSAVIRON_LOOK variable ("full" or "light", for
// where no option can be given, as the Windows .scr started by the system),
// which the entry points put in their run's description, and the start-up
// choice that asks the GL renderer when neither forces one.
#pragma once

#include <cstdio>

#include "render/look.h"

// True for "--full-look" and "--light-look".
bool is_look_option(const char *arg);

// The look options' lines of a program's usage, the option padded to `column`.
void print_look_options(FILE *out, int column);

// The request from the arguments (the last look option wins) or, without
// one, from the variable's value (null when unset); by the renderer when
// neither names a look.
look_request parse_look_request(int argc, const char *const *argv, const char *env_value);

// The look for `request`. By the renderer it asks a hidden probe window's
// context for the renderer's name, and the driver whether it is
// accelerated, since the window's samples must be chosen before its
// context exists; the full look when no probe can be
// made. Needs GLFW initialised; leaves the window hints at their defaults.
look_kind choose_look(look_request request);
