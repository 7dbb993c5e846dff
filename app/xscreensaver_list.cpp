// Editing the programs list of XScreenSaver's settings file, line by line.
#include "app/xscreensaver_list.h"

#include <cstdlib>
#include <cstring>
#include <vector>

// As xscreensaver-settings writes it back, so that its next save keeps the line.
const char XSCREENSAVER_ENTRY[] = "  GL: \t\t  \"Tessaviron\" \ttessaviron_saver --root\t\t\t    \\n";

static const char PROGRAM[] = "tessaviron_saver";

// The text as lines, each with its line end (the last one may have none).
static std::vector<std::string> split_lines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

static std::string join_lines(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines) text += line;
    return text;
}

// A line without its line end ("\n" or "\r\n").
static std::string line_body(const std::string &line) {
    size_t n = line.size();
    if (n && line[n - 1] == '\n') n--;
    if (n && line[n - 1] == '\r') n--;
    return line.substr(0, n);
}

static std::string line_end(const std::string &line) { return line.substr(line_body(line).size()); }

static bool is_blank(char c) { return c == ' ' || c == '\t'; }

static std::string trim_right(const std::string &s) {
    size_t n = s.size();
    while (n && is_blank(s[n - 1])) n--;
    return s.substr(0, n);
}

static bool continues(const std::string &line) {
    std::string body = line_body(line);
    return !body.empty() && body.back() == '\\';
}

