// Symbol catalogue rows 71–140: not drawn yet.
#include "shapes/catalogue.h"

const catalogue_row catalogue_rows_71_140[70] = {};
