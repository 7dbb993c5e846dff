// Bodies in flight: spawning with the overlap test, the live count that
// follows density, render distance and lens counts, and the per-frame update
// (motion, fade-in, recycling, lens and draw lists).
#include "field/body_field.h"

#include <cmath>
#include <cstring>

#include "base/angles.h"
#include "base/random.h"
#include "field/field_state.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

// Keeps the flying bodies in one fixed array of slots, lenses at the front and ordinary bodies
// behind them. sync_bodies settles how many slots are live and spawns those that are new or have
// changed kind; update_bodies then moves the live ones, respawns those that left the sphere and
// lists the rest by kind. Both arm the spawn grid before their loop and disarm it afterwards, and
// spawn_body tests positions through it in between. After a reset the live count is zero, so
// sync_bodies has to run before update_bodies has anything to move.
body_field_record body_field;
lens_list         magnifier_list;
lens_list         glass_list;
lens_list         mirror_list;
slot_list         draw_candidates;
const body_lists  field_body_lists = {&magnifier_list, &glass_list, &mirror_list,
                                      &draw_candidates};

constexpr int   SPAWN_ATTEMPTS = 80;
constexpr float TWO_PI_F       = (float)TWO_PI;
constexpr float FADE_IN_RATE   = 2.2f;  // opacity per second

// A lens count within its range of the settings table.
static int clamp_lens_count(const settings_record &s, int settings_record::*count) {
    const settings_field &f = *settings_field_of(count);
    int n = s.*count;
    return n < (int)f.low ? (int)f.low : (n > (int)f.high ? (int)f.high : n);
}

lens_ranges compute_lens_ranges(const settings_record &s, int magnifier_first,
                                int glass_first, int mirror_first) {
    lens_ranges r;
    // A kind whose first shape index is negative gets an empty range. Counts of 3, 2 and 1 give
    // the ends 3, 5 and 6, or 3, 3 and 4 when there is no glass ball shape.
    r.magnifier_end = magnifier_first >= 0 ? clamp_lens_count(s, &settings_record::mag_count) : 0;
    r.glass_end = r.magnifier_end + (glass_first >= 0 ? clamp_lens_count(s, &settings_record::glass_count) : 0);
    r.mirror_end = r.glass_end + (mirror_first >= 0 ? clamp_lens_count(s, &settings_record::mirror_count) : 0);
    return r;
}

int base_body_count(int density, float render_dist) {
    // Rounds to the nearest count: density 100 at distance 210 gives 150. The cap is applied to
    // the double, before the conversion to int.
    double n = std::floor(density * (render_dist / 140.0) + 0.5);
    if (n > MAX_BODIES) return MAX_BODIES;
    if (n <= 0) return 1;
    return (int)n;
}

float spin_multiplier(float spin_spread, float spin_bias) {
    return std::pow(4.0f, spin_spread * spin_bias);
}

static float signed_unit() { return 2.0f * unit_random() - 1.0f; }

// cos and sin of the turn unit_random() * TWO_PI_F for each value of rand15
// it can come from, so that a placement attempt needs no trigonometry.
static float turn_cos[32768], turn_sin[32768];
static bool  turn_tables_made = false;

static void make_turn_tables() {
    for (int k = 0; k < 32768; k++) {
        float phi = (float)(k / 32767.0) * TWO_PI_F;
        turn_cos[k] = std::cos(phi);
        turn_sin[k] = std::sin(phi);
    }
    turn_tables_made = true;
}

// Anywhere in the ball of radius r, uniformly, ahead of or behind the viewer.
static void place_in_ball(float r_max, float p[3]) {
    float cos_theta = signed_unit();
    int k = rand15();
    // Volume grows with the cube of the radius, so the cube root keeps the centre from being
    // crowded: a draw of 0.125 lands at half of r_max.
    float r = std::cbrt(unit_random()) * r_max;
    float sin_theta = std::sqrt(std::fmax(0.0f, 1.0f - cos_theta * cos_theta));
    p[0] = turn_cos[k] * sin_theta * r;
    p[1] = turn_sin[k] * sin_theta * r;
    p[2] = cos_theta * r;
}

