// Frustum culling: not built yet.
#include "render/frustum.h"

void extract_frustum_planes() {}
