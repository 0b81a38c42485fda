#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>
#include <wx/testing.h>
#include <wx/translation.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/services/language_settings.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"

namespace {

const char* const APP_NAME = "operator_station";

// Answers the language dialog by picking the entry at index, or cancels it when index is -1.
class ChooseEntry : public wxExpectModalBase<wxSingleChoiceDialog, ChooseEntry> {
public:
    explicit ChooseEntry(int index) : index(index) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetSelection(), 0);  // always the first entry preselected
        if (index < 0)
            return wxID_CANCEL;
        dialog->SetSelection(index);
        return wxID_OK;
    }
    int index;
};

class Language : public testing::Test {
protected:
    void SetUp() override
    {
        use_home_folder(workspace.path());
        wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
        wxTheApp->SetAppName(APP_NAME);
        wxTranslations::Set(nullptr);
    }
    // A catalog tree below the workspace: each folder, with or without the catalog file.
    wxString make_catalogs(const std::vector<std::pair<std::string, bool>>& folders)
    {
        const std::filesystem::path root = std::filesystem::path(workspace.path()) / "languages";
        for (const auto& [name, with_catalog] : folders) {
            std::filesystem::create_directories(root / name);
            if (with_catalog)
                std::filesystem::copy_file(std::string(CATALOG_FOLDER) + "/de/" + APP_NAME + ".mo",
                                           root / name / (std::string(APP_NAME) + ".mo"));
        }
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
    names.push_back("stale");
    wxArrayInt ids;
    ids.push_back(99);
    settings.list_available_languages(names, ids);
    ASSERT_EQ(names.size(), ids.size());
    EXPECT_EQ(std::multiset<int>(ids.begin(), ids.end()),
              (std::multiset<int>{wxLANGUAGE_GERMAN, wxLANGUAGE_GERMAN, wxLANGUAGE_ENGLISH}));
    for (size_t index = 0; index < ids.size(); ++index)
        EXPECT_EQ(names[index], wxLocale::GetLanguageInfo(ids[index])->Description);

    LanguageSettings without_folder(*wxTheApp, workspace.path() + "/missing");
    without_folder.list_available_languages(names, ids);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(ids.empty());
}

TEST_F(Language, WithoutStoredValueEnglishItselfIsRequested)
{
    const wxString regional_only = make_catalogs({{"en_GB", true}, {"de", true}});
    LanguageSettings settings(*wxTheApp, regional_only);
    EXPECT_FALSE(settings.language_settings_load());
    EXPECT_EQ(wxTranslations::Get(), nullptr);
    EXPECT_EQ(settings.language, wxLANGUAGE_UNKNOWN);

    std::filesystem::create_directories(std::string(regional_only.utf8_str()) + "/en");
    std::filesystem::copy_file(std::string(regional_only.utf8_str()) + "/de/operator_station.mo",
                               std::string(regional_only.utf8_str()) + "/en/operator_station.mo");
    EXPECT_TRUE(settings.language_settings_load());
    EXPECT_EQ(settings.language, wxLANGUAGE_ENGLISH);
    EXPECT_NE(wxTranslations::Get(), nullptr);
}

TEST_F(Language, SavedLanguageIsInstalledAtTheNextLoad)
{
    const wxString folder = make_catalogs({{"de", true}});
    {
        LanguageSettings settings(*wxTheApp, folder);
        settings.language = wxLANGUAGE_GERMAN;
        settings.language_settings_save();
    }
    EXPECT_TRUE(std::filesystem::exists(workspace.path() + "/.config/operator_station.conf"));
    LanguageSettings settings(*wxTheApp, folder);
    EXPECT_TRUE(settings.language_settings_load());
    EXPECT_EQ(settings.language, wxLANGUAGE_GERMAN);
    ASSERT_NE(wxTranslations::Get(), nullptr);
    EXPECT_EQ(wxString(_("Device start")), wxString::FromUTF8("Gerätestart"));

    settings.language = wxLANGUAGE_UNKNOWN;  // the no-translation choice installs nothing
    settings.language_settings_save();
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
    wxTEST_DIALOG(chosen = settings.choose_language_dialog(names, ids), ChooseEntry(1));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(settings.language, wxLANGUAGE_GERMAN);
    EXPECT_EQ(wxString(_("Operator station")), "Bedienstation");

    wxTranslations* installed = wxTranslations::Get();
    wxTEST_DIALOG(chosen = settings.choose_language_dialog(names, ids), ChooseEntry(-1));
    EXPECT_FALSE(chosen);
    EXPECT_EQ(settings.language, wxLANGUAGE_GERMAN);
    EXPECT_EQ(wxTranslations::Get(), installed);
}

TEST_F(Language, UnreadableFileIsMovedAsideTheOperatorToldOnceAndDefaultsUsed)
{
    const wxString folder = make_catalogs({{"de", true}});
    const std::string file = workspace.path() + "/.config/operator_station.conf";
    const std::string random_bytes = std::string("\xff\xfe\x00\x01[\x9c\x80]=\n\x00\xc3", 12);
    for (const std::string& content : {std::string("[Localisation]\n=1\n"), random_bytes}) {
        SCOPED_TRACE(content);
        std::filesystem::create_directories(workspace.path() + "/.config");
        std::filesystem::remove(file + ".broken");
        std::ofstream(file, std::ios::binary) << content;
        MessageBoxRecorder messages;
        LanguageSettings settings(*wxTheApp, folder);
        EXPECT_FALSE(settings.language_settings_load());  // the default, English, has no catalog here
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_NE(messages.shown()[0].message.find("operator_station.conf.broken"), wxString::npos);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(std::filesystem::exists(file + ".broken"));

        settings.language = wxLANGUAGE_GERMAN;  // a clean file is written and read again without a word
        settings.language_settings_save();
        LanguageSettings again(*wxTheApp, folder);
        EXPECT_TRUE(again.language_settings_load());
        EXPECT_EQ(messages.shown().size(), 1u);
        wxTranslations::Set(nullptr);
    }
}
