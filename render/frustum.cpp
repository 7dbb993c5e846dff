// Frustum culling: the six view-volume planes from the matrices in effect and
// the per-body test with a margin that covers every shape's extent.
#include "render/frustum.h"

#include "render/gl_headers.h"
#include "render/render_state.h"

#include <cmath>

frustum_plane_set frustum_planes;

void compute_frustum_planes(const double modelview[16], const double projection[16],
                            frustum_plane_set planes) {
    // clip(r, c) = sum over k of P(r, k) * M(k, c); element (r, c) of a
    // column-major matrix is at index c * 4 + r.
    double clip[4][4];
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) {
            double sum = 0.0;
            for (int k = 0; k < 4; k++) sum += projection[k * 4 + r] * modelview[c * 4 + k];
            clip[r][c] = sum;
        }
    for (int i = 0; i < 6; i++) {
        double sign = i % 2 == 0 ? 1.0 : -1.0;
        int row = i / 2;
        for (int j = 0; j < 4; j++) planes[i][j] = sign * clip[row][j] + clip[3][j];
        double length = std::sqrt(planes[i][0] * planes[i][0] + planes[i][1] * planes[i][1] +
                                  planes[i][2] * planes[i][2]);
        if (length > 1e-12)
            for (int j = 0; j < 4; j++) planes[i][j] /= length;
    }
}

void extract_frustum_planes() {
    double modelview[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    compute_frustum_planes(modelview, projection, frustum_planes);
}

double cull_margin(const body &b) {
    float d2 = b.pos[0] * b.pos[0] + b.pos[1] * b.pos[1] + b.pos[2] * b.pos[2];
    return 0.022 * std::sqrt((double)d2) + 1.9 * b.size + 3.0;
}

bool body_may_be_visible(const body &b, const frustum_plane_set planes) {
    double margin = cull_margin(b);
    double qx = b.pos[0], qy = b.pos[1], qz = -b.pos[2];
    for (int i = 0; i < 6; i++) {
        const double *p = planes[i];
        if (p[0] * qx + p[1] * qy + p[2] * qz + p[3] < -margin) return false;
    }
    return true;
}
