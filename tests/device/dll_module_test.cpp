/*
 * Takes a fresh module through loading, symbol lookup and failure, and checks the handle, path and
 * message it keeps. A first successful load settles handle and path for good, while a failed one
 * leaves a message and no path.
 */
#include <gtest/gtest.h>

#include <string>

#include "device/dll_module.h"

TEST(DllModule, LoadsOnceAndKeepsTheFirstLibrary)
{
    DllModule module;
    EXPECT_FALSE(module.is_loaded());
    EXPECT_EQ(module.find_symbol("device_open"), nullptr);  // nothing loaded: no lookup

    ASSERT_EQ(module.load(SIMULATOR_LIBRARY), DLL_MODULE_LOADED);
    EXPECT_TRUE(module.is_loaded());
    EXPECT_STREQ(module.path_copy, SIMULATOR_LIBRARY);
    void* const handle = module.module_handle;
    EXPECT_NE(module.find_symbol("device_open"), nullptr);
    EXPECT_EQ(module.find_symbol("no_such_entry"), nullptr);

    // The second load names a different library, so a module that swapped libraries would show it
    // in the handle or the path.
    EXPECT_EQ(module.load(SIMULATOR_LACKING_INIT_LIBRARY), DLL_MODULE_ALREADY_LOADED);
    EXPECT_EQ(module.module_handle, handle);
    EXPECT_STREQ(module.path_copy, SIMULATOR_LIBRARY);
    EXPECT_EQ(module.error_text, nullptr);
}

TEST(DllModule, FailedLoadKeepsTheSystemMessage)
{
    DllModule module;
    EXPECT_EQ(module.load("/nonexistent/folder/libmotionctl.so"), DLL_MODULE_LOAD_FAILED);
    EXPECT_FALSE(module.is_loaded());
    ASSERT_NE(module.error_text, nullptr);
    EXPECT_NE(std::string(module.error_text).find("No such file"), std::string::npos) << module.error_text;
    EXPECT_EQ(module.path_copy, nullptr);
}

TEST(DllModule, RelativePathIsRefusedWithoutSearching)
{
    DllModule module;
    // The system loader searches its folders for a bare name like this, so the refusal has to come
    // before it is asked.
    EXPECT_EQ(module.load("libc.so.6"), DLL_MODULE_LOAD_FAILED);
    ASSERT_NE(module.error_text, nullptr);
    EXPECT_STREQ(module.error_text, "not an absolute path");
}
