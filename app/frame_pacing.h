// Frame pacing. Where the swap interval is 1 but buffer swaps come back much
// sooner than the monitor refreshes (software GL, some virtual machines,
// virtual X servers), the loop sleeps the rest of each refresh period instead
// of spinning a core; with vsync off nothing is paced. An iconified window
// draws nothing and waits for events.
#pragma once

struct GLFWwindow;
struct GLFWmonitor;

struct frame_pacing_record {
    double       previous_end;  // GLFW time at the end of the previous frame; 0 before the first
    int          pacing;        // swaps have been coming back early: frames are paced
    double       period;        // seconds per refresh of `monitor`
    GLFWmonitor *monitor;       // the monitor `period` was read from
    double       period_read;   // GLFW time of that reading
};

// Seconds per refresh for a reported rate in Hz; 60 Hz when none is reported.
double refresh_period(int refresh_rate);

// The pacing rule for a swap that ended at `now`: a frame that came back more
// than a quarter period early starts pacing; pacing sleeps each frame up to
// the full period since the previous frame's end, and stops with the first
// frame that took the whole period or more (the swap waited, or the drawing
// is slower than the monitor). Returns the seconds to sleep; 0 with vsync off.
double pacing_delay(frame_pacing_record *p, double now, double period, int vsync);

// After a swap: sleeps as the rule asks for the window's monitor (the primary
// one for a window on none) and the current vsync switch.
void pace_frame(GLFWwindow *window);

// True when the window is iconified; it has then waited for events (at most
// a quarter second, so that the loop still sees a quit) and the frame is
// skipped.
bool wait_while_iconified(GLFWwindow *window);
