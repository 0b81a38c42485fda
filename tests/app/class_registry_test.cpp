// The program's own class registry holds every class that the program's sources register, and can
// create each dynamic one: a class that nothing in the program refers to must not be left out.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// Class name -> dynamic, as the program's registry lists it.
std::map<std::string, bool> program_registry()
{
    std::map<std::string, bool> classes;
    // In the sanitizer build the preloaded probe comes before the sanitizer's runtime, which it
    // would refuse.
    const std::string command =
        std::string("timeout 60 env ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" LD_PRELOAD=") +
        PROBE + " " + PROGRAM;
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr)
        return classes;
    char line[512];
    for (int count = 0; count < 100000 && std::fgets(line, sizeof line, output) != nullptr; ++count) {
        std::istringstream fields(line);
        std::string name;
        int dynamic = 0;
        if (fields >> name >> dynamic)
            classes[name] = dynamic != 0;
    }
    EXPECT_EQ(pclose(output), 0);
    return classes;
}

// The registrations in one source text: class name -> dynamic. A plain scan, not std::regex,
// whose inlined code the sanitizer build's compiler warns about.
void scan_registrations(const std::string& text, std::map<std::string, bool>& classes)
{
    const std::string prefix = "wxIMPLEMENT_";
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        std::size_t next = at + prefix.size();
        bool dynamic = false;
        for (const char* kind : {"DYNAMIC_", "ABSTRACT_"})
            if (text.compare(next, std::strlen(kind), kind) == 0) {
                dynamic = std::strcmp(kind, "DYNAMIC_") == 0;
                next += std::strlen(kind);
                break;
            }
        if (text.compare(next, 5, "CLASS") != 0)
            continue;
        next += 5;
        if (next < text.size() && text[next] == '2')
            ++next;
        if (next >= text.size() || text[next] != '(')
            continue;
        ++next;
        while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next])))
            ++next;
        std::size_t end = next;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        if (end > next)
            classes[text.substr(next, end - next)] = dynamic;
    }
}

// Class name -> dynamic, for every class the program's sources register.
std::map<std::string, bool> registered_in_sources()
{
    std::map<std::string, bool> classes;
    for (const char* folder : {"app", "device", "platform", "script", "settings", "tool_windows"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(SOURCE_FOLDER) + "/" + folder)) {
            if (entry.path().extension() != ".cpp")
                continue;
            std::ifstream file(entry.path());
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            scan_registrations(text, classes);
        }
    }
    return classes;
}

}  // namespace

TEST(ClassRegistry, TheProgramRegistersEveryClassOfItsSources)
{
    const std::map<std::string, bool> sources = registered_in_sources();
    ASSERT_GT(sources.count("TimedDialog"), 0u);
    const std::map<std::string, bool> program = program_registry();
    ASSERT_GT(program.count("wxDialog"), 0u) << "the probe listed nothing";
    for (const auto& [name, dynamic] : sources) {
        SCOPED_TRACE(name);
        const auto found = program.find(name);
        if (found == program.end()) {
            ADD_FAILURE() << "not in the program's class registry";
            continue;
        }
        EXPECT_EQ(found->second, dynamic) << "the registry cannot create it";
    }
}
