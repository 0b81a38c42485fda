/*
 * Drives the main window's pack and mail commands over a small project named demo in a temporary
 * workspace, then checks the disk and the words of the message boxes. FileAnswer stands in for the
 * file dialog and AnswerMessage for the message boxes, handing back the text each box showed. The
 * fixture writes the project first, lets its base class set up, and then takes the recording
 * message box shower out so that real wx dialogs appear.
 */
#include <gtest/gtest.h>
#include <wx/wfstream.h>
#include <wx/weakref.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <memory>

#include "app/main_frame/main_frame.h"
#include "ui/toolkit/message_box.h"
#include "tests/app/app_test_support.h"
#include "tests/app/started_frame_fixture.h"
#include "tests/projects/dialog_answers.h"
#include "tests/projects/project_files.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace fs = std::filesystem;

namespace {

class ProjectCommands : public StartedFrameTest {
protected:
    void SetUp() override
    {
        sim_reset();
        make_configuration(workspace.path(), "demo");
        write_file(workspace.path() + "/configurations/demo/documents/a.txt", "a");
        StartedFrameTest::SetUp();
        // These tests answer the message boxes themselves, as the dialogs wx shows.
        recorded = set_message_box_shower(nullptr);
    }
    // The recording shower goes back before the base class tears down, so that teardown runs with
    // the same shower its own SetUp left in place.
    void TearDown() override
    {
        set_message_box_shower(recorded);
        StartedFrameTest::TearDown();
    }
    MessageBoxShower recorded = nullptr;
};

TEST_F(ProjectCommands, PackWritesTheArchiveTheOperatorNamed)
{
    fs::create_directories(workspace.path() + "/archives");
    const std::string chosen = workspace.path() + "/archives/packed demo.zip";
    wxString told;
    {
        FileAnswer file(wxString::FromUTF8(chosen));
        wxTEST_DIALOG(command(ID_PACK_PROJECT_MENU), AnswerMessage(wxID_OK, told));
        // The dialog proposed the project's name as the archive name and the workspace as its
        // folder, although the answer then chose another place.
        EXPECT_EQ(FileAnswer::last_question().file_name, "demo.zip");
        EXPECT_EQ(FileAnswer::last_question().folder, wxString::FromUTF8(workspace.path()));
    }
    EXPECT_NE(told.Find(wxString::FromUTF8(chosen)), wxNOT_FOUND) << told;  // where the archive went
    wxFFileInputStream file(wxString::FromUTF8(chosen));
    ASSERT_TRUE(file.IsOk());
    wxZipInputStream zip(file, wxConvUTF8);
    std::vector<wxString> names;
    // GetNextEntry hands over ownership of a new entry and gives null after the last one, which
    // ends the loop.
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
        names.push_back(entry->GetName(wxPATH_UNIX));
    EXPECT_NE(std::find(names.begin(), names.end(), "configurations/demo/documents/a.txt"), names.end());

    // An existing file is replaced only after the operator says so.
    write_file(chosen, "the operator's own file");
    {
        FileAnswer file(wxString::FromUTF8(chosen));
        wxString question;
        wxTEST_DIALOG(command(ID_PACK_PROJECT_MENU), AnswerMessage(wxID_NO, question));
        EXPECT_NE(question.Find("exists already"), wxNOT_FOUND) << question;
        EXPECT_EQ(read_file(chosen), "the operator's own file");
        // Yes leads to a second box, the report of the finished archive, so two answers are queued
        // in the order the boxes open.
        wxTEST_DIALOG(command(ID_PACK_PROJECT_MENU), AnswerMessage(wxID_YES, question), AnswerMessage(wxID_OK, told));
        EXPECT_NE(read_file(chosen), "the operator's own file");
    }

    FileAnswer cancel("");
    // The archive of the step before has to go first; otherwise its presence would hide whether
    // the cancelled command wrote anything.
    fs::remove(chosen);
    command(ID_PACK_PROJECT_MENU);
    EXPECT_FALSE(fs::exists(chosen));
}

TEST_F(ProjectCommands, APackThatWouldLeaveFilesOutTellsWhyAndWritesNothing)
{
    std::string deep = workspace.path() + "/configurations/demo/deep";
    // The path in the archive is configurations, demo, deep and 61 times d, which makes 64
    // folders, and the file name is part 65.
    for (int level = 0; level < 61; ++level)
        deep += "/d";
    write_file(deep + "/left out.txt", "its entry name would have 65 parts");
    std::size_t packable = 0;  // the folder document, the document and the device's own files
    // Counted from the disk, because the folder holds more than the files written here. Only files
    // directly in the deepest folder are left out of the count.
    for (const auto& entry : fs::recursive_directory_iterator(workspace.path() + "/configurations/demo"))
        packable += entry.is_regular_file() && entry.path().parent_path().string() != deep ? 1 : 0;
    const std::string chosen = workspace.path() + "/demo.zip";
    wxString told;
    // Both commands have to refuse with the same text. The chosen path is also where the mail
    // command puts its archive, as the next test shows, so one check for a missing file serves
    // both.
    for (const int command_id : {ID_PACK_PROJECT_MENU, ID_AUX_LIBRARY_MENU}) {
        SCOPED_TRACE(command_id);
        frame->device_description_texts[0] = "service@example.com";
        FileAnswer file(wxString::FromUTF8(chosen));
        wxTEST_DIALOG(command(command_id), AnswerMessage(wxID_OK, told));
        const wxString expected = wxString::Format(
            "The project \"demo\" was not packed: its folder holds at least %zu files, and \"%s\"", packable,
            wxString::FromUTF8(deep));
        EXPECT_TRUE(told.StartsWith(expected)) << told;
        EXPECT_TRUE(told.Contains("lies more than 61 folders down; the archive would leave it out.")) << told;
        EXPECT_FALSE(fs::exists(chosen));
    }
}

// No FileAnswer is set up here: the archive is expected at the workspace's demo.zip without a
// question, and it stays there for the operator to send by hand.
TEST_F(ProjectCommands, MailWithoutTheAuxiliaryLibraryNamesTheArchive)
{
    // The test program's folder holds no auxiliary library.
    frame->device_description_texts[0] = "service@example.com";
    wxString message;
    wxTEST_DIALOG(command(ID_AUX_LIBRARY_MENU), AnswerMessage(wxID_OK, message));
    const std::string archive = workspace.path() + "/demo.zip";
    EXPECT_NE(message.Find(wxString::FromUTF8(archive)), wxNOT_FOUND) << message;
    EXPECT_TRUE(fs::exists(archive));
}

}  // namespace
