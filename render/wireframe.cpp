// Wireframe body drawing: counters only so far.
#include "render/wireframe.h"

frame_counters_record frame_counters = {0, 0, 0};
