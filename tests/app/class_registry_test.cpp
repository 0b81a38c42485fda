// The program's own class registry holds every class that the program's sources register, and can
// create each dynamic one: a class that nothing in the program refers to must not be left out.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

// Class name -> dynamic, as the program's registry lists it.
std::map<std::string, bool> program_registry()
{
    std::map<std::string, bool> classes;
    const std::string command = std::string("timeout 60 env LD_PRELOAD=") + PROBE + " " + PROGRAM;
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

// Class name -> dynamic, for every class the program's sources register.
std::map<std::string, bool> registered_in_sources()
{
    std::map<std::string, bool> classes;
    const std::regex macro(R"(wxIMPLEMENT_(DYNAMIC_|ABSTRACT_)?CLASS2?\(\s*(\w+))");
    for (const char* folder : {"app", "device", "platform", "script", "settings", "tool_windows"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(SOURCE_FOLDER) + "/" + folder)) {
            if (entry.path().extension() != ".cpp")
                continue;
            std::ifstream file(entry.path());
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator match(text.begin(), text.end(), macro), end; match != end; ++match)
                classes[(*match)[2]] = (*match)[1] == "DYNAMIC_";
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
