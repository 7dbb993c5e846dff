// The animated shapes, rebuilt from the time every frame.
#pragma once

// Runs every reserved slot's update function for the time in seconds.
void update_animated_shapes(float time_s);
