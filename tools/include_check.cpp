// The house plan of the source tree, checked over its #include lines: the
// folders are layers (base < shapes < field < render < osd < app < support)
// and a file never includes a header of a folder above its own; and no two
// modules (a folder's x.h with its x.cpp) include each other, directly or
// round a longer circle. Tests, tools, benchmarks and checks may include
// anything and are included by nothing.
// A product folder's mutable globals are declared in one header,
// <folder>/<folder>_state.h (app/app_state.h, render/render_state.h, ...), so
// that one look finds them: an `extern` that is not const in any other
// header of base, shapes, field, render, osd or app is a fault. Any module
// may read the state, and a state header includes only the headers of the
// records it declares, so its own includes take no part in circles.
//
// Usage: include_check SOURCE_DIR
// Prints each fault and exits 1 when there is one, else exits 0.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The layers from the bottom up.
static const char *const LAYERS[] = {"base", "shapes", "field", "render", "osd", "app", "support"};
constexpr int LAYER_COUNT = (int)(sizeof LAYERS / sizeof LAYERS[0]);
// The layers of the programs themselves (support serves tests and benchmarks).
constexpr int PRODUCT_LAYER_COUNT = LAYER_COUNT - 1;
// Folders above every layer, whose files nothing includes.
static const char *const USERS[] = {"tests", "tools", "bench", "checks"};

// Rank of a folder: its layer, LAYER_COUNT for the user folders, -1 for others.
static int folder_rank(const std::string &folder) {
    for (int i = 0; i < LAYER_COUNT; i++)
        if (folder == LAYERS[i]) return i;
    for (const char *user : USERS)
        if (folder == user) return LAYER_COUNT;
    return -1;
}

// "render/wireframe.h" -> "render"; empty for a path without a folder.
static std::string folder_of(const std::string &path) {
    size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// "render/wireframe.h" -> "render/wireframe": a header and its source are one
// module, and so are a header and the platform files that implement it
// ("app/window_system_x11.cpp" -> "app/window_system").
static std::string module_of(const std::string &path) {
    size_t dot = path.rfind('.');
    std::string module = dot == std::string::npos ? path : path.substr(0, dot);
    for (const char *platform : {"_posix", "_x11", "_win32"}) {
        std::string suffix = platform;
        if (module.size() > suffix.size() &&
            module.compare(module.size() - suffix.size(), suffix.size(), suffix) == 0)
            return module.substr(0, module.size() - suffix.size());
    }
    return module;
}

// "render/render_state.h" for "render": the one header of a folder that
// declares its mutable globals.
static std::string state_header_of(const std::string &folder) {
    return folder + "/" + folder + "_state.h";
}

// The lines of a file that declare a mutable global: they begin with `extern`
// and go on with neither `const`, `constexpr` nor a linkage string.
static std::vector<int> mutable_extern_lines(const fs::path &file) {
    std::vector<int> out;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); number++) {
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 7, "extern ") != 0) continue;
        at = line.find_first_not_of(" \t", at + 7);
        if (at == std::string::npos) continue;
        std::string rest = line.substr(at);
        bool constant = rest.compare(0, 6, "const ") == 0 || rest.compare(0, 10, "constexpr ") == 0;
        if (!constant && rest[0] != '"') out.push_back(number);
    }
    return out;
}

// The quoted includes of a file that name a path with a folder.
static std::vector<std::string> quoted_includes(const fs::path &file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 1, "#") != 0) continue;
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
        size_t open = line.find('"', at);
        if (open == std::string::npos) continue;
        size_t close = line.find('"', open + 1);
        if (close == std::string::npos) continue;
        std::string name = line.substr(open + 1, close - open - 1);
        if (!folder_of(name).empty()) out.push_back(name);
    }
    return out;
}

struct module_graph {
    std::map<std::string, std::set<std::string>> edges;  // module -> modules it includes
};

// Depth-first search for circles; each one found is reported once, from its
// smallest module.
static void find_circles(const module_graph &g, const std::string &at,
                         std::vector<std::string> *path, std::set<std::string> *done,
                         std::set<std::vector<std::string>> *circles) {
    path->push_back(at);
    auto it = g.edges.find(at);
    if (it != g.edges.end()) {
        for (const std::string &next : it->second) {
            auto seen = std::find(path->begin(), path->end(), next);
            if (seen != path->end()) {
                std::vector<std::string> circle(seen, path->end());
                std::rotate(circle.begin(), std::min_element(circle.begin(), circle.end()),
                            circle.end());
                circles->insert(circle);
            } else if (!done->count(next)) {
                find_circles(g, next, path, done, circles);
            }
        }
    }
    path->pop_back();
    done->insert(at);
}

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: include_check SOURCE_DIR\n");
        return 2;
    }
    fs::path root = argv[1];
    int faults = 0;
    module_graph graph;
    std::vector<std::string> folders;
    for (const char *layer : LAYERS) folders.push_back(layer);
    for (const char *user : USERS) folders.push_back(user);

    for (const std::string &folder : folders) {
        fs::path dir = root / folder;
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> files;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir)) {
            std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
        }
        std::sort(files.begin(), files.end());
        int rank = folder_rank(folder);
        for (const fs::path &file : files) {
            std::string name = fs::relative(file, root).generic_string();
            bool state_header = name == state_header_of(folder);
            bool header = file.extension() == ".h";
            if (rank < PRODUCT_LAYER_COUNT && header && !state_header) {
                for (int line : mutable_extern_lines(file)) {
                    std::printf("%s:%d declares a mutable global outside %s\n", name.c_str(),
                                line, state_header_of(folder).c_str());
                    faults++;
                }
            }
            for (const std::string &included : quoted_includes(file)) {
                int included_rank = folder_rank(folder_of(included));
                if (included_rank < 0) continue;  // not a folder of this tree
                if (rank < LAYER_COUNT && included_rank > rank) {
                    std::printf("%s includes %s from a folder above its own\n", name.c_str(),
                                included.c_str());
                    faults++;
                }
                if (rank < LAYER_COUNT && !state_header && module_of(included) != module_of(name))
                    graph.edges[module_of(name)].insert(module_of(included));
            }
        }
    }

    std::set<std::vector<std::string>> circles;
    std::set<std::string> done;
    for (const auto &entry : graph.edges) {
        if (done.count(entry.first)) continue;
        std::vector<std::string> path;
        find_circles(graph, entry.first, &path, &done, &circles);
    }
    for (const std::vector<std::string> &circle : circles) {
        std::printf("modules include each other in a circle:");
        for (const std::string &m : circle) std::printf(" %s ->", m.c_str());
        std::printf(" %s\n", circle.front().c_str());
        faults++;
    }
    if (faults) std::printf("include_check: %d faults\n", faults);
    return faults ? 1 : 0;
}
