#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/ctrlsub.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>
#include <wx/testing.h>
#include <wx/translation.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/services/exit_confirm_dialog.h"
#include "app/services/language_settings.h"
#include "app/single_instance.h"
#include "ui/toolkit/dialog_parts.h"
#include "platform/instance_lock.h"
#include "tool_windows/device_info_texts.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"

namespace {

// Also the base name of the files: the catalogs are operator_station.mo and the settings are
// operator_station.conf.
const char* const APP_NAME = "operator_station";

// Answers the language dialog by picking the entry at index, or cancels it when index is -1;
// the dialog opens on the entry at preselected, the language in use.
class ChooseEntry : public wxExpectModalBase<wxSingleChoiceDialog, ChooseEntry> {
public:
    ChooseEntry(int index, int preselected) : index(index), preselected(preselected) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetSelection(), preselected);
        if (index < 0)
            return wxID_CANCEL;
        dialog->SetSelection(index);
        return wxID_OK;
    }
    int index;
    int preselected;
};

// The text that GTK shows on a button: a stock button shows its stock id ("gtk-cancel"), which
// GTK labels in the system's language, not the interface's.
std::string shown_label(wxWindow* window)
{
    using GetLabel = const char* (*)(void*);
    // Looks the function up among the libraries already loaded in the process, once, so the test
    // needs no GTK headers.
    static const auto get_label = reinterpret_cast<GetLabel>(dlsym(RTLD_DEFAULT, "gtk_button_get_label"));
    // A missing function, window or native widget gives a text that matches no expected label, so
    // the test fails readably instead of crashing.
    if (get_label == nullptr || window == nullptr || window->GetHandle() == nullptr)
        return "(no button)";
    // GTK keeps the underscore that marks the shortcut letter, which is why the tests expect "_OK"
    // and not "OK".
    const char* label = get_label(window->GetHandle());
    return label != nullptr ? label : "";
}

// Picks the entry called name in the language dialog; records the offered entries, the one it
// opened on and the labels its buttons show.
class ChooseNamed : public wxExpectModalBase<wxSingleChoiceDialog, ChooseNamed> {
public:
    ChooseNamed(const wxString& name, std::vector<wxString>& offered, std::vector<std::string>& buttons,
                wxString* preselected = nullptr)
        : name(name), offered(offered), buttons(buttons), preselected(preselected)
    {
    }

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override
    {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* list = dynamic_cast<wxItemContainer*>(child))
                for (unsigned int index = 0; index < list->GetCount(); ++index)
                    offered.push_back(list->GetString(index));
        const int selection = dialog->GetSelection();
        if (preselected != nullptr && selection >= 0 && static_cast<size_t>(selection) < offered.size())
            *preselected = offered[selection];
        buttons = {shown_label(dialog->FindWindow(wxID_OK)), shown_label(dialog->FindWindow(wxID_CANCEL))};
        for (size_t index = 0; index < offered.size(); ++index)
            if (offered[index] == name) {
                dialog->SetSelection(static_cast<int>(index));
                return wxID_OK;
            }
        return wxID_CANCEL;
    }
    wxString name;
    std::vector<wxString>& offered;
    std::vector<std::string>& buttons;
    wxString* preselected;
};

class Language : public testing::Test {
protected:
    void SetUp() override
    {
        // Keeps the tests away from the settings of the user who runs them and gives each test an
        // empty home.
        use_home_folder(workspace.path());
        // With this layout the settings go to .config below the home folder, where the tests look
        // for them.
        wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
        wxTheApp->SetAppName(APP_NAME);
        // Drops what an earlier test installed; otherwise its German texts would still be found
        // here.
        wxTranslations::Set(nullptr);
    }
    // A catalog tree below the workspace: each folder, with or without the catalog file.
    wxString make_catalogs(const std::vector<std::pair<std::string, bool>>& folders)
    {
        const std::filesystem::path root = std::filesystem::path(workspace.path()) / "languages";
        for (const auto& [name, with_catalog] : folders) {
            std::filesystem::create_directories(root / name);
            // The German catalog is copied into every folder that gets one, even "en": the
            // folder's name decides the language, not the content.
            if (with_catalog)
                std::filesystem::copy_file(std::string(CATALOG_FOLDER) + "/de/" + APP_NAME + ".mo",
                                           root / name / (std::string(APP_NAME) + ".mo"));
        }
        // A scan that went by names alone could take this for a catalog. The stream creates no
        // folders, so the list above must have made at least one.
        std::ofstream(root / "de.mo") << "a file, not a folder";
        return root.string();
    }
    TempWorkspace workspace;
};

}  // namespace

