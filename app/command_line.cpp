// The app's options, its usage text and the version line of both programs.
#include "app/command_line.h"

#include <cstring>

#include "app/look_choice.h"
#include "app/platform.h"

const char *program_version() { return TESSAVIRON_VERSION; }

struct app_option {
    const char *names;     // as the usage shows them
    const char *spelling;  // as typed; the names' forms each have a row
    app_command command;
    const char *help;
};

static const app_option APP_OPTIONS[] = {
    //  names            spelling      command       help
    {"-h, --help",     "--help",     APP_HELP,     "print this help and exit"},
    {"-h, --help",     "-h",         APP_HELP,     nullptr},
    {"--version",      "--version",  APP_VERSION,  "print the version and exit"},
};

app_command_line parse_app_command_line(int argc, const char *const *argv) {
    app_command_line c;
    c.command = APP_RUN;
    c.error[0] = 0;
    for (int i = 1; i < argc; i++) {
        // The look options are read by the entry point (app/look_choice.h).
        if (is_look_option(argv[i])) continue;
        const app_option *found = nullptr;
        for (const app_option &o : APP_OPTIONS)
            if (std::strcmp(argv[i], o.spelling) == 0) found = &o;
        if (!found) {
            std::snprintf(c.error, sizeof c.error, "tessaviron: unknown %s: %s",
                          argv[i][0] == '-' ? "option" : "argument", argv[i]);
            return c;
        }
        // Help wins over the version, whatever the order.
        if (found->command == APP_HELP || c.command == APP_RUN) c.command = found->command;
    }
    return c;
}

void print_app_usage(FILE *out) {
    std::fprintf(out,
                 "usage: tessaviron [options]\n"
                 "\n"
                 "Opens the Tessaviron window: glowing wireframe shapes tumbling toward you.\n"
                 "Their look is set live from the keyboard; the keys are printed when the\n"
                 "app starts, shown in its settings panel and listed in tessaviron(6).\n"
                 "The look is saved on exit in %s, which tessaviron_saver reads.\n"
                 "\n"
                 "options:\n",
                 SETTINGS_FILE_SHOWN);
    for (const app_option &o : APP_OPTIONS)
        if (o.help) std::fprintf(out, "  %-14s %s\n", o.names, o.help);
    print_look_options(out, 14);
}

void print_version(FILE *out, const char *program) {
    std::fprintf(out, "%s %s\n", program, program_version());
}
