/*
 * Drives the startup dialog and the dialogs it opens by sending them button events, against a
 * temporary workspace with real folders and archives. The fixture builds two valid configuration
 * folders and one without a document, fills the dialog's list from them, and derived fixtures add
 * a file report or a PATH without programs. A click runs the command to its end before it returns,
 * so the answers for every modal box on the way must be in place first: as wxTEST_DIALOG
 * expectations in their order, or as a registered hook. The tests then compare messages, list rows
 * and selection with what is on disk. Within one test the steps share the workspace and the
 * dialog, so later steps often build on folders left by earlier ones.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "app/projects/app_paths.h"
#include "app/projects/configuration_folders.h"
#include "app/projects/folder_name_dialog.h"
#include "app/projects/list_report_dialog.h"
#include "app/projects/name_entry_dialog.h"
#include "app/projects/startup_dialog.h"
#include "ui/toolkit/dialog_parts.h"
#include "tests/projects/dialog_answers.h"
#include "tests/projects/project_files.h"
#include "tests/projects/raw_zip.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace fs = std::filesystem;

namespace {

// click finds a button by one of these ids, so they have to equal the ids the dialog gives its
// buttons. A mismatch shows up as the null check in click failing.
enum { ID_NEW = 11056, ID_COPY = 11148, ID_REPORT = 11149, ID_DELETE = 11057, ID_IMPORT = 10000 };

// Decodes explicitly as UTF-8, whatever the locale; the implicit conversion from char data would
// follow the current locale and could spoil names with umlauts.
wxString wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// The folder name dialog answered with a name (and a template) and OK.
AnswerDialog<FolderNameDialog> name_folder(const wxString& name, const wxString& template_name = wxString())
{
    // The capture is by value because the lambda runs when the dialog opens, long after this
    // function and its reference parameters are gone.
    return AnswerDialog<FolderNameDialog>([=](FolderNameDialog& dialog) {
        dialog.name_field->SetValue(name);
        dialog.template_field->SetValue(template_name);
        // The answer is returned directly, without an OK event to the dialog, so the name reaches
        // the caller as typed, even a bad one.
        return wxID_OK;
    });
}

// The name entry dialog answered by typing name and pressing OK.
AnswerDialog<NameEntryDialog> enter_name(const wxString& name)
{
    return AnswerDialog<NameEntryDialog>([=](NameEntryDialog& dialog) {
        // Comes before SetValue: a transfer afterwards could overwrite the typed name with the one
        // the dialog offers.
        dialog.TransferDataToWindow();
        dialog.name_field->SetValue(name);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog.ProcessWindowEvent(ok);
        // The dialog's own OK handling decides the result; if it did not end the dialog with OK,
        // the caller would see that instead of an assumed success.
        return dialog.GetReturnCode();
    });
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own workspace
// and a newly filled list. The derived fixtures call this SetUp first and this TearDown last,
// because their additions need the workspace and the dialog.
class StartupDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        make_configuration(workspace.path(), "demo");
        make_configuration(workspace.path(), "plant.2");
        // This folder gets no document, so it is on disk but must stay out of the list: three
        // folders under root, two rows.
        fs::create_directories(root() + "/not listed");
        dialog = new StartupDialog("Configuration folders", wxSize(400, 350));
        // InitDialog reads the root folder, so the folders have to exist by now. Folders that a
        // test adds later directly on disk have no row until the dialog fills its list again.
        dialog->InitDialog();
    }
    void TearDown() override
    {
        // wxWidgets deletes a top-level window later, from the event loop, not inside Destroy.
        // Handling the pending events here lets that happen while the workspace, a member of this
        // object, still exists.
        dialog->Destroy();
        handle_pending_events();
    }
    std::string root() const { return workspace.path() + "/configurations"; }
    // A failed ASSERT in here leaves this helper only; the calling test goes on, with the failure
    // recorded.
    void click(int id)
    {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        // The event starts at the button and, being a command event, travels up to the dialog's
        // handlers as a real press would. ProcessEvent is synchronous, so the modal dialogs a
        // command opens are answered before click returns.
        button->GetEventHandler()->ProcessEvent(event);
    }
    // Setting a selection from code sends no event in wxWidgets, so the event a user's choice
    // would cause is built by hand.
    void select(const wxString& name)
    {
        dialog->folder_list->SetStringSelection(name);
        wxCommandEvent event(wxEVT_LISTBOX, dialog->folder_list->GetId());
        event.SetEventObject(dialog->folder_list);
        // The name travels in the event itself. Some tests select a folder made after the list was
        // filled, which has no row: SetStringSelection then finds nothing, and this string is what
        // tells the dialog which folder is meant.
        event.SetString(name);
        event.SetInt(dialog->folder_list->GetSelection());
        dialog->folder_list->GetEventHandler()->ProcessEvent(event);
    }
    // Gives the rows in list order as one string, for example "demo,plant.2" after SetUp, so that
    // one comparison covers content and order.
    wxString rows() const { return wxJoin(dialog->folder_list->GetStrings(), ','); }
    // Makes a valid folder with one note, packs it and returns the path of the archive. The folder
    // itself stays under root: a test that wants to import into an empty place has to remove it
    // first, and one that wants the questions about existing files leaves it.
    std::string archive_of(const std::string& name)
    {
        make_configuration(workspace.path(), name);
        write_file(root() + "/" + name + "/documents/notes.txt", "notes of " + name);
        AppPaths paths(wx(workspace.path()), wx(name));
        paths.set_archive_folder(wx(workspace.path() + "/archives"));
        fs::create_directories(workspace.path() + "/archives");
        return paths.pack_project_archive().utf8_string();
    }

    TempWorkspace workspace;
    // A plain pointer, because wxWidgets windows are deleted through Destroy, which TearDown
    // calls.
    StartupDialog* dialog = nullptr;
};

TEST_F(StartupDialogTest, ListsTheFoldersAndEndsOnTheOneTheOperatorPicks)
{
    ASSERT_EQ(dialog->folder_list->GetCount(), 2u);  // in full, and only those with a document
    // The second argument asks for a match with exact case; without it FindString ignores case.
    // Finding the name whole also shows that nothing was cut off at the dot.
    EXPECT_NE(dialog->folder_list->FindString("plant.2", true), wxNOT_FOUND);
    EXPECT_EQ(dialog->folder_list->GetSelection(), 0);
    EXPECT_EQ(dialog->get_selected_path(), dialog->folder_list->GetString(0));

    dialog->Show();
    // The simulator sends real pointer and key input to screen positions, so the window has to be
    // on the screen before the first click.
    ASSERT_TRUE(wait_for([&] { return dialog->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    save_screenshot(dialog, "startup_dialog");
    wxUIActionSimulator operator_input;
    const wxRect list = dialog->folder_list->GetScreenRect();
    // The point lies 20 pixels right of and 8 below the list's top left corner, which is on the
    // first row. The Down key later moves from row 0 to row 1, the row expected at the end.
    EXPECT_TRUE(move_pointer(operator_input, list.GetPosition() + wxPoint(20, 8)));
    operator_input.MouseClick();
    // Each input is handled before the next is sent; otherwise the key could arrive before the
    // click has given the list the focus.
    ASSERT_TRUE(handle_pending_events());
    operator_input.Char(WXK_DOWN);
    ASSERT_TRUE(handle_pending_events());
    operator_input.Char(WXK_RETURN);  // Enter on a row: the dialog ends with that folder
    ASSERT_TRUE(wait_for([&] { return !dialog->IsShown(); }));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog->get_selected_path(), dialog->folder_list->GetString(1));
}

TEST_F(StartupDialogTest, WithoutARootTheListStaysEmpty)
{
    // SetUp has already filled the list once. With the root gone, the second InitDialog has to
    // empty it and tell the operator which folder is missing.
    fs::remove_all(root());
    wxString message;
    wxTEST_DIALOG(dialog->InitDialog(), AnswerMessage(wxID_OK, message));
    EXPECT_NE(message.Find("configurations"), wxNOT_FOUND);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    // With no row to choose from, OK still ends the dialog.
    dialog->ProcessWindowEvent(ok);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
}

TEST_F(StartupDialogTest, NewFolderIsCreatedSortedAndSelected)
{
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, \xBCd
    // would be read as one number too large for a char.
    const wxString name = wx("Anlage S\xC3\xBC" "d");
    wxTEST_DIALOG(click(ID_NEW), name_folder(name));
    const std::string folder = root() + "/" + name.utf8_string();
    EXPECT_TRUE(fs::is_directory(folder + "/documents"));
    const std::string document = read_file(folder + "/project.ini");
    EXPECT_NE(document.find("Name=" + name.utf8_string()), std::string::npos) << document;
    // The new folder was created last but stands first, so the row comes from sorting and not from
    // appending. The selection has to follow the name to its new row.
    EXPECT_EQ(rows(), wx("Anlage S\xC3\xBC" "d,demo,plant.2"));
    EXPECT_EQ(dialog->folder_list->GetStringSelection(), name);
    EXPECT_EQ(dialog->get_selected_path(), name);
}

TEST_F(StartupDialogTest, NewFolderFromATemplate)
{
    write_file(workspace.path() + "/templates/mill.zip", "an existing template");
    wxTEST_DIALOG(click(ID_NEW), name_folder("with existing", "mill.zip"));
    EXPECT_EQ(read_file(workspace.path() + "/templates/mill.zip"), "an existing template");  // used unchanged
    // The document of the new folder records the template's file name under Source.
    EXPECT_NE(read_file(root() + "/with existing/project.ini").find("Source=mill.zip"), std::string::npos);

    // A missing template is made from the default one and given its own name inside.
    write_file(workspace.path() + "/templates/default.zip",
               raw_zip({{"design.xml", "<?xml version=\"1.0\"?><template><section><item role=\"title\">default</item>"
                                       "</section></template>"}}));
    // There is no lathe.zip yet, so this covers making it: default.zip is taken as the base, and
    // the title inside, "default", becomes "lathe".
    wxTEST_DIALOG(click(ID_NEW), name_folder("lathe", "lathe.zip"));
    EXPECT_TRUE(fs::is_directory(root() + "/lathe"));
    EXPECT_NE(read_file(workspace.path() + "/templates/lathe.zip").size(), 0u);
    AppPaths lathe(wx(workspace.path()), "lathe");
    wxString failure;
    // The new template is unpacked into a scratch folder, since the title can only be read in the
    // extracted design.xml. ASSERT is used because without it there is no file to look into.
    ASSERT_TRUE(unpack_project_archive(wx(workspace.path() + "/templates/lathe.zip"), wx(workspace.path() + "/x"),
                                       failure));
    // The angle brackets tie the match to an element's whole text, so the word elsewhere in the
    // file would not count.
    EXPECT_NE(read_file(workspace.path() + "/x/design.xml").find(">lathe<"), std::string::npos);
    // A template typed without its extension is the archive of that name.
    wxTEST_DIALOG(click(ID_NEW), name_folder("customer", "kunde"));
    EXPECT_TRUE(fs::is_regular_file(workspace.path() + "/templates/kunde.zip"));
    EXPECT_FALSE(fs::exists(workspace.path() + "/templates/kunde"));
    EXPECT_NE(read_file(root() + "/customer/project.ini").find("Source=kunde.zip"), std::string::npos);

    // Without a default template the folder is not made.
    fs::remove(workspace.path() + "/templates/default.zip");
    wxString message;
    wxTEST_DIALOG(click(ID_NEW), name_folder("drill", "drill.zip"), AnswerMessage(wxID_OK, message));
    EXPECT_NE(message.Find("drill.zip"), wxNOT_FOUND);
    // A refusal must leave no half-made folder behind that would block the next attempt under the
    // same name.
    EXPECT_FALSE(fs::exists(root() + "/drill"));
}

TEST_F(StartupDialogTest, NamesThatAreNoSingleFolderAreRefused)
{
    // Covers an empty name, the two dot names, a name with a separator, a step out of the root and
    // an absolute path. Each is tried with New and with Copy, which makes twelve rounds.
    const char* const bad_names[] = {"", ".", "..", "a/b", "../escaped", "/tmp/absolute"};
    for (const char* bad : bad_names) {
        SCOPED_TRACE(bad);
        for (const int command : {ID_NEW, ID_COPY}) {
            // After the message the dialog comes back with the name as typed, to be corrected.
            wxString message;
            wxString shown_again;
            // Three modal dialogs are expected in this order: the name dialog, the message, and
            // the name dialog again. The last is cancelled, which ends the command; answering it
            // with the same bad name would bring the message once more.
            wxTEST_DIALOG(click(command), name_folder(bad), AnswerMessage(wxID_OK, message),
                          AnswerDialog<FolderNameDialog>([&](FolderNameDialog& dialog) {
                              shown_again = dialog.name_field->GetValue();
                              return wxID_CANCEL;
                          }));
            EXPECT_NE(message.Find("cannot be the name"), wxNOT_FOUND) << message;
            EXPECT_EQ(shown_again, wx(bad));
        }
    }
    // One comma separates two rows, so the count is commas plus one: "demo,plant.2" gives 2.
    EXPECT_EQ(rows().Freq(',') + 1, 2);
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(workspace.path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);  // configurations/ only: nothing escaped
    EXPECT_FALSE(fs::exists("/tmp/absolute"));
    // These are demo, plant.2 and the folder without a document, as SetUp made them. A
    // default-constructed directory_iterator is the end of the range.
    EXPECT_EQ(std::distance(fs::directory_iterator(root()), fs::directory_iterator()), 3);

    // Corrected in the dialog shown again, the name is taken.
    wxString refusal;
    wxTEST_DIALOG(click(ID_NEW), name_folder("../x"), AnswerMessage(wxID_OK, refusal), name_folder("x"));
    EXPECT_TRUE(fs::is_directory(root() + "/x"));
    EXPECT_EQ(dialog->get_selected_path(), "x");
}

TEST_F(StartupDialogTest, AnExistingNameIsRefusedInTheProgramsWords)
{
    write_file(root() + "/demo/documents/a.txt", "a");
    // Copy needs a source other than the target, so that the clash tested is plant.2 copied onto
    // the existing demo.
    select("plant.2");
    const wxString before = rows();
    for (int command : {ID_NEW, ID_COPY}) {
        SCOPED_TRACE(command);
        wxString message;
        wxTEST_DIALOG(click(command), name_folder("demo"), AnswerMessage(wxID_OK, message));
        EXPECT_NE(message.Find("There is a configuration folder \"demo\" already"), wxNOT_FOUND) << message;
        // The file's content would change or vanish if either command had replaced or emptied the
        // existing folder.
        EXPECT_EQ(read_file(root() + "/demo/documents/a.txt"), "a");
        EXPECT_EQ(rows(), before);
    }
}

TEST_F(StartupDialogTest, TheCopyDialogIsWideEnoughForTheTitleItIsGiven)
{
    write_file(root() + "/the folder named alpha/documents/a.txt", "a");
    select("the folder named alpha");
    wxString title;
    int width = 0;
    int wanted = 0;
    // The copy dialog exists only while the command runs, so its title and both widths are taken
    // out inside the answer and compared afterwards.
    wxTEST_DIALOG(click(ID_COPY), AnswerDialog<FolderNameDialog>([&](FolderNameDialog& copy) {
                      title = copy.GetTitle();
                      width = copy.GetSize().x;
                      wanted = title_bar_width(copy);
                      return wxID_CANCEL;
                  }));
    EXPECT_TRUE(title.EndsWith("the folder named alpha")) << title;
    EXPECT_GE(width, wanted);
}

TEST_F(StartupDialogTest, CopyThenDeleteWithTheQuestion)
{
    write_file(root() + "/demo/documents/a.txt", "a");
    select("demo");
    wxTEST_DIALOG(click(ID_COPY), name_folder("demo 2"));
    EXPECT_EQ(read_file(root() + "/demo 2/documents/a.txt"), "a");
    // The copy is not byte for byte: the name inside its document has to change from demo to the
    // new one, while the other files stay as they are.
    EXPECT_NE(read_file(root() + "/demo 2/project.ini").find("Name=demo 2"), std::string::npos);
    EXPECT_EQ(dialog->get_selected_path(), "demo 2");
    const wxString sorted = rows();

    wxString question;
    // With No, both the folder and the list have to stay as they were.
    wxTEST_DIALOG(click(ID_DELETE), AnswerMessage(wxID_NO, question));
    EXPECT_NE(question.Find("demo 2"), wxNOT_FOUND);
    EXPECT_TRUE(fs::exists(root() + "/demo 2"));
    EXPECT_EQ(rows(), sorted);

    const int row = dialog->folder_list->GetSelection();
    wxTEST_DIALOG(click(ID_DELETE), AnswerMessage(wxID_YES, question));
    EXPECT_FALSE(fs::exists(root() + "/demo 2"));
    EXPECT_EQ(dialog->folder_list->FindString("demo 2", true), wxNOT_FOUND);
    // The selection keeps its row number if that row still exists. The rows are demo, demo 2 and
    // plant.2, so row is 1; after the deletion two rows are left and row 1 is now plant.2. Had the
    // last row, 2, been deleted, the selection would go back to 0.
    EXPECT_EQ(dialog->folder_list->GetSelection(), row < 2 ? row : 0);
    EXPECT_EQ(dialog->get_selected_path(), dialog->folder_list->GetStringSelection());
}

TEST_F(StartupDialogTest, ImportUnderANewName)
{
    const std::string archive = archive_of("plant");
    // With the original folder gone, finding it again after the import would show that the
    // archive's name was used instead of the one typed.
    fs::remove_all(root() + "/plant");
    {
        FileAnswer file(wx(archive));
        wxTEST_DIALOG(click(ID_IMPORT), enter_name("plant imported"));
    }
    EXPECT_EQ(read_file(root() + "/plant imported/documents/notes.txt"), "notes of plant");
    EXPECT_NE(read_file(root() + "/plant imported/project.ini").find("Name=plant imported"), std::string::npos);
    EXPECT_FALSE(fs::exists(root() + "/plant"));
    // The import unpacks into this work folder first and has to remove it when it is done.
    EXPECT_FALSE(fs::exists(workspace.path() + "/import.work"));
    EXPECT_EQ(dialog->get_selected_path(), "plant imported");
    EXPECT_EQ(dialog->folder_list->GetStringSelection(), "plant imported");

    // Again under the same name: every existing file is asked for; Yes keeps a backup.
    write_file(root() + "/plant imported/documents/notes.txt", "changed here");
    wxString question;
    {
        FileAnswer file(wx(archive));
        // Two questions are expected because the archive holds two files that exist already, the
        // document and the note.
        wxTEST_DIALOG(click(ID_IMPORT), enter_name("plant imported"), AnswerMessage(wxID_YES, question),
                      AnswerMessage(wxID_YES, question));
    }
    EXPECT_EQ(read_file(root() + "/plant imported/documents/notes.txt"), "notes of plant");
    EXPECT_EQ(read_file(root() + "/plant imported/documents/notes.txt.bak"), "changed here");
    // These are demo, plant.2 and plant imported: importing over a folder must not add a second
    // row for it.
    EXPECT_EQ(dialog->folder_list->GetCount(), 3u);
}

TEST_F(StartupDialogTest, ImportTakesOnlyTheProjectAndSaysWhatItLeftOut)
{
    write_file(workspace.path() + "/hostile.zip",
               raw_zip({{"configurations/evil/project.ini", "[ProjectInfo]\nName=evil\n"},
                        {"lib/libmotionctl.so", "not a library"},
                        {"libmotionctl.so", "not a library either"},
                        {"../outside.txt", "x"}}));
    wxString message;
    {
        FileAnswer file(wx(workspace.path() + "/hostile.zip"));
        // The name is asked for and the project imported before the message comes, so the entries
        // left out do not stop the rest.
        wxTEST_DIALOG(click(ID_IMPORT), enter_name("evil"), AnswerMessage(wxID_OK, message));
    }
    for (const char* left_out : {"lib", "libmotionctl.so", "../outside.txt"})
        EXPECT_NE(message.Find(left_out), wxNOT_FOUND) << left_out << " in " << message;
    EXPECT_TRUE(fs::exists(root() + "/evil/project.ini"));
    EXPECT_FALSE(fs::exists(workspace.path() + "/lib"));
    EXPECT_FALSE(fs::exists(workspace.path() + "/libmotionctl.so"));
    // This path lies beside the workspace, where an entry name with ".." would end up if it were
    // joined to the target unchecked.
    EXPECT_FALSE(fs::exists(workspace.path() + "/../outside.txt"));
}

TEST_F(StartupDialogTest, ImportOfADamagedArchiveStopsWithItsReason)
{
    const std::string archive = archive_of("plant");
    const std::string bytes = read_file(archive);
    // The record that ends a ZIP archive takes 22 bytes when it has no comment, so cutting 40
    // removes it and part of the directory before it. Without them the archive cannot be read.
    write_file(workspace.path() + "/cut.zip", bytes.substr(0, bytes.size() - 40));
    const wxString before = rows();
    wxString message;
    {
        FileAnswer file(wx(workspace.path() + "/cut.zip"));
        // One message and no name dialog: the archive has to be found unreadable before the
        // operator is asked for a name.
        wxTEST_DIALOG(click(ID_IMPORT), AnswerMessage(wxID_OK, message));
    }
    EXPECT_NE(message.Find(wx(workspace.path() + "/cut.zip")), wxNOT_FOUND) << message;
    EXPECT_FALSE(fs::exists(workspace.path() + "/import.work"));
    EXPECT_EQ(rows(), before);

    // Cancelling the name keeps the working directory as it was.
    fs::remove_all(root() + "/plant");
    {
        FileAnswer file(wx(archive));
        wxTEST_DIALOG(click(ID_IMPORT), wxExpectDismissableModal<NameEntryDialog>(wxID_CANCEL));
    }
    EXPECT_FALSE(fs::exists(root() + "/plant"));
    EXPECT_FALSE(fs::exists(workspace.path() + "/import.work"));
}

// Answers every modal dialog of an import: the name dialog keeps the offered name (or cancels
// when told to), each message box gets the next answer (OK once they run out). Keeps what was
// offered and said.
class ImportAnswers : public wxModalDialogHook {
public:
    // The hook works from construction to destruction, so the object has to live across the click
    // it answers. It has no answer for a file dialog; the tests put a FileAnswer beside it for
    // that.
    explicit ImportAnswers(std::vector<int> answers, bool cancel_name = false)
        : answers(std::move(answers)), cancel_name(cancel_name)
    {
        Register();
    }
    ~ImportAnswers() override { Unregister(); }
    // Joins the messages with a bar, so that a text can be looked for without knowing which box
    // showed it.
    wxString said() const { return wxJoin(messages, '|'); }

    std::vector<wxString> offered_names;
    wxArrayString messages;

protected:
    // When a hook returns something other than wxID_NONE, ShowModal gives that value back and the
    // dialog is not shown. Returning a button id on each path is what keeps a test from waiting
    // for a user.
    int Enter(wxDialog* dialog) override
    {
        if (auto* names = dynamic_cast<NameEntryDialog*>(dialog)) {
            // Read before the fields are touched, so this is the program's own suggestion.
            offered_names.push_back(names->get_selected_path());
            if (cancel_name)
                return wxID_CANCEL;
            // The dialog was not shown, so its field is filled here; OK then takes the offered
            // name from it.
            names->TransferDataToWindow();
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            names->ProcessWindowEvent(ok);
            return names->GetReturnCode();
        }
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialog)) {
            messages.Add(message->GetMessage());
            // With the answers Yes and Cancel, the first box gets Yes, the second Cancel, and any
            // further one OK.
            if (next < answers.size())
                return answers[next++];
            return wxID_OK;
        }
        // Records the failure and cancels, so that the command can still come to an end.
        ADD_FAILURE() << "an unexpected dialog: " << dialog->GetTitle();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<int> answers;
    std::size_t next = 0;
    bool cancel_name;
};

// In German the questions and messages of the folder dialog have German buttons, whatever the
// system's language: the stock labels GTK would give them come from the system's locale.
TEST_F(StartupDialogTest, InGermanItsQuestionsAndMessagesHaveGermanButtons)
{
    // wxTranslations::Set takes ownership of this object and deletes it when another is set, so it
    // is not deleted here.
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_GERMAN);
    // The search path and the language have to be known before AddCatalog, which looks for the
    // catalog file at once.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(CATALOG_FOLDER);
    translations->AddCatalog("operator_station");
    wxTranslations::Set(translations);
    const std::string archive = archive_of("plant");

    wxString question;
    MessageButtonLabels deleting;
    select("plant");
    wxTEST_DIALOG(click(ID_DELETE), AnswerMessage(wxID_NO, question, &deleting));
    MessageButtonLabels replacing;
    {
        FileAnswer file(wx(archive));
        wxTEST_DIALOG(click(ID_IMPORT), enter_name("plant"), AnswerMessage(wxID_NO, question, &replacing),
                      AnswerMessage(wxID_NO, question));
    }
    MessageButtonLabels refused;
    wxTEST_DIALOG(click(ID_NEW), name_folder("../x"), AnswerMessage(wxID_OK, question, &refused),
                  AnswerDialog<FolderNameDialog>([](FolderNameDialog&) { return wxID_CANCEL; }));
    // The translations are global to the process. They are put back before the comparisons, so
    // later tests see the untranslated texts again.
    wxTranslations::Set(nullptr);

    // The underscore is GTK's mark for the shortcut letter. All four labels are compared for each
    // of the three boxes: delete, replace and refusal.
    const MessageButtonLabels german{"_Ja", "_Nein", "_Abbrechen", "_OK"};
    for (const MessageButtonLabels* shown : {&deleting, &replacing, &refused}) {
        EXPECT_EQ(shown->yes, german.yes);
        EXPECT_EQ(shown->no, german.no);
        EXPECT_EQ(shown->cancel, german.cancel);
        EXPECT_EQ(shown->ok, german.ok);
    }
    EXPECT_TRUE(fs::exists(root() + "/plant"));
}

TEST_F(StartupDialogTest, ImportOfHandMadeArchives)
{
    const std::string work = workspace.path() + "/import.work";
    const std::string ini = "[ProjectInfo]\nName=x\n";
    // 80 levels of "d/" under the project folder, well over the 64 that the message names.
    std::string deep = "configurations/p11/";
    for (int level = 0; level < 80; ++level)
        deep += "d/";
    std::vector<RawZipEntry> many;
    // The bound is inclusive, so this makes 20001 entries, all of them empty: the number of
    // entries alone has to cause the refusal.
    for (int index = 0; index <= 20000; ++index)
        many.push_back({"configurations/many/" + std::to_string(index), ""});
    const std::string gib_entry = std::string("configurations/bomb/") + "big";
    std::vector<RawZipEntry> six_gib;
    // Each entry holds the 5 bytes "small" but declares 1 GiB, which still fits the directory's
    // 32-bit size field. Together they claim 6 GiB from 30 bytes of data, so the refusal has to
    // come from adding up the declared sizes.
    for (int index = 0; index < 6; ++index)
        six_gib.push_back({gib_entry + std::to_string(index), "small", 1LL << 30});
    std::vector<RawZipEntry> shared_body{{"configurations/shared/body", std::string(1000, 'x'), 1 << 20}};
    // The last value, 0, points each record at the first entry's header and data, so 2000 further
    // names cost no more than their directory records.
    for (int index = 0; index < 2000; ++index)
        shared_body.push_back({"configurations/shared/copy" + std::to_string(index), "", -1, 0});
    // Gives the copies a declared size too; with -1 the directory would state the 1000 bytes of
    // the shared body. The 2001 entries then claim 1 MiB each, almost 2 GiB, from a single body of
    // 1000 bytes.
    for (RawZipEntry& entry : shared_body)
        entry.declared_size = 1 << 20;
    make_configuration(workspace.path(), "twice");
    write_file(root() + "/twice/notes.txt", "the operator's notes");
    // Kept now because the imports below replace this document; the later cases look for the same
    // bytes in its backups.
    const std::string operators_ini = read_file(root() + "/twice/project.ini");
    make_configuration(workspace.path(), "kept");
    write_file(root() + "/kept/a.txt", "a of the operator");
    write_file(root() + "/kept/b.txt", "b of the operator");

    struct ImportCase {
        const char* label;
        std::string archive;   // its bytes; empty: the chosen file is a FIFO
        std::vector<int> answers;
        std::vector<std::string> said;  // each in one of the messages; none: nothing is said
        const char* offered;   // the name the name dialog offers; empty: it is not shown
        std::function<void()> check;
        // Has a default that does nothing, so a case can leave it out. It runs after the archive
        // is written and before the import starts.
        std::function<void()> before = [] {};
    };
    // The cases share one dialog and workspace, and their order matters. The second case shows
    // that a refused import leaves nothing that affects the next one, and the second import over
    // "twice" needs the backups made by the first.
    const ImportCase cases[] = {
        {"deeper than the bound: refused before anything is written",
         raw_zip({{"configurations/p11/project.ini", ini}, {deep + "f.txt", "deep"}}), {}, {"deeper than 64"}, "",
         [&] { EXPECT_FALSE(fs::exists(root() + "/p11")); }},
        {"the next import offers its own folder",
         raw_zip({{"configurations/simple_a/project.ini", ini}, {"configurations/simple_a/x.txt", "x"}}), {}, {},
         "simple_a", [&] { EXPECT_EQ(read_file(root() + "/simple_a/x.txt"), "x"); }},
        {"a twin by case is its own folder",
         raw_zip({{"configurations/Demo/project.ini", "[ProjectInfo]\nName=Demo\n"}, {"configurations/Demo/d.txt", "D"}}),
         {}, {}, "Demo",
         [&] {
             EXPECT_EQ(read_file(root() + "/Demo/d.txt"), "D");
             // The file system has to tell case apart here: Demo and demo are two folders, and the
             // import must not reach into the one that differs only by case.
             EXPECT_FALSE(fs::exists(root() + "/demo/d.txt"));
             EXPECT_EQ(dialog->get_selected_path(), "Demo");
             EXPECT_EQ(dialog->folder_list->GetStringSelection(), "Demo");
         }},
        {"first import over a folder: Yes keeps the operator's files as backups",
         raw_zip({{"configurations/twice/project.ini", "[ProjectInfo]\nName=twice\n; first\n"},
                  {"configurations/twice/notes.txt", "first import"}}),
         {wxID_YES, wxID_YES}, {"exists already"}, "twice",
         [&] {
             EXPECT_EQ(read_file(root() + "/twice/notes.txt"), "first import");
             EXPECT_EQ(read_file(root() + "/twice/notes.txt.bak"), "the operator's notes");
             EXPECT_EQ(read_file(root() + "/twice/project.ini.bak"), operators_ini);
         }},
        {"second import over it: name.bak is the file just replaced, the earlier backup moves up",
         raw_zip({{"configurations/twice/project.ini", "[ProjectInfo]\nName=twice\n; second\n"},
                  {"configurations/twice/notes.txt", "second import"}}),
         {wxID_YES, wxID_YES}, {"exists already"}, "twice",
         [&] {
             EXPECT_EQ(read_file(root() + "/twice/notes.txt"), "second import");
             EXPECT_EQ(read_file(root() + "/twice/notes.txt.bak"), "first import");
             // The backups move up by one: "first import" goes to .bak, and the operator's notes,
             // which were there, go to .bak.2. Overwriting .bak would lose the only copy of the
             // operator's text.
             EXPECT_EQ(read_file(root() + "/twice/notes.txt.bak.2"), "the operator's notes");
             EXPECT_EQ(read_file(root() + "/twice/project.ini.bak.2"), operators_ini);
         }},
        {"Cancel at the second question: nothing was copied, and the operator is told",
         raw_zip({{"configurations/kept/a.txt", "a imported"}, {"configurations/kept/b.txt", "b imported"},
                  {"configurations/kept/new.txt", "new"}}),
         {wxID_YES, wxID_CANCEL}, {"nothing was imported"}, "kept",
         [&] {
             // The first question was answered with Yes, yet its file is unchanged too: the
             // questions all come before the first copy, so Cancel can still stop the whole
             // import.
             EXPECT_EQ(read_file(root() + "/kept/a.txt"), "a of the operator");
             EXPECT_EQ(read_file(root() + "/kept/b.txt"), "b of the operator");
             EXPECT_FALSE(fs::exists(root() + "/kept/a.txt.bak"));
             EXPECT_FALSE(fs::exists(root() + "/kept/new.txt"));
         }},
        {"a bomb by declared sizes", raw_zip_of(six_gib), {}, {"more than a project holds"}, "",
         [&] { EXPECT_FALSE(fs::exists(root() + "/bomb")); }},
        {"a bomb of directory entries sharing one body", raw_zip_of(shared_body), {}, {"more than a project holds"}, "",
         [&] { EXPECT_FALSE(fs::exists(root() + "/shared")); }},
        {"an entry that holds more than it declares",
         raw_zip_of({{"configurations/liar/project.ini", ini}, {"configurations/liar/big", std::string(5000, 'x'), 10}}),
         {}, {"could not be unpacked"}, "", [&] { EXPECT_FALSE(fs::exists(root() + "/liar")); }},
        {"more entries than a project holds", raw_zip_of(many), {}, {"more entries than a project does"}, "",
         [&] { EXPECT_FALSE(fs::exists(root() + "/many")); }},
        {"absolute and non-UTF-8 names are left out and named",
         raw_zip({{"configurations/p2/project.ini", ini}, {"/configurations/p2/x", "absolute"},
                  {"configurations/p2/\xFF\xFE.txt", "latin"}, {"configurations/p2/ok.txt", "ok"}}),
         {}, {"/configurations/p2/x", "configurations/p2/\xEF\xBF\xBD\xEF\xBF\xBD.txt"}, "p2",
         [&] {
             EXPECT_EQ(read_file(root() + "/p2/ok.txt"), "ok");
             EXPECT_FALSE(fs::exists(root() + "/p2/x"));
             // Counts project.ini and ok.txt. In the message each of the two bytes that are not
             // UTF-8 appears as a replacement character, EF BF BD, but no such file may be
             // created.
             EXPECT_EQ(std::distance(fs::directory_iterator(root() + "/p2"), fs::directory_iterator()), 2);
         }},
        {"a FIFO is not opened", "", {}, {"no regular file"}, "", [] {}},
        {"a folder without its document gets one",
         raw_zip({{"configurations/bare/a.txt", "a"}}), {}, {}, "bare",
         [&] {
             EXPECT_NE(read_file(root() + "/bare/project.ini").find("Name=bare"), std::string::npos);
             wxArrayString listed;
             ASSERT_TRUE(list_configuration_folders(wx(root()), listed));
             // The folder can be listed only because the import wrote the missing document, as
             // folders without one are left out.
             EXPECT_NE(listed.Index("bare", true), wxNOT_FOUND);
         }},
        {"a work folder left from an earlier run is removed first",
         raw_zip({{"configurations/fresh/project.ini", ini}}), {}, {}, "fresh",
         [&] { EXPECT_FALSE(fs::exists(root() + "/stale")); },
         [&] { make_configuration(work, "stale"); }},
        {"a work folder that cannot be removed stops the import",
         raw_zip({{"configurations/after_stale/project.ini", ini}}), {}, {"could not be removed"}, "",
         [&] {
             EXPECT_FALSE(fs::exists(root() + "/after_stale"));
             // This import leaves the work folder in place, so the case removes it itself; the
             // loop checks after each case that it is gone.
             fs::remove_all(work);
         },
         [&] { fs::create_directories(work + "/" + deep + deep); }},
    };
    const std::string archive = workspace.path() + "/archives/hand-made.zip";
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The previous archive has to go first. One case leaves a FIFO here, and opening that for
        // writing would wait for a reader; mkfifo in turn fails if the path exists.
        fs::remove(archive);
        fs::create_directories(workspace.path() + "/archives");
        if (c.archive.empty())
            ASSERT_EQ(mkfifo(archive.c_str(), 0600), 0);
        else
            write_file(archive, c.archive);
        c.before();
        ImportAnswers answers(c.answers);
        {
            FileAnswer file(wx(archive));
            click(ID_IMPORT);
        }
        for (const std::string& part : c.said)
            EXPECT_NE(answers.said().Find(wx(part)), wxNOT_FOUND) << part << " in " << answers.said();
        // A case with no expected text demands silence: a successful import shows no message box.
        if (c.said.empty()) {
            EXPECT_TRUE(answers.messages.empty()) << answers.said();
        }
        if (*c.offered) {
            ASSERT_EQ(answers.offered_names.size(), 1u);
            EXPECT_EQ(answers.offered_names[0], c.offered);
        } else {
            EXPECT_TRUE(answers.offered_names.empty());
        }
        c.check();
        // symlink_status looks at the path itself, so a link that points nowhere would also be
        // noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(work))) << "the work folder stayed";
        // Checked after each case, since none of the imports may touch the demo folder, not even
        // the one for Demo.
        EXPECT_NE(read_file(root() + "/demo/project.ini").find("Name=demo"), std::string::npos);
    }
}

// Keeps the text of every error logged while it lives: a logged error is a box of its own.
class LoggedErrors : public wxLog {
public:
    // Installing the target returns the one it replaces, which the destructor puts back. The
    // object therefore has to sit in a scope around just the code whose log is wanted.
    LoggedErrors() : previous(wxLog::SetActiveTarget(this)) {}
    ~LoggedErrors() override { wxLog::SetActiveTarget(previous); }
    wxArrayString texts;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        // In wxWidgets a lower level is more severe, so this keeps warnings along with errors and
        // drops plain messages. Nothing is passed on to the previous target, so no log box
        // appears.
        if (level <= wxLOG_Warning)
            texts.Add(text);
    }

private:
    wxLog* previous;
};

TEST_F(StartupDialogTest, AnArchiveWhoseDocumentIsAFolderIsRefusedInTheProgramsWordsOnly)
{
    const std::string archive = workspace.path() + "/archives/odd.zip";
    fs::create_directories(workspace.path() + "/archives");
    // The trailing slash makes the first entry a folder named project.ini, so the name of the
    // document exists but there is no file to read.
    write_file(archive, raw_zip({{"configurations/odd/project.ini/", ""}, {"configurations/odd/a.txt", "a"}}));
    // Without prepared answers each message box gets OK; exactly one box is expected.
    ImportAnswers answers({});
    {
        const LoggedErrors logged;
        {
            FileAnswer file(wx(archive));
            click(ID_IMPORT);
        }
        EXPECT_TRUE(logged.texts.empty()) << wxJoin(logged.texts, '|');  // no toolkit box before the message
    }
    ASSERT_EQ(answers.messages.size(), 1u) << answers.said();
    EXPECT_NE(answers.said().Find("\"odd\" has no folder document"), wxNOT_FOUND) << answers.said();
    EXPECT_FALSE(fs::exists(root() + "/odd"));
}

TEST_F(StartupDialogTest, FolderNameDialogBrowsesForATemplateName)
{
    FolderNameDialog names(dialog, "New configuration folder", wxSize(250, 100));
    wxCommandEvent browse(wxEVT_BUTTON, 10155);
    {
        FileAnswer file("/elsewhere/mill 2.zip");
        names.ProcessWindowEvent(browse);
        // A file is picked outside the templates folder, and just its last part is kept, because a
        // template is referred to by name and not by path.
        EXPECT_EQ(names.get_template_name(), "mill 2.zip");
        EXPECT_EQ(FileAnswer::last_question().folder, wx(workspace.path() + "/templates"));
    }
    FileAnswer cancel("");
    names.ProcessWindowEvent(browse);
    EXPECT_EQ(names.get_template_name(), "");
}

// Adds the report dialog for demo on top of the base fixture, with two files, one of them hidden,
// and a folder that must not be listed.
class ListReportTest : public StartupDialogTest {
protected:
    void SetUp() override
    {
        StartupDialogTest::SetUp();
        write_file(root() + "/demo/documents/older.ini", "[ProjectInfo]\nName=older\n");
        write_file(root() + "/demo/documents/.hidden", "");
        fs::create_directories(root() + "/demo/documents/a folder");
        report = new ListReportDialog(dialog, "Documents", wxSize(400, 300));
        // Set before InitDialog, which reads the files of the folder named here.
        report->folder_name = "demo";
        report->InitDialog();
    }
    void TearDown() override
    {
        // The report is a child of the startup dialog, so it goes before the base TearDown
        // destroys its parent.
        report->Destroy();
        StartupDialogTest::TearDown();
    }
    ListReportDialog* report = nullptr;
};

TEST_F(ListReportTest, ListsTheFilesAndCopiesTheChosenOneOverTheDocument)
{
    wxListCtrl* list = report->report_list;
    ASSERT_EQ(list->GetItemCount(), 2);  // files, hidden ones too; no folders
    // Rows are looked up by name, so the test does not depend on the order in which the files are
    // listed.
    const long older = list->FindItem(-1, "older.ini");
    ASSERT_NE(older, -1);
    // The last column is the size in bytes, 25 for this text. The time columns are checked by
    // length only, as their values change with each run.
    EXPECT_EQ(list->GetItemText(older, 3), wxString::Format("%zu", std::string("[ProjectInfo]\nName=older\n").size()));
    EXPECT_EQ(list->GetItemText(list->FindItem(-1, ".hidden"), 3), "0");
    EXPECT_EQ(list->GetItemText(older, 1).length(), 10u);  // year-month-day
    EXPECT_EQ(list->GetItemText(older, 2).length(), 8u);   // hours:minutes:seconds

    // Sets a code that OK would replace, so an unchanged 0 shows that the dialog did not end.
    report->SetReturnCode(0);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    report->ProcessWindowEvent(ok);  // nothing selected: nothing happens
    EXPECT_EQ(report->GetReturnCode(), 0);
    EXPECT_NE(read_file(root() + "/demo/project.ini").find("Name=demo"), std::string::npos);

    list->SetItemState(older, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // The same event again, now with a row selected: the chosen file replaces the folder's
    // document byte for byte.
    report->ProcessWindowEvent(ok);
    EXPECT_EQ(report->GetReturnCode(), wxID_OK);
    EXPECT_EQ(read_file(root() + "/demo/project.ini"), "[ProjectInfo]\nName=older\n");

    // A file that went away in the meantime: a message, and the document stays.
    fs::remove(root() + "/demo/documents/older.ini");
    wxString message;
    // Calls the copy directly with the name of the deleted file. It has to return false after its
    // message and leave the document as the previous copy made it.
    wxTEST_DIALOG(EXPECT_FALSE(report->copy_file_over_folder_document("older.ini")), AnswerMessage(wxID_OK, message));
    EXPECT_NE(message.Find("older.ini"), wxNOT_FOUND);
    EXPECT_EQ(read_file(root() + "/demo/project.ini"), "[ProjectInfo]\nName=older\n");
}

// The mail command's messages: each names what the operator needs to act on.
class MailMessages : public StartupDialogTest {
protected:
    void SetUp() override
    {
        StartupDialogTest::SetUp();
        write_file(root() + "/demo/documents/a.txt", "a");
        const char* path = std::getenv("PATH");
        // getenv returns null when the variable is not set, and a std::string must not be built
        // from null.
        saved_path = path ? path : "";
        // The folder named here is not created, so no program can be found through PATH and the
        // mail command cannot start one from the machine running the test. PATH belongs to the
        // whole process, which is why TearDown restores it.
        setenv("PATH", (workspace.path() + "/no composer").c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", saved_path.c_str(), 1);
        StartupDialogTest::TearDown();
    }
    std::string saved_path;
};

TEST_F(MailMessages, TheOperatorLearnsWhereTheArchiveIs)
{
    const AppPaths paths(wx(workspace.path()), "demo");
    const wxString archive = wx(workspace.path() + "/demo.zip");
    // Tries a library file that does not exist and then one that does. Sending fails in both
    // rounds, but the archive has been packed by then, so the message has to say where it is.
    for (const wxString& library : {wx(workspace.path() + "/missing.so"), wxString(AUX_LIBRARY)}) {
        SCOPED_TRACE(library);
        wxString message;
        // Starts as true, so that false afterwards can only come from the call.
        bool sent = true;
        wxTEST_DIALOG(sent = paths.run_aux_library("service@example.com", library), AnswerMessage(wxID_OK, message));
        EXPECT_FALSE(sent);
        EXPECT_NE(message.Find(archive), wxNOT_FOUND) << message;
        EXPECT_TRUE(fs::exists(archive.utf8_string()));
    }
}

// An empty entry in the missing template's place would have been packed, and success reported.
TEST_F(MailMessages, AMissingTemplateIsNamedAndNothingIsPacked)
{
    // Writes demo's document again, now naming a template that is not in the templates folder.
    make_configuration(workspace.path(), "demo", "gone.zip");
    const AppPaths paths(wx(workspace.path()), "demo");
    const std::string archive = workspace.path() + "/demo.zip";
    wxString packed, sent;
    wxTEST_DIALOG(EXPECT_FALSE(paths.pack_for_operator(nullptr)), AnswerMessage(wxID_OK, packed));
    wxTEST_DIALOG(EXPECT_FALSE(paths.run_aux_library("service@example.com", AUX_LIBRARY)), AnswerMessage(wxID_OK, sent));
    for (const wxString& message : {packed, sent})
        EXPECT_NE(message.Find("its template \"gone.zip\" is not in the folder \"templates\""), wxNOT_FOUND) << message;
    // The call that packs without the operator reports the failure through an empty path; no
    // message box is expected here.
    EXPECT_TRUE(paths.pack_project_archive().empty());
    EXPECT_FALSE(fs::exists(archive));

    write_file(workspace.path() + "/templates/gone.zip", "template bytes");
    wxString told;
    // The same object succeeds once the template is there, so the template is looked for at each
    // call and not when the object is made.
    wxTEST_DIALOG(EXPECT_TRUE(paths.pack_for_operator(nullptr)), AnswerMessage(wxID_OK, told));
    EXPECT_TRUE(fs::exists(archive)) << told;
}

TEST_F(MailMessages, ARecipientThatIsNoPlainAddressIsRefusedBeforeAnythingIsPacked)
{
    const AppPaths paths(wx(workspace.path()), "demo");
    const std::string archive = workspace.path() + "/demo.zip";
    // The first is a plain phrase without an address; the second hides an extra attachment in a
    // mailto link, which must not reach a mail program.
    for (const char* recipient : {"Simulated motion device", "mailto:x@example.org?attach=/etc/passwd"}) {
        SCOPED_TRACE(recipient);
        wxString message;
        bool sent = true;
        wxTEST_DIALOG(sent = paths.run_aux_library(recipient, AUX_LIBRARY), AnswerMessage(wxID_OK, message));
        EXPECT_FALSE(sent);
        EXPECT_NE(message.Find("no plain mail address"), wxNOT_FOUND) << message;
        // The recipient has to be checked first: a refusal after packing would leave an archive
        // behind.
        EXPECT_FALSE(fs::exists(archive));
    }

    // The operator's file of the archive's name is replaced only when the operator says so.
    write_file(archive, "the operator's own file");
    wxString question;
    // The recipient is acceptable this time, so the command gets as far as packing and finds a
    // file in the archive's place. Answering No has to leave that file's content as it was.
    wxTEST_DIALOG(paths.run_aux_library("service@example.org", AUX_LIBRARY), AnswerMessage(wxID_NO, question));
    EXPECT_NE(question.Find(wx(archive)), wxNOT_FOUND) << question;
    EXPECT_EQ(read_file(archive), "the operator's own file");
}

}  // namespace