TEST_F(Language, ScanOffersRecognisedFoldersWithTheirCatalog)
{
    const wxString folder = make_catalogs(
        {{"de", true}, {"German", true}, {"en", true}, {"fr", false}, {"no language", true}, {"xx_YY", true}});
    LanguageSettings settings(*wxTheApp, folder);
    wxArrayString names;
    // The arrays start with old entries, so the checks also show that the call replaces their
    // content rather than adding to it.
    names.push_back("stale");
    wxArrayInt ids;
    ids.push_back(99);
    settings.list_available_languages(names, ids);
    ASSERT_EQ(names.size(), ids.size());
    // "de" and "German" both count as German and "en" as English; "fr" has no catalog, and the
    // other two names are no known language. A multiset is used because the order is not fixed and
    // duplicates matter.
    EXPECT_EQ(std::multiset<int>(ids.begin(), ids.end()),
              (std::multiset<int>{wxLANGUAGE_GERMAN, wxLANGUAGE_GERMAN, wxLANGUAGE_ENGLISH}));
    for (size_t index = 0; index < ids.size(); ++index)
        EXPECT_EQ(names[index], wxLocale::GetLanguageInfo(ids[index])->Description);

    // The arrays still hold the three entries from above, and a missing folder must leave them
    // empty.
    LanguageSettings without_folder(*wxTheApp, workspace.path() + "/missing");
    without_folder.list_available_languages(names, ids);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(ids.empty());
}

TEST_F(Language, WithoutStoredValueEnglishItselfIsRequested)
{
    // A regional English folder does not stand in for plain English, so the first load finds
    // nothing to install.
    const wxString regional_only = make_catalogs({{"en_GB", true}, {"de", true}});
    LanguageSettings settings(*wxTheApp, regional_only);
    EXPECT_FALSE(settings.language_settings_load());
    EXPECT_EQ(wxTranslations::Get(), nullptr);
    EXPECT_EQ(settings.language, wxLANGUAGE_UNKNOWN);

    std::filesystem::create_directories(std::string(regional_only.utf8_str()) + "/en");
    std::filesystem::copy_file(std::string(regional_only.utf8_str()) + "/de/operator_station.mo",
                               std::string(regional_only.utf8_str()) + "/en/operator_station.mo");
    // The same object succeeds once an "en" folder exists, so the folders are looked at again on
    // each load.
    EXPECT_TRUE(settings.language_settings_load());
    EXPECT_EQ(settings.language, wxLANGUAGE_ENGLISH);
    EXPECT_NE(wxTranslations::Get(), nullptr);
}

TEST_F(Language, SavedLanguageIsInstalledAtTheNextLoad)
{
    const wxString folder = make_catalogs({{"de", true}});
    {
        // The block ends this object's life before the file is checked and read again, as a
        // program exit would.
        LanguageSettings settings(*wxTheApp, folder);
        settings.language = wxLANGUAGE_GERMAN;
        settings.language_settings_save();
    }
    EXPECT_TRUE(std::filesystem::exists(workspace.path() + "/.config/operator_station.conf"));
    LanguageSettings settings(*wxTheApp, folder);
    EXPECT_TRUE(settings.language_settings_load());
    EXPECT_EQ(settings.language, wxLANGUAGE_GERMAN);
    ASSERT_NE(wxTranslations::Get(), nullptr);
    // The text must really come from the catalog; the language id alone would not prove that.
    EXPECT_EQ(wxString(_("Device start")), wxString::FromUTF8("Gerätestart"));

    settings.language = wxLANGUAGE_UNKNOWN;  // the no-translation choice installs nothing
    settings.language_settings_save();
    // German is still installed from the load above and would hide whether the next load installs
    // anything.
    wxTranslations::Set(nullptr);
    LanguageSettings untranslated(*wxTheApp, folder);
    EXPECT_FALSE(untranslated.language_settings_load());
    EXPECT_EQ(wxTranslations::Get(), nullptr);
    EXPECT_EQ(wxString(_("Device start")), "Device start");
}

