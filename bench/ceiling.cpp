// --ceiling: how close the frame comes to what this GL driver can do with
// the same picture. With the motion frozen, one frame's line work is
// recorded from the body list (every drawn body's edges, glow passes and
// prism rays, in eye space with their colours and widths, by the renderer's
// own passes) and measured in rounds: the real frames, their body drawing
// alone, and the record drawn from one buffer, with one draw per recorded
// batch and with one draw per distinct line width. A frame drawing its lines
// from the record costs the real frame less its body drawing plus the
// record's draw; the faster of the two is the ceiling, and the frame's last
// line gets ceiling_ms=C ratio=R with R = C / ms_per_frame. First it prints
//   recorded: batches= segments= widths=; bodies_ms=; replay ms: per_batch= per_width=
// (the two replay figures as whole frames).
#include "render/glfw_headers.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app_state.h"
#include "app/frame.h"
#include "bench/bench_frames.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "support/line_replay.h"

// Records the lines of the bodies as the last frame left them into heap
// storage sized from that frame; grows and records again if they did not fit.
static bool record_frame(line_record *record, std::vector<float> *positions,
                         std::vector<float> *colours, std::vector<recorded_batch> *batches) {
    size_t vertices = (size_t)frame_counters.verts + 18u * frame_counters.drawn + 4096;
    size_t batch_count = (size_t)frame_counters.batches + 9u * frame_counters.drawn + 1024;
    for (int attempt = 0; attempt < 4; attempt++) {
        positions->assign(vertices * 3, 0.0f);
        colours->assign(vertices * 4, 0.0f);
        batches->assign(batch_count, recorded_batch{});
        *record = {};
        record->positions = reinterpret_cast<float(*)[3]>(positions->data());
        record->colours = reinterpret_cast<float(*)[4]>(colours->data());
        record->vertex_capacity = (int)vertices;
        record->batches = batches->data();
        record->batch_capacity = (int)batch_count;
        record_field_lines(record, settings, frame_params);
        if (!record->overflowed) return true;
        vertices *= 2;
        batch_count *= 2;
    }
    return false;
}

// Milliseconds of one `draw` over the view of the frame just drawn, from
// `count` of them with the GL work finished at either end.
static double time_draws(int count, void (*draw)()) {
    glFinish();
    double start = glfwGetTime();
    for (int i = 0; i < count; i++) draw();
    glFinish();
    return count > 0 ? (glfwGetTime() - start) * 1000.0 / count : 0.0;
}

static void draw_bodies_again() { draw_field_bodies(settings, frame_params); }
static void draw_replay() { draw_line_replay(); }

bool measure_ceiling(int frames, int rounds, frame_totals *totals, double *real_ms,
                     double *ceiling_ms) {
    line_record record;
    std::vector<float> positions, colours;
    std::vector<recorded_batch> batches;
    if (!record_frame(&record, &positions, &colours, &batches)) return false;
    int widths = prepare_line_replay(&record);

    // Real frames, their body drawing and the replays in alternating rounds,
    // so that the load of a shared machine touches all of them alike.
    int per_round = frames / rounds > 0 ? frames / rounds : 1;
    std::vector<double> real, bodies, by_batch, by_width;
    for (int r = 0; r < rounds && program_running(); r++) {
        real.push_back(time_frames(per_round, totals));
        bodies.push_back(time_draws(per_round, draw_bodies_again));
        line_replay = REPLAY_BATCHES;
        by_batch.push_back(time_draws(per_round, draw_replay));
        line_replay = REPLAY_WIDTHS;
        by_width.push_back(time_draws(per_round, draw_replay));
        line_replay = REPLAY_OFF;
    }
    *real_ms = median(real);
    double rest = *real_ms - median(bodies);
    double batch_ms = rest + median(by_batch), width_ms = rest + median(by_width);
    *ceiling_ms = std::min(batch_ms, width_ms);
    std::printf("recorded: batches=%d segments=%d widths=%d; bodies_ms=%.3f; replay ms: "
                "per_batch=%.3f per_width=%.3f\n",
                record.batch_count, record.vertex_count / 2, widths, median(bodies), batch_ms,
                width_ms);
    return true;
}
