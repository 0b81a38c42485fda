/*
 * Runs is_single_path_component over a table of texts and expects true for those that name one
 * entry of a folder, and false for empty, dot, separator and zero byte rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/text/path_component.h"

namespace {

struct ComponentCase {
    const char* name;
    std::string text;
    bool single;
};

// The last row states its length, 5, because a std::string built from the bare literal would end
// at the zero byte and hold the acceptable name "de".
const ComponentCase COMPONENT_CASES[] = {
    {"plain", "demo", true},
    {"dots inside", "plant.2", true},
    {"leading dot", ".hidden", true},
    {"three dots", "...", true},
    {"space and UTF-8", "Linie S\xC3\xBC" "d 2", true},
    {"backslash is a character here", "a\\b", true},
    {"empty", "", false},
    {"current folder", ".", false},
    {"parent folder", "..", false},
    {"separator inside", "a/b", false},
    {"trailing separator", "demo/", false},
    {"absolute", "/etc", false},
    {"climbs out", "../x", false},
    {"zero byte", std::string("de\0mo", 5), false},
};

TEST(PathComponent, Cases)
{
    for (const ComponentCase& c : COMPONENT_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_single_path_component(c.text), c.single);
    }
}

}  // namespace
