#pragma once

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

// The wx start of a benchmark that needs windows: include in the one file with main, call
// start_wx_bench first and wxEntryCleanup last. Needs a display (run it under xvfb-run).
class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

inline bool start_wx_bench(int& argc, char** argv)
{
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start wx: is there a display?\n");
        return false;
    }
    return true;
}
