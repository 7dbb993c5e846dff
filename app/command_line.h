// The app's command line and the texts both programs print for --help and
// --version. Every option of the app is one row of a table, so a new one is
// one more row (and what it sets, in app_command_line).
#pragma once

#include <cstdio>

// The version of this build ("1.0.0").
const char *program_version();

enum app_command { APP_RUN, APP_HELP, APP_VERSION };

struct app_command_line {
    app_command command;
    char        error[200];  // not empty: the one line to print before the usage, then exit 2
};

// Reads the app's arguments: --help or -h, --version; the look options
// pass (the entry point reads them); any other argument is an error.
app_command_line parse_app_command_line(int argc, const char *const *argv);

// The app's usage: every option, the settings file and where the keys are listed.
void print_app_usage(FILE *out);

// "tessaviron 1.0.0" (or the program name given) and a newline.
void print_version(FILE *out, const char *program);