// Uniform over a disc of radius 0.9 r seen from the viewer, on the far cap of
// the sphere in the flight direction, just inside the recycling radius.
static void place_on_far_cap(float r_max, float direction, float p[3]) {
    // The square root evens out the disc by area: a draw of 0.25 gives 0.45 r_max.
    float rho = std::sqrt(unit_random()) * 0.9f * r_max;
    int k = rand15();
    p[0] = turn_cos[k] * rho;
    p[1] = turn_sin[k] * rho;
    // The factor 0.999 keeps the distance from the viewer below r_max; on the sphere itself,
    // rounding or a small step could recycle the body again at once.
    p[2] = direction * 0.999f * std::sqrt(std::fmax(0.0f, r_max * r_max - rho * rho));
}

void spawn_body(body_field_record *f, int slot, int fresh, int count, const settings_record &s) {
    body &b = f->bodies[slot];
    // The caller sets lens_base beforehand. A lens draws one of two neighbouring shapes, and a
    // recycled lens stays a lens of its kind.
    if (b.lens_base >= 0) {
        b.shape = rand15() % 2 == 0 ? b.lens_base + 1 : b.lens_base;
    } else if (shape_count <= 0) {
        b.shape = 0;
    } else if (s.cycle_shapes == 1) {
        // The counter outlives the call while shape_count may change, so it is checked before it
        // serves as a shape index.
        if (f->cycle_counter < 0 || f->cycle_counter >= shape_count) f->cycle_counter = 0;
        b.shape = f->cycle_counter;
        f->cycle_counter = (f->cycle_counter + 1) % shape_count;
    } else {
        b.shape = rand15() % shape_count;
    }

    // size_max may lie below size_min; every body then gets size_min, instead of a size between
    // the two.
    float size_top = std::fmax(s.size_min, s.size_max);
    b.size = s.size_min + unit_random() * (size_top - s.size_min);

    float a = signed_unit();
    float c1 = signed_unit();
    float c2 = signed_unit();
    float length = std::sqrt(a * a + c1 * c1 + c2 * c2);
    // A vector this short has no dependable direction, and dividing by its length could divide by
    // zero.
    if (length < 0.0001f) {
        b.axis[0] = 1.0f;
        b.axis[1] = 0.0f;
        b.axis[2] = 0.0f;
    } else {
        b.axis[0] = a / length;
        b.axis[1] = c1 / length;
        b.axis[2] = c2 / length;
    }

    b.spin_bias = signed_unit();
    b.angle = unit_random() * TWO_PI_F;
    b.hue_offset = unit_random() * 360.0f;
    b.fade_in = fresh ? 1.0f : 0.0f;

    if (!turn_tables_made) make_turn_tables();
    float direction = s.speed >= 0.0f ? 1.0f : -1.0f;
    float p[3];
    // When all attempts fail, the last position is kept even though it overlaps, so spawning ends
    // in a crowded field too.
    for (int attempt = 0; attempt < SPAWN_ATTEMPTS; attempt++) {
        if (fresh) place_in_ball(s.render_dist, p);
        else       place_on_far_cap(s.render_dist, direction, p);
        if (spawn_position_is_free(&f->grid, f->bodies, p, b.size, count, slot)) break;
    }
    b.pos[0] = p[0];
    b.pos[1] = p[1];
    b.pos[2] = p[2];
    // The attempts above may have built the grid from the slot's old position, so the slot is
    // moved now, or later tests in this call would see the body in its former place.
    if (f->grid.active) spawn_grid_update_slot(&f->grid, f->bodies, slot);
}

