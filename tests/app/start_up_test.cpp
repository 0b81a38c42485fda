/*
 * Checks what happens before a main window exists: options are parsed into CommandLineValues,
 * command_line_problem judges those values, and the one-shot mode turns an add or remove option
 * into a single call of the device library. The one-shot tests run against the simulator, which
 * records each call with its text and working directory. Two further tests cover plain text
 * functions, one for the program's folder and one for break points in long message texts.
 */
#include <gtest/gtest.h>
#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/command_line.h"
#include "ui/toolkit/message_box.h"
#include "app/one_shot_mode.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"

namespace {

// One command line without the program name, and what should come of it. The three texts are UTF-8
// and count only when accepted is true, because the test stops at a refused line before reading
// values.
struct CommandLineCase {
    std::vector<const char*> arguments;
    bool accepted;
    const char* start_folder;
    const char* add_entry_file;
    const char* remove_entry_name;
};

const CommandLineCase COMMAND_LINE_CASES[] = {
    {{}, true, "", "", ""},
    {{"-f", "demo"}, true, "demo", "", ""},
    {{"--folder=Anlage \xC3\xA4"}, true, "Anlage \xC3\xA4", "", ""},
    {{"--folder=a\xFF"}, true, "a\xEF\xBF\xBD", "", ""},  // a stray byte does not lose the rest
    {{"-a", "entries.txt"}, true, "", "entries.txt", ""},
    {{"--add-entry=entries.txt"}, true, "", "entries.txt", ""},
    {{"-r", "axis 7"}, true, "", "", "axis 7"},
    {{"--remove-entry=axis 7"}, true, "", "", "axis 7"},
    {{"-d"}, true, "", "", ""},
    {{"-d", "-f", "demo", "-a", "in.txt", "-r", "old"}, true, "demo", "in.txt", "old"},
    {{"--bogus"}, false, "", "", ""},
    {{"-x"}, false, "", "", ""},
    {{"demo"}, false, "", "", ""},  // a folder without its option
    {{"-f"}, false, "", "", ""},    // an option without its value
};

TEST(CommandLine, TableThroughTheParser)
{
    for (const CommandLineCase& c : COMMAND_LINE_CASES) {
        // The first element is the program's own name, which the parser skips; without it the
        // first option would be lost.
        std::vector<const char*> argv{"operator_station"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(testing::PrintToString(argv));
        Utf8Arguments arguments(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
        wxCmdLineParser parser(arguments.count(), arguments.values());
        declare_command_line(parser);
        wxLogNull quiet;  // the parser reports its errors through the log
        // False keeps the parser from showing its usage text. Zero means the line was accepted.
        const int result = parser.Parse(false);
        EXPECT_EQ(result == 0, c.accepted);
        if (result != 0)
            continue;
        CommandLineValues values;
        read_command_line(parser, values);
        EXPECT_EQ(values.start_folder, wxString::FromUTF8(c.start_folder));
        EXPECT_EQ(values.add_entry_file, wxString::FromUTF8(c.add_entry_file));
        EXPECT_EQ(values.remove_entry_name, wxString::FromUTF8(c.remove_entry_name));
    }
}

// The operator works in work/; the program and the device library lie in bin/.
class OneShotMode : public testing::Test {
protected:
    // The process moves into work/, away from the library in bin/, so a test can tell the folder a
    // call ran in from the folder the operator started in.
    void SetUp() override
    {
        workspace.link_library(SIMULATOR_LIBRARY, "bin/libmotionctl.so");
        std::filesystem::create_directories(work_folder());
        std::filesystem::current_path(work_folder());
        sim_reset();
    }
    std::string program_folder() const { return workspace.path() + "/bin"; }
    std::string work_folder() const { return workspace.path() + "/work"; }
    // An empty add or remove text means that option was not given. With both empty the result is
    // nullopt, which stays distinct from any status the device answers.
    std::optional<DeviceStatus> run(const char* add, const char* remove, const std::string& program)
    {
        return run_one_shot_mode(wxString::FromUTF8(add), wxString::FromUTF8(remove), wxString::FromUTF8(program),
                                 wxString::FromUTF8(work_folder()));
    }
    TempWorkspace workspace;
};

}  // namespace

// The call runs in bin/, where a relative file name would point to the wrong place. So in.txt has
// to arrive as work/in.txt under the workspace with its full path, while an absolute path and an
// entry name pass unchanged.
TEST_F(OneShotMode, EntryGetsTheTextInUtf8FromTheProgramFolder)
{
    struct Case {
        const char* add;
        const char* remove;
        int entry;
        std::string text;
    };
    const Case cases[] = {
        {"Eintr\xC3\xA4ge.txt", "", ENTRY_device_e264_s, work_folder() + "/Eintr\xC3\xA4ge.txt"},
          // relative: the operator's folder
        {"/elsewhere/new entry.txt", "", ENTRY_device_e264_s, "/elsewhere/new entry.txt"},
        {"in.txt", "old", ENTRY_device_e264_s, work_folder() + "/in.txt"},  // the add mode wins
        {"", "Achse \xC3\xBC", ENTRY_device_e266_s, "Achse \xC3\xBC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.add) + "|" + c.remove);
        // Clears the calls of the case before, so that the count of one below belongs to this case
        // alone.
        sim_reset();
        EXPECT_TRUE(run(c.add, c.remove, program_folder()).has_value());
        const std::vector<SimCall> calls = entry_calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].number, c.entry);
        EXPECT_EQ(std::get<std::string>(calls[0].inputs[0]), c.text);
        // The folder is changed only for the call: the library saw the program's folder, and
        // afterwards the process is back in the operator's.
        EXPECT_EQ(calls[0].working_directory, program_folder());
        EXPECT_EQ(current_directory(), work_folder());
    }
}

TEST(CommandLine, ProblemsAreNamedForTheOperator)
{
    // The problem is a part of the expected text, or empty where the line is fine.
    struct Case { std::vector<const char*> arguments; const char* problem; };
    const Case cases[] = {
        {{"--folder=demo"}, ""},
        {{"-f", "Anlage \xC3\xA4 2.1"}, ""},
        {{}, ""},
        {{"--folder="}, "--folder needs the name of a configuration folder."},
        {{"--folder=/"}, "\"/\" is not the name of a configuration folder"},
        {{"--folder=/tmp"}, "\"/tmp\" is not the name"},
        {{"-f", ".."}, "\"..\" is not the name"},
        {{"-f", "."}, "\".\" is not the name"},
        {{"-f", "a/b"}, "\"a/b\" is not the name"},
        {{"--add-entry="}, "--add-entry needs the name of a file."},
        {{"--remove-entry="}, "--remove-entry needs the name of an entry."},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"operator_station"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(testing::PrintToString(argv));
        wxCmdLineParser parser(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
        declare_command_line(parser);
        // The parser itself accepts all these lines; only command_line_problem objects. An option
        // with an empty value, as in --folder=, has to be told apart from an option left out,
        // since the empty command line has no problem.
        ASSERT_EQ(parser.Parse(false), 0);
        CommandLineValues values;
        read_command_line(parser, values);
        const wxString problem = command_line_problem(values);
        // Compared exactly, because every text contains the empty string and Contains would pass
        // whatever the problem said.
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_TRUE(problem.Contains(wxString::FromUTF8(c.problem))) << problem;
    }
}

// The file name is shown with the folder it was resolved against, and a device status such as 5 is
// quoted as a number. The two DEVICE_API codes get a sentence of their own in place of the number.
TEST_F(OneShotMode, FailuresSayWhatFailedAndWhy)
{
    const wxString missing = one_shot_failure_text("gone.txt", "", wxString::FromUTF8(work_folder()), 5);
    EXPECT_TRUE(missing.StartsWith("--add-entry \"" + wxString::FromUTF8(work_folder()) + "/gone.txt\" failed: the file "
                                   "does not exist. The device answered with status 5."))
        << missing;
    EXPECT_EQ(one_shot_failure_text("", "axis 7", "/", DEVICE_API_ENTRY_MISSING),
              "--remove-entry \"axis 7\" failed: The device control library lacks the entry for this command.");
    EXPECT_TRUE(one_shot_failure_text("", "x", "/", DEVICE_API_NOT_LOADED).Contains("could not be loaded"));
}

TEST_F(OneShotMode, StatusIsTheEntrysAndNoModeCallsNothing)
{
    EXPECT_EQ(run("", "", program_folder()), std::nullopt);
    EXPECT_TRUE(entry_calls().empty());
    // The preset 7 has to come back unchanged, which shows that the status is passed on and not
    // reduced to success or failure.
    sim_preset_status(ENTRY_device_e266_s, 7);
    EXPECT_EQ(run("", "gone", program_folder()), 7);
}

TEST_F(OneShotMode, UnreachableProgramFolderCallsInTheWorkingFolder)
{
    // With the program's folder missing the call is made from work/, so the library is linked
    // there as well.
    workspace.link_library(SIMULATOR_LIBRARY, "work/libmotionctl.so");
    wxLogNull quiet;  // wx reports the failed change of folder through the log
    EXPECT_TRUE(run("", "name", workspace.path() + "/missing").has_value());
    const std::vector<SimCall> calls = entry_calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].working_directory, work_folder());
    EXPECT_EQ(current_directory(), work_folder());
}

