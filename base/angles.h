// The circle constants and the degree conversion, defined once for the whole
// tree: shapes, the field, the renderer and the tests all read these.
#pragma once

constexpr double PI      = 3.14159265358979323846;
constexpr double TWO_PI  = 2.0 * PI;
constexpr double HALF_PI = PI / 2.0;

constexpr double rad(double degrees) { return degrees * PI / 180.0; }
