// Frustum culling from matrices built as the frame builds them: the loose
// margin, the camera turning, the window's aspect and the far plane.
#include <gtest/gtest.h>

#include <cmath>

#include "base/angles.h"
#include "field/body_field.h"
#include "render/frustum.h"

namespace {

// Column-major 4 x 4 matrices, as GL keeps them.
struct matrix4 {
    // Row r of column c is m[c * 4 + r], so a translation sits in m[12] to m[14].
    double m[16];
};

matrix4 identity() {
    matrix4 r = {};
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0;
    return r;
}

// Returns a * b: applied to a column vector, b acts first and a second. The sums build up in r,
// which has to start at zero.
matrix4 multiply(const matrix4 &a, const matrix4 &b) {
    matrix4 r = {};
    for (int row = 0; row < 4; row++)
        for (int col = 0; col < 4; col++)
            for (int k = 0; k < 4; k++) r.m[col * 4 + row] += a.m[k * 4 + row] * b.m[col * 4 + k];
    return r;
}

// fovy_degrees is the full vertical angle; PI / 360 halves it and turns it into radians, so 60
// gives f = 1 / tan(30 degrees), about 1.732. The -1 in m[11] makes w equal to -z, so the view
// looks down negative z.
matrix4 perspective(double fovy_degrees, double aspect, double near_plane, double far_plane) {
    double f = 1.0 / std::tan(fovy_degrees * PI / 360.0);
    matrix4 r = {};
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (far_plane + near_plane) / (near_plane - far_plane);
    r.m[11] = -1.0;
    r.m[14] = 2.0 * far_plane * near_plane / (near_plane - far_plane);
    return r;
}

// A positive angle turns +y towards +z, so a pitch of -90 brings what is overhead to straight
// ahead.
matrix4 rotation_x(double degrees) {
    double c = std::cos(degrees * PI / 180.0), s = std::sin(degrees * PI / 180.0);
    matrix4 r = identity();
    r.m[5] = c;
    r.m[6] = s;
    r.m[9] = -s;
    r.m[10] = c;
    return r;
}

// A positive angle turns +z towards +x.
matrix4 rotation_y(double degrees) {
    double c = std::cos(degrees * PI / 180.0), s = std::sin(degrees * PI / 180.0);
    matrix4 r = identity();
    r.m[0] = c;
    r.m[2] = -s;
    r.m[8] = s;
    r.m[10] = c;
    return r;
}

matrix4 translation(double x, double y, double z) {
    matrix4 r = identity();
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

struct view {
    double aspect = 1100.0 / 760.0;
    double render_dist = 140.0;
    double pan_x = 0, pan_y = 0, yaw = 0, pitch = 0;
};

// The planes for a view set up the way the frame sets up its matrices.
void planes_for(const view &v, frustum_plane_set planes) {
    // The far plane lies 80 beyond render_dist: 220 with the default of 140.
    matrix4 projection = perspective(60.0, v.aspect, 0.5, v.render_dist + 80.0);
    // The pan is undone first, then yaw and pitch turn the scene around the viewer. In another
    // order the pan would be measured along turned axes.
    matrix4 modelview = multiply(multiply(rotation_x(v.pitch), rotation_y(v.yaw)),
                                 translation(-v.pan_x, -v.pan_y, 0.0));
    compute_frustum_planes(modelview.m, projection.m, planes);
}

// Depth counts forwards from the viewer, so it is the negative of the GL z that plane_value takes;
// a negative depth is behind.
body body_at(float x, float y, float depth, float size = 1.0f) {
    body b = {};
    b.pos[0] = x;
    b.pos[1] = y;
    b.pos[2] = depth;
    b.size = size;
    return b;
}

// Signed distance to plane i, positive inside the view. It is a true distance because the normals
// have unit length.
double plane_value(const frustum_plane_set planes, int i, double x, double y, double z) {
    return planes[i][0] * x + planes[i][1] * y + planes[i][2] * z + planes[i][3];
}

// The order in which these tests expect compute_frustum_planes to fill the rows.
enum { LEFT, RIGHT, BOTTOM, TOP, NEAR_PLANE, FAR_PLANE };

TEST(Frustum, PlanesAreUnitLengthAndMeasureDistanceAtRest) {
    frustum_plane_set planes;
    planes_for(view(), planes);
    for (int i = 0; i < 6; i++) {
        double length = std::sqrt(planes[i][0] * planes[i][0] + planes[i][1] * planes[i][1] +
                                  planes[i][2] * planes[i][2]);
        EXPECT_NEAR(length, 1.0, 1e-12) << i;
    }
    // The origin: on the four side planes, 0.5 behind the near plane, and
    // render_dist + 80 inside the far one.
    for (int i = LEFT; i <= TOP; i++) EXPECT_NEAR(plane_value(planes, i, 0, 0, 0), 0.0, 1e-9);
    EXPECT_NEAR(plane_value(planes, NEAR_PLANE, 0, 0, 0), -0.5, 1e-9);
    EXPECT_NEAR(plane_value(planes, FAR_PLANE, 0, 0, 0), 220.0, 1e-9);
    // The top plane leans 30 degrees from the view axis.
    EXPECT_NEAR(plane_value(planes, TOP, 0, 100.0 * std::tan(PI / 6), -100.0), 0.0, 1e-9);
}

TEST(Frustum, BodiesJustBehindTheViewerAndAtTheOrigin) {
    frustum_plane_set planes;
    planes_for(view(), planes);
    EXPECT_TRUE(body_may_be_visible(body_at(0, 0, -4.0f), planes));   // -4.5 > -4.988
    EXPECT_FALSE(body_may_be_visible(body_at(0, 0, -5.0f), planes));  // -5.5 < -5.01
    // For size 1 the margin is 0.022 * 5 + 4.9.
    EXPECT_NEAR(cull_margin(body_at(0, 0, -5.0f)), 5.01, 1e-9);
    // The near plane gives -0.5 here, so even the smallest size needs a margin above that.
    for (float size : {0.4f, 1.0f, 54.0f})
        EXPECT_TRUE(body_may_be_visible(body_at(0, 0, 0, size), planes));
}

TEST(Frustum, LargeBodyThirtyUnitsOutsideTheLeftPlaneIsKept) {
    frustum_plane_set planes;
    planes_for(view(), planes);
    // Start on the view axis 100 ahead and step out along the left normal.
    double qx = 0, qy = 0, qz = -100;
    // The plane value at the start is about 64.1, so the step is about 94.1; moving that far
    // against a unit normal ends at -30.
    double step = plane_value(planes, LEFT, qx, qy, qz) + 30.0;
    qx -= step * planes[LEFT][0];
    qy -= step * planes[LEFT][1];
    qz -= step * planes[LEFT][2];
    ASSERT_NEAR(plane_value(planes, LEFT, qx, qy, qz), -30.0, 1e-6);

    // Same spot, two sizes: the margin has to grow with size to reach past 30.
    EXPECT_TRUE(body_may_be_visible(body_at((float)qx, (float)qy, (float)-qz, 20.0f), planes));
    EXPECT_FALSE(body_may_be_visible(body_at((float)qx, (float)qy, (float)-qz, 1.0f), planes));
}

TEST(Frustum, WiderWindowKeepsBodiesFartherToTheSide) {
    view narrow, wide;
    wide.aspect = 2.5;
    frustum_plane_set narrow_planes, wide_planes;
    planes_for(narrow, narrow_planes);
    planes_for(wide, wide_planes);
    // At depth 100 the narrow view reaches about 83.6 to the side and the wide one about 144.3.
    // The body is some 20 outside the narrow right plane, more than its margin.
    body side = body_at(110.0f, 0.0f, 100.0f);  // right of the 1100 x 760 view
    EXPECT_FALSE(body_may_be_visible(side, narrow_planes));
    EXPECT_TRUE(body_may_be_visible(side, wide_planes));
    // The vertical extent does not change with the aspect.
    for (int j = 0; j < 4; j++) EXPECT_NEAR(narrow_planes[TOP][j], wide_planes[TOP][j], 1e-12);
}

TEST(Frustum, TurningAroundShowsTheBodiesBehind) {
    view turned;
    turned.yaw = 180.0;
    frustum_plane_set rest_planes, turned_planes;
    planes_for(view(), rest_planes);
    planes_for(turned, turned_planes);
    body ahead = body_at(0, 0, 60.0f), behind = body_at(0, 0, -60.0f);
    EXPECT_TRUE(body_may_be_visible(ahead, rest_planes));
    EXPECT_FALSE(body_may_be_visible(behind, rest_planes));
    EXPECT_FALSE(body_may_be_visible(ahead, turned_planes));
    EXPECT_TRUE(body_may_be_visible(behind, turned_planes));
}

TEST(Frustum, PanAndPitchMoveTheView) {
    view panned;
    panned.pan_x = 150.0;
    frustum_plane_set planes;
    planes_for(panned, planes);
    // Relative to the pan this body is at x = -210, while the view reaches about 50 to the side at
    // depth 60. The next one is on the axis.
    EXPECT_FALSE(body_may_be_visible(body_at(-60.0f, 0, 60.0f), planes));
    EXPECT_TRUE(body_may_be_visible(body_at(150.0f, 0, 60.0f), planes));

    view up;
    up.pitch = -90.0;  // looking straight up
    planes_for(up, planes);
    // The pitch takes y = 80 to 80 straight ahead, and the body that was ahead to 80 below the
    // axis, outside the bottom plane.
    EXPECT_TRUE(body_may_be_visible(body_at(0, 80.0f, 0), planes));
    EXPECT_FALSE(body_may_be_visible(body_at(0, 0, 80.0f), planes));
}

TEST(Frustum, FarPlaneFollowsTheRenderDistance) {
    view v;
    frustum_plane_set planes;
    planes_for(v, planes);
    body far_body = body_at(0, 0, 260.0f, 1.0f);  // margin 0.022*260 + 4.9 = 10.62
    EXPECT_NEAR(plane_value(planes, FAR_PLANE, 0, 0, -260.0), -40.0, 1e-9);
    EXPECT_FALSE(body_may_be_visible(far_body, planes));
    // The far plane moves to 280, which puts the body 20 inside. The planes hold the old distance
    // until planes_for runs again.
    v.render_dist = 200.0;
    planes_for(v, planes);
    EXPECT_TRUE(body_may_be_visible(far_body, planes));
}

}  // namespace
