// View-volume planes of the current projection and modelview, and the test
// of a body against them.
#pragma once

// Reads the matrices in effect and stores the six view-volume planes.
void extract_frustum_planes();