// The function works on the text of the argument and the given working folder; these paths need
// not exist. A leading ./ is dropped, so ./operator_station gives /home/op/run, while
// run/operator_station adds its folder and gives /home/op/run/run.
TEST(ProgramFolder, IsTheFolderOfTheFirstArgumentWithoutFollowingLinks)
{
    struct Case { const char* argument; const char* expected; };
    const Case cases[] = {
        {"./operator_station", "/home/op/run"},
        {"/opt/station/bin/operator_station", "/opt/station/bin"},
        {"run/operator_station", "/home/op/run/run"},
        {"operator_station", "/home/op/run"},  // found on the search path: no folder to go to
        {"", "/home/op/run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(program_folder_of(c.argument, "/home/op/run"), c.expected);
    }
}

TEST(MessageBoxText, LongRunsGetInvisibleBreaksAndShortTextsStay)
{
    const wxString folder = "/" + wxString('a', 100);
    const wxString shown = breakable_message_text("Folder " + folder + " is missing.");
    EXPECT_EQ(shown.Freq(wxUniChar(0x200B)), 2);  // after 40 and 80 of its 101 characters
    // Taking the breaks out has to give the original text back, so nothing but breaks was added.
    wxString without = shown;
    without.Replace(wxString(wxUniChar(0x200B)), "");
    EXPECT_EQ(without, "Folder " + folder + " is missing.");
    // A run of exactly 40 characters is the longest that stays whole, so this text comes back
    // without a break.
    const wxString plain = "A text of short words, " + wxString('b', 40) + " end";
    EXPECT_EQ(breakable_message_text(plain), plain);
}
