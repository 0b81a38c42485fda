/*
 * Because the working directory belongs to the whole process, code under test that opens relative
 * paths lands in the temporary folder between construction and destruction.
 */
#include "tests/support/sim_workspace.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

std::string current_directory()
{
    return std::filesystem::current_path().string();
}

TempWorkspace::TempWorkspace() : original(current_directory())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "operator-test-XXXXXX").string();
    // mkdtemp replaces the X's in the pattern itself.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    // Links are resolved so that folder equals what current_directory() reports.
    folder = std::filesystem::canonical(pattern).string();
    std::filesystem::current_path(folder);
}

TempWorkspace::~TempWorkspace()
{
    // A failed clean-up is dropped rather than thrown from the destructor.
    std::error_code ignored;
    std::filesystem::current_path(original, ignored);
    std::filesystem::remove_all(folder, ignored);
}

void TempWorkspace::link_library(const std::string& library, const std::string& relative_path) const
{
    const std::filesystem::path target = std::filesystem::path(folder) / relative_path;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::create_symlink(library, target);
}
