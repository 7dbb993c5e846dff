// The temporary files' names and the plan of a rewrite in place (see
// app/settings_file.h).
#include "app/settings_file.h"

#include <cstdio>
#include <cstring>

#include "app/settings.h"

const char SETTINGS_TEMP_PREFIX[] = ".tessaviron.tmp-";

std::string settings_temp_name(unsigned long long pid, unsigned long long random) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = SETTINGS_TEMP_PREFIX + std::to_string(pid) + "-";
    for (int i = 0; i < 6; i++) {
        name += letters[random % (sizeof letters - 1)];
        random /= sizeof letters - 1;
    }
    return name;
}

long settings_temp_file_pid(const char *name) {
    size_t prefix = sizeof SETTINGS_TEMP_PREFIX - 1;
    if (std::strncmp(name, SETTINGS_TEMP_PREFIX, prefix) != 0) return 0;
    const char *p = name + prefix;
    long pid = 0;
    const char *digits = p;
    while (*p >= '0' && *p <= '9' && pid < 100000000) pid = pid * 10 + (*p++ - '0');
    if (p == digits || *p != '-' || std::strlen(p + 1) != 6) return 0;
    return pid;
}

// Adds `length` bytes to the plan's text and a write of them at `offset`.
static bool plan_write(in_place_rewrite *plan, int *used, long long offset, const char *bytes,
                       size_t length) {
    if (plan->write_count >= (int)(sizeof plan->writes / sizeof plan->writes[0])) return false;
    if (length > sizeof plan->text - (size_t)*used) return false;
    std::memcpy(plan->text + *used, bytes, length);
    plan->writes[plan->write_count++] = {offset, *used, (int)length};
    *used += (int)length;
    return true;
}

bool plan_in_place_rewrite(const char *old_text, size_t old_length, const char *new_text,
                           size_t new_length, in_place_rewrite *plan) {
    plan->write_count = 0;
    plan->old_length = (long long)old_length;
    plan->new_length = (long long)new_length;
    if (settings_text_is_utf16(old_text, old_length)) return false;
    int used = 0;

    // Newlines from the old end to one past the new text's end: the old last
    // line is ended, and the new text, written later, stops short of the
    // restated lines.
    long long restated_at = (long long)(old_length > new_length ? old_length : new_length) + 1;
    char gap_text[1100];
    size_t gap = (size_t)(restated_at - (long long)old_length);
    if (gap > sizeof gap_text) return false;
    std::memset(gap_text, '\n', gap);
    if (!plan_write(plan, &used, (long long)old_length, gap_text, gap)) return false;

    // The old values, every key, exactly (nine significant digits give a
    // float back as it was).
    settings_record old_values = default_settings;
    load_settings_text(&old_values, old_text, old_length);
    long long at = restated_at;
    for (const settings_field &f : SETTINGS_FIELDS) {
        char line[96];
        int n = f.real ? std::snprintf(line, sizeof line, "%s=%.9g\n", f.key, (double)(old_values.*f.real))
                       : std::snprintf(line, sizeof line, "%s=%d\n", f.key, old_values.*f.whole);
        if (n <= 1 || n >= (int)sizeof line) return false;
        char first = line[0];
        line[0] = '#';
        if (!plan_write(plan, &used, at, line, (size_t)n) || !plan_write(plan, &used, at, &first, 1))
            return false;
        at += n;
    }
    if (at > SETTINGS_FILE_MAX_BYTES) return false;

    plan->front_write = plan->write_count;
    return plan_write(plan, &used, 0, new_text, new_length);
}
