// Symbol catalogue rows 141–212: not drawn yet.
#include "shapes/catalogue.h"

const catalogue_row catalogue_rows_141_212[72] = {};
