// Frame pacing and the iconified wait.
#include "app/frame_pacing.h"

#include "render/glfw_headers.h"

#include <chrono>
#include <thread>

#include "app/app_state.h"

frame_pacing_record frame_pacing = {0, 0, 1.0 / 60, nullptr, -1};

double refresh_period(int refresh_rate) { return 1.0 / (refresh_rate > 0 ? refresh_rate : 60); }

double pacing_delay(frame_pacing_record *p, double now, double period, int vsync) {
    if (!vsync || p->previous_end <= 0) {
        p->pacing = 0;
        return 0;
    }
    double rest = period - (now - p->previous_end);
    if (rest > period * 0.25) p->pacing = 1;
    if (rest <= 0) p->pacing = 0;
    return p->pacing ? rest : 0;
}

// The refresh period of the monitor the window is on, read again when that
// monitor changes and every two seconds (a mode change keeps the pointer).
static double current_period(GLFWwindow *window, double now) {
    GLFWmonitor *monitor = glfwGetWindowMonitor(window);
    if (!monitor) monitor = glfwGetPrimaryMonitor();
    if (monitor != frame_pacing.monitor || now - frame_pacing.period_read > 2.0) {
        const GLFWvidmode *mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        frame_pacing.period = refresh_period(mode ? mode->refreshRate : 0);
        frame_pacing.monitor = monitor;
        frame_pacing.period_read = now;
    }
    return frame_pacing.period;
}

void pace_frame(GLFWwindow *window) {
    double now = glfwGetTime();
    double delay = pacing_delay(&frame_pacing, now, current_period(window, now), view_flags.vsync);
    if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    // The end of a paced frame is where its period ends, so a sleep that
    // overshoots shortens the next one instead of slowing the rate down.
    frame_pacing.previous_end = now + delay;
}

bool wait_while_iconified(GLFWwindow *window) {
    if (!glfwGetWindowAttrib(window, GLFW_ICONIFIED)) return false;
    glfwWaitEventsTimeout(0.25);
    return true;
}
