#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/wx_test_support.h"

wxFrame* g_test_frame = nullptr;

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

void fail_on_wx_assert(const wxString& file, int line, const wxString& function, const wxString& condition,
                       const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assertion in " << function.utf8_str() << ": " << condition.utf8_str() << " " << message.utf8_str();
}

// The last word on any modal dialog no test answered: a real modal loop would wait for an operator
// who never comes, so the dialog fails the test and is cancelled instead. Hooks registered later
// (a test's wxTEST_DIALOG, the program's own) are asked first.
class UnexpectedDialogHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "a modal dialog that no test answered: "
                      << (dialog ? dialog->GetTitle().utf8_string() : std::string("(none)"));
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// A window test runs on an X server of its own, so that window tests run beside each other: the
// test's OPERATOR_OWN_DISPLAY names the server's options, and the test runs again under
// own_display with them. Returns only when there is no such option.
void run_on_own_display(int argc, char** argv)
{
    const char* options = std::getenv("OPERATOR_OWN_DISPLAY");
    if (options == nullptr)
        return;
    std::vector<std::string> words{OWN_DISPLAY_SCRIPT};
    std::istringstream split(options);
    for (std::string word; split >> word;)
        words.push_back(word);
    unsetenv("OPERATOR_OWN_DISPLAY");  // the run on the new server starts no further one
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    for (int i = 0; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    execv(OWN_DISPLAY_SCRIPT, arguments.data());
    std::perror(OWN_DISPLAY_SCRIPT);
    std::exit(2);
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    run_on_own_display(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display: CTest's discovery runs before Xvfb may be there.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // The program's own configuration files go to a home of the test run's own, never the tester's.
    char home[] = "/tmp/operator-test-home-XXXXXX";
    if (mkdtemp(home) == nullptr)
        return 2;
    setenv("HOME", home, 1);
    unsetenv("XDG_CONFIG_HOME");
    if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
        fprintf(stderr, "cannot start wx: is there a display?\n");
        return 2;
    }
    wxSetAssertHandler(fail_on_wx_assert);
    UnexpectedDialogHook unexpected_dialogs;
    unexpected_dialogs.Register();
    g_test_frame = new wxFrame(nullptr, wxID_ANY, "tests", wxDefaultPosition, wxSize(800, 600));
    g_test_frame->Show();
    const int status = RUN_ALL_TESTS();
    g_test_frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxEntryCleanup();
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return status;
}