void sync_bodies(body_field_record *f, const settings_record &s) {
    lens_ranges lens = compute_lens_ranges(s, magnifier_shape, glass_ball_shape,
                                           mirror_ball_shape);
    int base = base_body_count(s.density, s.render_dist);
    // Lenses take precedence over ordinary bodies: with 30 lenses, a base of 7200 is cut to 7170,
    // which keeps the total within the array.
    if (base > MAX_BODIES - lens.mirror_end) base = MAX_BODIES - lens.mirror_end;
    int total = lens.mirror_end + base;
    spawn_grid_arm(&f->grid, s.render_dist, std::fmax(s.size_min, s.size_max),
                   f->initialised_count < total ? f->initialised_count : total);

    for (int i = 0; i < total; i++) {
        int wanted = i < lens.magnifier_end ? magnifier_shape
                   : i < lens.glass_end     ? glass_ball_shape
                   : i < lens.mirror_end    ? mirror_ball_shape
                                            : -1;
        body &b = f->bodies[i];
        // Slots that already have the right kind are left alone. Raising the magnifiers from 2 to
        // 3 respawns only slot 2, if the other counts leave the remaining kinds in place.
        if (i >= f->initialised_count || b.lens_base != wanted) {
            b.lens_base = wanted;
            spawn_body(f, i, 1, i, s);
        }
    }
    spawn_grid_disarm(&f->grid);
    // This count never shrinks here, so going from 500 bodies to 300 and back finds slots 300 to
    // 499 as they were, unless their kind has changed.
    if (f->initialised_count < total) f->initialised_count = total;
    f->live_count = total;
}

static void list_slot(slot_list *list, int slot) {
    if (list->count < MAX_BODIES) list->slots[list->count++] = slot;
}

void update_bodies(body_field_record *f, const body_motion &m, const settings_record &s,
                   const body_lists &lists) {
    lists.magnifiers->count = 0;
    lists.glass_balls->count = 0;
    lists.mirror_balls->count = 0;
    lists.ordinary->count = 0;
    float r2 = s.render_dist * s.render_dist;
    spawn_grid_arm(&f->grid, s.render_dist, std::fmax(s.size_min, s.size_max), f->live_count);

    for (int i = 0; i < f->live_count; i++) {
        body &b = f->bodies[i];
        if (!m.paused) {
            b.pos[2] -= m.approach_speed * m.step;
            spin_factor_record &spin = f->spin_factors[i];
            // Saves a power per body per frame. A respawned body needs no explicit reset, because
            // its new bias no longer matches the stored one.
            if (spin.factor == 0.0f || spin.bias != b.spin_bias || spin.spread != m.spin_spread) {
                spin.bias = b.spin_bias;
                spin.spread = m.spin_spread;
                spin.factor = spin_multiplier(m.spin_spread, b.spin_bias);
            }
            b.angle += spin.factor * m.tumble_rate * m.step;
            // A respawn earlier in this loop may have built the grid, and from then on each moved
            // body must be carried along in it.
            if (f->grid.active) spawn_grid_update_slot(&f->grid, f->bodies, i);
        }
        if (b.fade_in < 1.0f) b.fade_in = std::fmin(1.0f, b.fade_in + FADE_IN_RATE * m.step);

        float d2 = b.pos[0] * b.pos[0] + b.pos[1] * b.pos[1] + b.pos[2] * b.pos[2];
        // This also runs while paused, so a reduced render distance takes effect at once. The
        // respawned body is in no list until the next call.
        if (d2 > r2) {
            spawn_body(f, i, 0, f->live_count, s);
            continue;
        }
        if (shape_is_kind(b.shape, magnifier_shape))        list_slot(lists.magnifiers, i);
        else if (shape_is_kind(b.shape, glass_ball_shape))  list_slot(lists.glass_balls, i);
        else if (shape_is_kind(b.shape, mirror_ball_shape)) list_slot(lists.mirror_balls, i);
        else                                                list_slot(lists.ordinary, i);
    }
    spawn_grid_disarm(&f->grid);
}

void body_field_reset() {
    // Zero bytes also mark the spin factors as not computed and the grid's hints as empty. The
    // turn tables are constant and stay.
    std::memset(&body_field, 0, sizeof body_field);
    magnifier_list.count = 0;
    glass_list.count = 0;
    mirror_list.count = 0;
    draw_candidates.count = 0;
}
