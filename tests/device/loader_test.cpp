// Each test runs in a process of its own: the loader loads once and is never reset.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "device/device_entries.h"
#include "device/device_entry_numbers.h"
#include "device/device_loader.h"
#include "tests/support/sim_workspace.h"

namespace {

// The simulated library's call count, reached through the loaded module itself.
int library_call_count()
{
    // Asking the loaded module reads the counter of the very copy the loader opened. The result is
    // -1 when no module is loaded or it has no such symbol, which no expected count can equal.
    auto count = reinterpret_cast<int (*)()>(device_library.find_symbol("sim_call_count"));
    return count ? count() : -1;
}

}  // namespace

TEST(Loader, LibraryInWorkingDirectoryLoadsAtFirstCall)
{
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");

    EXPECT_EQ(device_e002_i(0), DEVICE_OK);
    EXPECT_TRUE(device_api_loaded);
    EXPECT_EQ(std::string(device_library.path_copy), workspace.path() + "/libmotionctl.so");
    EXPECT_EQ(current_directory(), workspace.path());
    for (std::size_t slot = 0; slot < DEVICE_ENTRY_SLOT_COUNT; ++slot)
        EXPECT_NE(device_api_entries[slot], nullptr) << slot;
    EXPECT_EQ(library_call_count(), 2);  // the initialisation entry, then the call itself

    // A second call must find the table as the first one left it; the count rising from 2 to 3
    // shows that just the call itself reached the library.
    void* const first_slot = device_api_entries[ENTRY_device_e002_i];
    EXPECT_EQ(device_e002_i(0), DEVICE_OK);
    EXPECT_EQ(device_api_entries[ENTRY_device_e002_i], first_slot);
    EXPECT_EQ(library_call_count(), 3);  // no second initialisation
}

TEST(Loader, LibraryOnlyInSecondFolder)
{
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LIBRARY, "lib/libmotionctl.so");

    EXPECT_EQ(device_e002_i(0), DEVICE_OK);
    // The working directory holds no library here, so the lookup there has to fail before lib is
    // tried. The recorded path shows which of the two was loaded.
    EXPECT_EQ(std::string(device_library.path_copy), workspace.path() + "/lib/libmotionctl.so");
    EXPECT_EQ(current_directory(), workspace.path());  // put back after the retry
}

TEST(Loader, NoLibraryGivesNotLoadedAndRetriesEveryCall)
{
    TempWorkspace workspace;
    // 77 is a marker: it stays while no library answers, and the 0 seen after the successful call
    // proves that the library wrote the output.
    int32_t output = 77;
    EXPECT_EQ(device_e004_ii_to_i(0, 1, &output), DEVICE_API_NOT_LOADED);
    EXPECT_EQ(output, 77);  // no output written
    EXPECT_FALSE(device_api_loaded);
    EXPECT_EQ(current_directory(), workspace.path());

    // The library appears: the next call runs the whole sequence again and finds it.
    workspace.link_library(SIMULATOR_LIBRARY, "lib/libmotionctl.so");
    EXPECT_EQ(device_e004_ii_to_i(0, 1, &output), DEVICE_OK);
    EXPECT_EQ(output, 0);
    EXPECT_EQ(current_directory(), workspace.path());
}

TEST(Loader, EmptyLibFolderStillRestoresWorkingDirectory)
{
    TempWorkspace workspace;
    // With lib present but empty, entering the folder can succeed and the load still fail, which
    // is the path where the working directory is easily left changed. A second call would then
    // start from the wrong folder.
    std::filesystem::create_directories(workspace.path() + "/lib");
    double value = 5.5;
    EXPECT_EQ(device_get_position(0, 1, &value), DEVICE_API_NOT_LOADED);
    EXPECT_EQ(value, 5.5);
    EXPECT_EQ(device_get_position(0, 1, &value), DEVICE_API_NOT_LOADED);
    EXPECT_EQ(current_directory(), workspace.path());
}

TEST(Loader, WorkingDirectoryTooLongForThePathBufferIsNoCandidate)
{
    TempWorkspace workspace;
    std::string deep = workspace.path();
    // Each round adds 101 characters and creates one folder, as create_directory does not make
    // missing parents. Short components keep every name within the file system's own limit, so
    // that only the total length is unusual.
    while (deep.size() < 1100) {
        deep += "/" + std::string(100, 'd');
        std::filesystem::create_directory(deep);
    }
    std::filesystem::current_path(deep);
    // link_library takes a name relative to the workspace, so the workspace path and the slash
    // after it are cut off. The library really is in the current folder, which leaves the path
    // length as the reason for the failure.
    workspace.link_library(SIMULATOR_LIBRARY, deep.substr(workspace.path().size() + 1) + "/libmotionctl.so");
    EXPECT_EQ(device_e002_i(0), DEVICE_API_NOT_LOADED);
    EXPECT_EQ(current_directory(), deep);
}

TEST(Loader, LibraryLackingEntriesGivesEntryMissingForThoseOnly)
{
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LACKING_ENTRIES_LIBRARY, "libmotionctl.so");

    int32_t output = 77;
    double position = 5.5;
    // This first call also loads the library. A missing entry does not make the load fail; it is
    // reported by the call that needs it, and the caller's outputs keep their markers.
    EXPECT_EQ(device_e004_ii_to_i(0, 1, &output), DEVICE_API_ENTRY_MISSING);
    EXPECT_EQ(device_get_position(0, 1, &position), DEVICE_API_ENTRY_MISSING);
    EXPECT_EQ(device_jog_stop(0, 1), DEVICE_API_ENTRY_MISSING);
    EXPECT_EQ(output, 77);
    EXPECT_EQ(position, 5.5);
    EXPECT_TRUE(device_api_loaded);
    // Entries the library does have must work as usual beside the missing ones.
    EXPECT_EQ(device_get_position_b(0, 1, &position), DEVICE_OK);
    EXPECT_EQ(device_e005_ii_to_i(0, 1, &output), DEVICE_OK);
}

TEST(Loader, LibraryLackingInitialisationEntryStillLoads)
{
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LACKING_INIT_LIBRARY, "libmotionctl.so");
    EXPECT_EQ(device_e002_i(0), DEVICE_OK);
    EXPECT_TRUE(device_api_loaded);
    EXPECT_EQ(device_api_entries[ENTRY_device_api_init], nullptr);
    // One call instead of the two seen with the full library: the empty initialisation slot is
    // skipped, not called.
    EXPECT_EQ(library_call_count(), 1);
}
