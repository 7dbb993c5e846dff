// --ceiling: how close the frame comes to what this GL driver can do with
// the same picture. With the motion frozen, one frame's line work is
// recorded (every drawn body's edges, glow passes and prism rays, in eye
// space with their colours and widths) and the real frames are measured in
// rounds against frames that draw the record from one buffer: one draw per
// recorded batch, and one draw per distinct line width. The faster of the
// two is the ceiling; the frame's last line gets ceiling_ms=C ratio=R with
// R = C / ms_per_frame. First it prints
//   recorded: batches= segments= widths=; replay ms: per_batch= per_width=
#include "render/gl_headers.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/frame.h"
#include "bench/bench_frames.h"
#include "render/line_replay.h"
#include "render/wireframe.h"

// Records one frame's line work into heap storage sized from the frame
// before; grows and records again if it did not fit.
static bool record_one_frame(line_record *record, std::vector<float> *positions,
                             std::vector<float> *colours, std::vector<recorded_batch> *batches) {
    size_t vertices = (size_t)frame_counters.verts + 18u * frame_counters.drawn + 4096;
    size_t batch_count = (size_t)frame_counters.batches + 8u * frame_counters.drawn + 1024;
    for (int attempt = 0; attempt < 4; attempt++) {
        vertices += vertices / 4;
        batch_count += batch_count / 4;
        positions->assign(vertices * 3, 0.0f);
        colours->assign(vertices * 4, 0.0f);
        batches->assign(batch_count, recorded_batch{});
        *record = {};
        record->positions = reinterpret_cast<float(*)[3]>(positions->data());
        record->colours = reinterpret_cast<float(*)[4]>(colours->data());
        record->vertex_capacity = (int)vertices;
        record->batches = batches->data();
        record->batch_capacity = (int)batch_count;
        line_recording = record;
        run_frame(glfwGetTime());
        line_recording = nullptr;
        if (!record->overflowed) return true;
        vertices *= 2;
        batch_count *= 2;
    }
    return false;
}

bool measure_ceiling(int frames, int rounds, frame_totals *totals, double *real_ms,
                     double *ceiling_ms) {
    line_record record;
    std::vector<float> positions, colours;
    std::vector<recorded_batch> batches;
    if (!record_one_frame(&record, &positions, &colours, &batches)) return false;
    int widths = prepare_line_replay(&record);

    // Real and replayed frames in alternating rounds, so that the load of a
    // shared machine touches all of them alike.
    int per_round = frames / rounds > 0 ? frames / rounds : 1;
    std::vector<double> real, by_batch, by_width;
    for (int r = 0; r < rounds && program_running(); r++) {
        real.push_back(time_frames(per_round, totals));
        line_replay = REPLAY_BATCHES;
        by_batch.push_back(time_frames(per_round, nullptr));
        line_replay = REPLAY_WIDTHS;
        by_width.push_back(time_frames(per_round, nullptr));
        line_replay = REPLAY_OFF;
    }
    *real_ms = median(real);
    double batch_ms = median(by_batch), width_ms = median(by_width);
    *ceiling_ms = std::min(batch_ms, width_ms);
    std::printf("recorded: batches=%d segments=%d widths=%d; replay ms: per_batch=%.3f "
                "per_width=%.3f\n",
                record.batch_count, record.vertex_count / 2, widths, batch_ms, width_ms);
    return true;
}