TEST_F(Language, DialogInstallsThePickedLanguageAndCancelChangesNothing)
{
    LanguageSettings settings(*wxTheApp, CATALOG_FOLDER);
    wxArrayString names;
    names.push_back("English");
    names.push_back("German");
    wxArrayInt ids;
    ids.push_back(wxLANGUAGE_ENGLISH);
    ids.push_back(wxLANGUAGE_GERMAN);
    bool chosen = false;
    wxTEST_DIALOG(chosen = settings.choose_language_dialog(names, ids), ChooseEntry(1, 0));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(settings.language, wxLANGUAGE_GERMAN);
    EXPECT_EQ(wxString(_("Operator station")), "Bedienstation");

    wxTranslations* installed = wxTranslations::Get();
    wxTEST_DIALOG(chosen = settings.choose_language_dialog(names, ids), ChooseEntry(-1, 1));
    EXPECT_FALSE(chosen);
    EXPECT_EQ(settings.language, wxLANGUAGE_GERMAN);
    EXPECT_EQ(wxTranslations::Get(), installed);
}

TEST_F(Language, UnreadableFileIsMovedAsideTheOperatorToldOnceAndDefaultsUsed)
{
    const wxString folder = make_catalogs({{"de", true}});
    const std::string file = workspace.path() + "/.config/operator_station.conf";
    // The length is given because the bytes include zeros; without it the string would end after
    // the first two.
    const std::string random_bytes = std::string("\xff\xfe\x00\x01[\x9c\x80]=\n\x00\xc3", 12);
    for (const std::string& content : {std::string("[Localisation]\n=1\n"), random_bytes}) {
        SCOPED_TRACE(content);
        std::filesystem::create_directories(workspace.path() + "/.config");
        // Removes the file set aside in the previous round, so that finding one later proves it
        // was made in this round.
        std::filesystem::remove(file + ".broken");
        std::ofstream(file, std::ios::binary) << content;
        // A new recorder in each round, so the expected count is 1 both times.
        MessageBoxRecorder messages;
        LanguageSettings settings(*wxTheApp, folder);
        EXPECT_FALSE(settings.language_settings_load());  // the default, English, has no catalog here
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_NE(messages.shown()[0].message.find("operator_station.conf.broken"), wxString::npos);
        EXPECT_EQ(messages.shown()[0].message.find("strName"), wxString::npos) << messages.shown()[0].message;
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(std::filesystem::exists(file + ".broken"));

        settings.language = wxLANGUAGE_GERMAN;  // a clean file is written and read again without a word
        settings.language_settings_save();
        // Reads back the file just written. The count of messages must stay at 1, as the new file
        // gives no reason for another.
        LanguageSettings again(*wxTheApp, folder);
        EXPECT_TRUE(again.language_settings_load());
        EXPECT_EQ(messages.shown().size(), 1u);
        // Takes German out again, so that the second content also starts without translations.
        wxTranslations::Set(nullptr);
    }
}

