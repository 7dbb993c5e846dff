// The settings file exactly as the app writes it at the defaults.
#pragma once

inline constexpr char DEFAULT_TEXT[] =
    "# Tessaviron settings (auto-saved on exit)\n"
    "speed=35\ntumble=40\ntumble_var=50\nrender_dist=140\ndensity=50\n"
    "size_min=1.4\nsize_max=4.6\nhue=200\nhue_cycle=0\nmulticolor=0\n"
    "cycle_shapes=0\nglow=45\nflicker=18\nmag_count=0\nglass_count=0\n"
    "mirror_count=0\nfullscreen=0\n";
