// Settings panel and performance HUD: not built yet.
#include "osd/panel.h"

void draw_settings_panel(int, int, double, double) {}

void draw_perf_hud(int, int) {}
