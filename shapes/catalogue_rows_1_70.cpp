// Symbol catalogue rows 1–70: not drawn yet.
#include "shapes/catalogue.h"

const catalogue_row catalogue_rows_1_70[70] = {};
