// The four clock shapes, rebuilt from the local time every frame.
#pragma once

void update_clock_shapes();
