// A modal information box with a title, a text and one OK button: the
// system's own box on Windows, a desktop dialog program elsewhere.
#pragma once

// Shows the box and returns once it is dismissed. Where no dialog can be
// shown, prints the title and the text on standard error instead.
void show_info_box(const char *title, const char *text);
