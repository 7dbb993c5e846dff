// Bodies in flight: not built yet.
#include "field/body_field.h"

void sync_body_count() {}

void run_body_loop() {}
