// View-volume planes of the current projection and modelview, and the loose
// test of a body against them.
#pragma once

#include "field/body_field.h"

// Planes in the order left, right, bottom, top, near, far; each (a, b, c, d)
// with (a, b, c) of length 1 where possible, so a*x + b*y + c*z + d is the
// signed distance in world units, positive inside.
typedef double frustum_plane_set[6][4];

// Planes of the clip matrix projection * modelview (both column-major, as GL
// returns them).
void compute_frustum_planes(const double modelview[16], const double projection[16],
                            frustum_plane_set planes);
// Reads the matrices in effect and stores the six planes in frustum_planes.
void extract_frustum_planes();
// Slack a body gets outside a plane before it is rejected: grows with its
// size and its distance from the world origin.
double cull_margin(const body &b);
// False only when the body, drawn at (x, y, -z), lies more than its margin
// outside one of the planes.
bool body_may_be_visible(const body &b, const frustum_plane_set planes);
