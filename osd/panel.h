// The fading settings panel and the performance readout.
#pragma once

void draw_settings_panel(int w, int h, double now, double last_activity);
void draw_perf_hud(int w, int h);