TEST_F(Language, EnglishIsAlwaysOfferedSoAChosenLanguageCanBeLeftAgain)
{
    const wxString folder = make_catalogs({{"de", true}});  // no English catalog
    LanguageSettings settings(*wxTheApp, folder);
    settings.language = wxLANGUAGE_GERMAN;
    settings.language_settings_save();
    ASSERT_TRUE(settings.language_settings_load());
    ASSERT_EQ(wxString(_("Operator station")), "Bedienstation");

    std::vector<wxString> offered;
    std::vector<std::string> buttons;
    bool chosen = false;
    wxString preselected;
    wxTEST_DIALOG(chosen = settings.choose_and_save_language(), ChooseNamed("English", offered, buttons, &preselected));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(preselected, "German");  // the language in use
    EXPECT_EQ(offered, (std::vector<wxString>{"English", "German"}));
    EXPECT_EQ(buttons, (std::vector<std::string>{"_OK", "_Abbrechen"}));  // the dialog was shown in German
    EXPECT_EQ(settings.language, wxLANGUAGE_ENGLISH);
    EXPECT_EQ(wxString(_("Operator station")), "Operator station");

    LanguageSettings next_start(*wxTheApp, folder);
    EXPECT_FALSE(next_start.language_settings_load());  // English: the program's own texts
    EXPECT_EQ(wxString(_("Operator station")), "Operator station");

    offered.clear();
    wxTEST_DIALOG(chosen = next_start.choose_and_save_language(), ChooseNamed("German", offered, buttons, &preselected));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(preselected, "English");
    EXPECT_EQ(offered, (std::vector<wxString>{"English", "German"}));
    EXPECT_EQ(wxString(_("Operator station")), "Bedienstation");
}

// wxGTK makes a button whose label is the stock label of its id into a stock button, labelled in
// the system's language; every button of the program's dialogs and message boxes reads German.
TEST_F(Language, InGermanTheButtonsTheMessagesAndTheModelTextsReadGerman)
{
    LanguageSettings settings(*wxTheApp, CATALOG_FOLDER);
    settings.language = wxLANGUAGE_GERMAN;
    settings.language_settings_save();
    ASSERT_TRUE(settings.language_settings_load());

    // The dialog is built but not shown; its GTK buttons exist already and their labels can be
    // read.
    ExitConfirmDialog question(nullptr, EXIT_CONFIRM_DIALOG_ID, "question");
    EXPECT_EQ(shown_label(question.FindWindow(wxID_YES)), "_Ja");
    EXPECT_EQ(shown_label(question.FindWindow(wxID_NO)), "_Nein");

    wxDialog dialog(nullptr, wxID_ANY, "dialog");
    auto* column = new wxBoxSizer(wxVERTICAL);
    dialog.SetSizer(column);
    // The helper returns the OK button; the cancel button is found by its id.
    EXPECT_EQ(shown_label(add_ok_cancel_buttons(dialog, *column, wxALL)), "_OK");
    EXPECT_EQ(shown_label(dialog.FindWindow(wxID_CANCEL)), "_Abbrechen");
    auto* apply = new_button(&dialog, wxID_APPLY, "Apply");
    EXPECT_EQ(shown_label(apply), wxString::FromUTF8("Übernehmen").utf8_string());
    // The translated label must not cost the button its id, by which events and FindWindow know
    // it.
    EXPECT_EQ(apply->GetId(), wxID_APPLY);
    // The dialog now has two buttons with this id, so the new one is read through its pointer:
    // FindWindow could return the other.
    auto* made_by_wx = new wxButton(&dialog, wxID_CANCEL);
    translate_stock_buttons(dialog);
    EXPECT_EQ(shown_label(made_by_wx), "_Abbrechen");

    wxMessageDialog message(nullptr, "message", "caption", wxYES_NO | wxCANCEL);
    translate_message_dialog_buttons(message);
    // Read from the dialog object, since the message dialog is not shown in this test.
    EXPECT_EQ(message.GetYesLabel(), "_Ja");
    EXPECT_EQ(message.GetNoLabel(), "_Nein");
    EXPECT_EQ(message.GetCancelLabel(), "_Abbrechen");

    for (const uint64_t bit : {0x40000u, 0x80000u, 0x100000u, 0x200000u}) {
        const wxString english = device_model_text(bit);
        // wxGetTranslation gives back its argument when the catalog has no entry, so an equal text
        // means a missing translation.
        EXPECT_NE(wxGetTranslation(english), english) << english;
    }

    // Holds the lock until the end of the test. The second attempt must therefore return null and
    // tell the operator once, in German.
    const std::unique_ptr<InstanceLock> first = acquire_single_instance();
    ASSERT_NE(first, nullptr);
    MessageBoxRecorder messages;
    EXPECT_EQ(acquire_single_instance(), nullptr);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].message, wxString::FromUTF8("Die Bedienstation läuft bereits."));
    EXPECT_EQ(messages.shown()[0].caption, "Bedienstation");
}
