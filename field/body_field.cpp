// Bodies in flight: the storage so far.
#include "field/body_field.h"

body_field_record body_field;
lens_list         magnifier_list;
lens_list         glass_list;
lens_list         mirror_list;

void sync_body_count() {}

void run_body_loop() {}
