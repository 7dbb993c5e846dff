// The docs' key lists against the key table: README's Keys table and the
// man page's KEYS section list the table's key lines in its order, each with
// the keys and the words the console help prints.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "app/keyboard.h"
#include "e2e_util.h"

namespace {

using key_entry = std::pair<std::string, std::string>;   // keys, words

// The key lines as the help prints them.
std::vector<key_entry> table_entries() {
    std::vector<key_entry> out;
    for (int line = 0; line < KEY_LINE_COUNT; line++) {
        char keys[64];
        format_key_line_keys(line, keys, sizeof keys);
        out.push_back({keys, KEY_TABLE[key_line_first_row(line)].help});
    }
    return out;
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c != '\n') { line += c; continue; }
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string trimmed(const std::string &s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The rows of the first table after "## Keys", its header and rule left out.
std::vector<key_entry> readme_entries(const std::string &readme) {
    std::vector<std::string> lines = lines_of(readme);
    std::vector<key_entry> out;
    size_t k = 0;
    while (k < lines.size() && lines[k] != "## Keys") k++;
    while (k < lines.size() && lines[k].rfind("|", 0) != 0) k++;
    for (k += 2; k < lines.size() && lines[k].rfind("|", 0) == 0; k++) {
        const std::string &row = lines[k];
        size_t bar = row.find('|', 1), end = row.rfind('|');
        if (bar == std::string::npos || end <= bar) break;
        out.push_back({trimmed(row.substr(1, bar - 1)), trimmed(row.substr(bar + 1, end - bar - 1))});
    }
    return out;
}

// Roff's escaped minus as the plain one.
std::string unescaped(std::string s) {
    for (size_t at; (at = s.find("\\-")) != std::string::npos;) s.replace(at, 2, "-");
    return s;
}

// The tagged paragraphs of the KEYS section: ".TP", ".B keys", the words.
std::vector<key_entry> man_entries(const std::string &page) {
    std::vector<std::string> lines = lines_of(page);
    std::vector<key_entry> out;
    size_t k = 0;
    while (k < lines.size() && lines[k] != ".SH KEYS") k++;
    for (k++; k < lines.size() && lines[k].rfind(".SH", 0) != 0; k++) {
        if (lines[k].rfind(".B ", 0) != 0) continue;
        std::string keys = unescaped(lines[k].substr(3)), words;
        for (k++; k < lines.size() && lines[k][0] != '.'; k++) words += (words.empty() ? "" : " ") + lines[k];
        k--;
        out.push_back({keys, unescaped(words)});
    }
    return out;
}

void expect_same_entries(const std::vector<key_entry> &doc, const std::vector<key_entry> &table,
                         const char *where) {
    EXPECT_EQ(doc.size(), table.size()) << where << " lists another number of key lines";
    for (size_t i = 0; i < doc.size() && i < table.size(); i++) {
        EXPECT_EQ(doc[i].first, table[i].first) << where << ", line " << i + 1;
        EXPECT_EQ(doc[i].second, table[i].second) << where << ", keys " << table[i].first;
    }
}

TEST(key_docs, readme_key_table_is_the_key_table) {
    std::string readme = read_file(TESSAVIRON_SOURCE_DIR "/README.md");
    ASSERT_FALSE(readme.empty());
    expect_same_entries(readme_entries(readme), table_entries(), "README.md");
}

// The man page writes each line's words as a sentence: capital first, full
// stop last.
TEST(key_docs, man_page_keys_are_the_key_table) {
    std::string page = read_file(TESSAVIRON_SOURCE_DIR "/data/tessaviron.6");
    ASSERT_FALSE(page.empty());
    std::vector<key_entry> sentences = table_entries();
    for (key_entry &e : sentences) {
        e.second[0] = (char)std::toupper((unsigned char)e.second[0]);
        e.second += ".";
    }
    expect_same_entries(man_entries(page), sentences, "data/tessaviron.6");
}

}  // namespace