static bool ends_with(const std::string &s, const char *tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Where the value of the resource `name` starts on the line (just after its
// colon), or npos when the line does not set it. "name:" and "*name:" both
// count, with blanks around.
static size_t resource_value_at(const std::string &line, const char *name) {
    size_t i = 0;
    while (i < line.size() && is_blank(line[i])) i++;
    if (i < line.size() && line[i] == '*') i++;
    size_t n = std::strlen(name);
    if (line.compare(i, n, name) != 0) return std::string::npos;
    i += n;
    while (i < line.size() && is_blank(line[i])) i++;
    return i < line.size() && line[i] == ':' ? i + 1 : std::string::npos;
}

// The first line that sets `name`, not counting lines that continue another
// resource, or -1.
static int find_resource(const std::vector<std::string> &lines, const char *name) {
    bool continued = false;
    for (size_t i = 0; i < lines.size(); i++) {
        if (!continued && resource_value_at(lines[i], name) != std::string::npos) return (int)i;
        continued = continues(lines[i]);
    }
    return -1;
}

// One entry of the list: the lines it takes and what it is.
struct list_entry {
    int  first, last;
    bool off;     // starts with "-"
    bool ours;    // runs tessaviron_saver
};

struct program_list {
    int                     head;  // the `programs:` line
    int                     end;   // its last line (the one that does not continue)
    std::vector<list_entry> entries;
};

// Reads the entry text: "-", a visual name with its colon, a quoted name,
// then the command, whose program is ours when its file name is.
static void classify_entry(const std::string &text, list_entry *e) {
    size_t i = 0;
    while (i < text.size() && is_blank(text[i])) i++;
    e->off = i < text.size() && text[i] == '-';
    if (e->off) i++;
    while (i < text.size() && is_blank(text[i])) i++;
    size_t word = i;
    while (i < text.size() && !is_blank(text[i]) && text[i] != ':' && text[i] != '"') i++;
    if (i < text.size() && text[i] == ':') i++;
    else i = word;
    while (i < text.size() && is_blank(text[i])) i++;
    if (i < text.size() && text[i] == '"') {
        size_t close = text.find('"', i + 1);
        i = close == std::string::npos ? text.size() : close + 1;
    }
    while (i < text.size() && is_blank(text[i])) i++;
    size_t program_end = i;
    while (program_end < text.size() && !is_blank(text[program_end])) program_end++;
    std::string program = text.substr(i, program_end - i);
    size_t slash = program.rfind('/');
    if (slash != std::string::npos) program = program.substr(slash + 1);
    e->ours = program == PROGRAM;
}

// Finds the list and its entries; false, with the reason, when it is not
// laid out one entry a line (or in a run of lines) as XScreenSaver writes it.
static bool read_program_list(const std::vector<std::string> &lines, program_list *list,
                              std::string *why) {
    list->head = find_resource(lines, "programs");
    list->entries.clear();
    if (list->head < 0) return true;
    std::string head = line_body(lines[list->head]);
    std::string head_value = trim_right(head.substr(resource_value_at(head, "programs")));
    if (continues(lines[list->head])) head_value = trim_right(head_value.substr(0, head_value.size() - 1));
    if (!head_value.empty()) {
        *why = "its programs list starts on the line of \"programs:\"";
        return false;
    }
    int line = list->head;
    int first = -1;
    std::string text;
    while (continues(lines[line]) && line + 1 < (int)lines.size()) {
        line++;
        std::string body = line_body(lines[line]);
        if (continues(lines[line])) body.pop_back();
        body = trim_right(body);
        size_t separator = body.find("\\n");
        if (separator != std::string::npos && separator + 2 != body.size()) {
            *why = "a line of its programs list holds more than one entry";
            return false;
        }
        if (body.find_first_not_of(" \t") == std::string::npos) {
            if (first >= 0) {
                *why = "an entry of its programs list runs on past an empty line";
                return false;
            }
            continue;
        }
        if (first < 0) first = line;
        text += body;
        if (separator != std::string::npos || !continues(lines[line])) {
            list_entry e = {first, line, false, false};
            classify_entry(text.substr(0, separator == std::string::npos ? text.size() : text.size() - 2), &e);
            list->entries.push_back(e);
            first = -1;
            text.clear();
        }
    }
    list->end = line;
    return true;
}

// Sets the value of the resource `name`, keeping its name and the blanks
// after the colon, or adds the line before line `before` when there is none.
// True when the text changed.
static bool set_resource(std::vector<std::string> &lines, const char *name, const std::string &value,
                         int *before) {
    int at = find_resource(lines, name);
    if (at < 0) {
        std::string line = std::string(name) + ":" + (std::strlen(name) < 7 ? "\t\t" : "\t") + value + "\n";
        lines.insert(lines.begin() + *before, line);
        (*before)++;
        return true;
    }
    std::string body = line_body(lines[at]);
    size_t v = resource_value_at(body, name);
    while (v < body.size() && is_blank(body[v])) v++;
    std::string now = body.substr(0, v) + value;
    if (trim_right(body) == now) return false;
    lines[at] = now + line_end(lines[at]);
    return true;
}

// The trimmed value of the resource `name`, or "" when it is not set.
static std::string resource_value(const std::vector<std::string> &lines, const char *name) {
    int at = find_resource(lines, name);
    if (at < 0) return "";
    std::string body = line_body(lines[at]);
    size_t v = resource_value_at(body, name);
    while (v < body.size() && is_blank(body[v])) v++;
    return trim_right(body.substr(v));
}

static std::string number_text(long n) { return std::to_string(n); }

static xscreensaver_edit add_entry(std::vector<std::string> &lines, program_list &list, bool only,
                                   std::string *out) {
    xscreensaver_edit r = {XSCREENSAVER_UNCHANGED, ""};
    int index = -1;
    for (size_t i = 0; i < list.entries.size() && index < 0; i++)
        if (list.entries[i].ours && !list.entries[i].off) index = (int)i;
    if (index < 0) {
        for (size_t i = 0; i < list.entries.size() && index < 0; i++)
            if (list.entries[i].ours) index = (int)i;
    }
    bool changed = false;
    if (index >= 0 && list.entries[index].off) {
        // Switched on where it stands: the "-" becomes a blank, so the
        // columns stay where they were.
        std::string &line = lines[list.entries[index].first];
        line[line.find('-')] = ' ';
        r.said = "switched on Tessaviron, which was in the list but switched off";
        changed = true;
    } else if (index >= 0) {
        r.said = "Tessaviron is in the list already";
    } else if (list.head < 0) {
        // No list of the user's own: the daemon's whole default list is
        // needed first.
        r.outcome = XSCREENSAVER_NO_LIST;
        r.said = "it has no programs list";
        return r;
    } else {
        int at;
        std::string entry = XSCREENSAVER_ENTRY;
        if (list.end > list.head && !continues(lines[list.end]) &&
            trim_right(line_body(lines[list.end])).find_first_not_of(" \t") != std::string::npos) {
            // The last entry ends the resource: it now continues to ours,
            // which ends it instead.
            std::string body = trim_right(line_body(lines[list.end]));
            lines[list.end] = body + (ends_with(body, "\\n") ? "\\" : " \\n\\") + line_end(lines[list.end]);
            if (line_end(lines[list.end]).empty()) lines[list.end] += "\n";
            at = list.end + 1;
        } else if (list.end == list.head) {
            // "programs:" with nothing after it.
            lines[list.head] = trim_right(line_body(lines[list.head])) + "\t\\" +
                               (line_end(lines[list.head]).empty() ? "\n" : line_end(lines[list.head]));
            at = list.head + 1;
        } else {
            entry += "\\";
            at = list.entries.empty() ? list.head + 1 : list.entries.back().last + 1;
        }
        lines.insert(lines.begin() + at, entry + "\n");
        index = (int)list.entries.size();
        r.said = "added Tessaviron to the list";
        changed = true;
    }
    if (only) {
        int before = list.head;
        bool mode = set_resource(lines, "mode", "one", &before);
        bool selected = set_resource(lines, "selected", number_text(index), &before);
        if (mode || selected) {
            r.said += "; XScreenSaver now shows only Tessaviron (mode one, selected " +
                      number_text(index) + ")";
            changed = true;
        } else {
            r.said += "; XScreenSaver shows only Tessaviron already";
        }
    } else {
        std::string mode = resource_value(lines, "mode");
        if (mode == "one" && resource_value(lines, "selected") != number_text(index))
            r.said += "; XScreenSaver shows only one other screensaver (mode one): "
                      "--only makes that Tessaviron";
        else if (mode.empty() || mode == "random" || mode == "random-same")
            r.said += "; XScreenSaver picks it at random among the others";
    }
    if (changed) {
        r.outcome = XSCREENSAVER_CHANGED;
        *out = join_lines(lines);
    }
    return r;
}

static xscreensaver_edit remove_entries(std::vector<std::string> &lines, program_list &list,
                                        std::string *out) {
    xscreensaver_edit r = {XSCREENSAVER_UNCHANGED, "Tessaviron is not in the list"};
    std::string selected_text = resource_value(lines, "selected");
    long selected = selected_text.empty() ? -1 : std::strtol(selected_text.c_str(), nullptr, 10);
    bool selected_removed = false;
    int removed = 0;
    bool last_removed = false;
    for (int i = (int)list.entries.size() - 1; i >= 0; i--) {
        const list_entry &e = list.entries[i];
        if (!e.ours) continue;
        if (e.last == list.end && !continues(lines[e.last])) last_removed = true;
        lines.erase(lines.begin() + e.first, lines.begin() + e.last + 1);
        list.end -= e.last - e.first + 1;
        if (selected == i) selected_removed = true;
        else if (selected > i) selected--;
        removed++;
    }
    if (!removed) return r;
    if (last_removed) {
        // The entry taken out ended the resource: the line before it ends it now.
        std::string body = trim_right(line_body(lines[list.end]));
        if (!body.empty() && body.back() == '\\') body = trim_right(body.substr(0, body.size() - 1));
        lines[list.end] = body + (line_end(lines[list.end]).empty() ? "\n" : line_end(lines[list.end]));
    }
    r.said = removed == 1 ? "took Tessaviron out of the list" : "took the Tessaviron entries out of the list";
    int before = list.head;
    if (selected_removed) {
        set_resource(lines, "selected", "-1", &before);
        if (resource_value(lines, "mode") == "one") {
            set_resource(lines, "mode", "random", &before);
            r.said += "; it was the only one shown, so XScreenSaver now picks at random";
        }
    } else if (!selected_text.empty() && number_text(selected) != selected_text) {
        set_resource(lines, "selected", number_text(selected), &before);
    }
    r.outcome = XSCREENSAVER_CHANGED;
    *out = join_lines(lines);
    return r;
}

xscreensaver_edit edit_xscreensaver_text(const std::string &text, xscreensaver_change change,
                                         std::string *out) {
    std::vector<std::string> lines = split_lines(text);
    program_list list;
    std::string why;
    if (!read_program_list(lines, &list, &why)) return {XSCREENSAVER_CANNOT, why};
    if (change == XSCREENSAVER_REMOVE) {
        if (list.head < 0) return {XSCREENSAVER_UNCHANGED, "it has no programs list"};
        return remove_entries(lines, list, out);
    }
    return add_entry(lines, list, change == XSCREENSAVER_ADD_ONLY, out);
}

bool xscreensaver_list_from_defaults(const std::string &defaults, std::string *out) {
    std::vector<std::string> lines = split_lines(defaults);
    int head = find_resource(lines, "programs");
    if (head < 0) return false;
    std::string first = line_body(lines[head]);
    std::string text = first.substr(first.find("programs")) + "\n";
    int line = head;
    while (continues(lines[line]) && line + 1 < (int)lines.size()) {
        line++;
        text += line_body(lines[line]) + "\n";
    }
    *out = text;
    return true;
}

bool xscreensaver_text_from_defaults(const std::string &defaults, std::string *out) {
    std::string list;
    if (!xscreensaver_list_from_defaults(defaults, &list)) return false;
    *out = "# XScreenSaver Preferences File\n"
           "# Made by tessaviron_saver from XScreenSaver's defaults; every setting\n"
           "# not given here keeps its default.\n"
           "\n"
           "mode:\t\trandom\n"
           "selected:\t-1\n"
           "\n" + list;
    return true;
}
