// Entry point of the interactive app `tessaviron`.
#include "app/frame.h"

int main() { return run_program(); }
