// The look of a run, decided without GL: the renderer names that draw on
// the CPU against hardware ones, the forced looks, and the options and the
// variable that force them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/look_choice.h"
#include "render/look.h"

namespace {

// A name can match by a part of itself: "llvmpipe" counts even wrapped inside the zink name.
// "LLVM" alone must not count, because the Radeon RX 6600 name carries it on real hardware. An
// empty or null name is taken as hardware.
TEST(look, software_renderers_told_from_hardware_ones) {
    struct case_row { const char *renderer; bool software; };
    const case_row cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)",                          true},
        {"softpipe",                                                  true},
        {"Software Rasterizer",                                       true},
        {"Mesa DRI Software Rasterizer",                              true},
        {"Gallium 0.4 on SWR",                                        true},
        {"Google SwiftShader",                                        true},
        {"GDI Generic",                                               true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))",                   true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)",                  false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2",                         false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)",       false},
        {"AMD Radeon(TM) Graphics",                                   false},
        {"virgl (Mesa Intel(R) Xe Graphics)",                         false},
        {"",                                                          false},
        {nullptr,                                                     false},
    };
    for (const case_row &c : cases)
        EXPECT_EQ(renderer_is_software(c.renderer), c.software) << (c.renderer ? c.renderer : "null");
}

// A forced request beats both the name and the flag, so LOOK_FORCED_FULL on llvmpipe with
// not_accelerated set still gives LOOK_FULL. Only LOOK_BY_RENDERER weighs the other two, and
// either a software name or not_accelerated is then enough for LOOK_LIGHT. A null name with the
// flag clear gives LOOK_FULL.
TEST(look, forced_looks_win_over_the_renderer) {
    struct case_row { look_request request; const char *renderer; bool not_accelerated; look_kind look; };
    const case_row cases[] = {
        {LOOK_BY_RENDERER,  "llvmpipe (LLVM 15.0.6, 256 bits)", false, LOOK_LIGHT},
        {LOOK_BY_RENDERER,  "NVIDIA GeForce RTX 3060/PCIe/SSE2", false, LOOK_FULL},
        {LOOK_BY_RENDERER,  "NVIDIA GeForce RTX 3060/PCIe/SSE2", true,  LOOK_LIGHT},
        {LOOK_BY_RENDERER,  nullptr,                            false, LOOK_FULL},
        {LOOK_FORCED_FULL,  "llvmpipe (LLVM 15.0.6, 256 bits)", true,  LOOK_FULL},
        {LOOK_FORCED_LIGHT, "Mesa Intel(R) UHD Graphics 620",   false, LOOK_LIGHT},
    };
    for (const case_row &c : cases)
        EXPECT_EQ(decide_look(c.request, c.renderer, c.not_accelerated), c.look)
            << (c.renderer ? c.renderer : "null") << " request " << c.request;
}

// The last look option on the command line wins, and any look option beats the variable. The
// variable is consulted only when no look option was given; it must be exactly "full" or "light",
// so "LIGHT" and the empty string leave the choice to the renderer. Options that aren't known,
// such as "--root", are passed over without ending the search.
TEST(look, options_and_variable) {
    struct case_row { std::vector<const char *> args; const char *env; look_request request; };
    const case_row cases[] = {
        {{"prog"},                                        nullptr, LOOK_BY_RENDERER},
        {{"prog", "--light-look"},                        nullptr, LOOK_FORCED_LIGHT},
        {{"prog", "--root", "--full-look"},               nullptr, LOOK_FORCED_FULL},
        {{"prog", "--full-look", "--light-look"},         nullptr, LOOK_FORCED_LIGHT},
        {{"prog", "--light-look"},                        "full",  LOOK_FORCED_LIGHT},
        {{"prog"},                                        "full",  LOOK_FORCED_FULL},
        {{"prog"},                                        "light", LOOK_FORCED_LIGHT},
        {{"prog"},                                        "",      LOOK_BY_RENDERER},
        {{"prog"},                                        "LIGHT", LOOK_BY_RENDERER},
        {{"prog", "-light-look"},                         nullptr, LOOK_BY_RENDERER},
        {{"prog", "--light-looks"},                       nullptr, LOOK_BY_RENDERER},
    };
    for (const case_row &c : cases) {
        std::string what;
        for (const char *a : c.args) what += std::string(a) + " ";
        what += c.env ? std::string("TESSAVIRON_LOOK=") + c.env : "(no variable)";
        // The vector has no null pointer after its last argument, unlike the argv of a real main,
        // so the parser must stop at the count and not look for a terminator.
        EXPECT_EQ(parse_look_request((int)c.args.size(), c.args.data(), c.env), c.request) << what;
    }
    // The match is on the whole option, so "--look" is refused, and a null argument is answered
    // with false instead of being read.
    EXPECT_TRUE(is_look_option("--full-look"));
    EXPECT_TRUE(is_look_option("--light-look"));
    EXPECT_FALSE(is_look_option("--look"));
    EXPECT_FALSE(is_look_option(nullptr));
}

}  // namespace
