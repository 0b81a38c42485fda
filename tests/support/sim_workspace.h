#pragma once

#include <string>

// A fresh temporary folder made the working directory for one test, removed afterwards; the
// original working directory comes back on destruction.
class TempWorkspace {
public:
    TempWorkspace();
    ~TempWorkspace();
    TempWorkspace(const TempWorkspace&) = delete;
    TempWorkspace& operator=(const TempWorkspace&) = delete;

    const std::string& path() const { return folder; }
    // Puts a link to library at relative_path (below the workspace), creating its folders.
    void link_library(const std::string& library, const std::string& relative_path) const;

private:
    std::string original;
    std::string folder;
};

// The working directory as the process sees it now.
std::string current_directory();
