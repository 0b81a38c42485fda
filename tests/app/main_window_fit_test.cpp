// The main window at the smallest screen it is made for, in each language: every page reads whole.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/translation.h>
#include <wx/weakref.h>

#include <functional>
#include <ostream>
#include <string>

#include "ui/controls/value_entry_control.h"
#include "app/main_frame/main_frame.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

struct Language {
    const char* name;
    bool german;
};
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

class MainWindowFit : public testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        if (GetParam().german) {
            use_german_texts(CATALOG_FOLDER);
            ASSERT_EQ(wxString(_("Operator station")), "Bedienstation");
        }
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        frame = make_main_frame();
        frame->create_late_pages();
        ASSERT_TRUE(wait_for([&] { return frame->IsShownOnScreen(); }) && handle_pending_events());
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        handle_pending_events();
        wxTranslations::Set(nullptr);
    }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxWeakRef<MainFrame> frame;
};

std::string describe(wxWindow* window)
{
    return wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " " + std::to_string(window->GetId()) +
           " \"" + window->GetLabel().utf8_string() + "\"";
}

// Every shown control below window lies inside area (its notebook page, or the main panel outside
// the notebooks) and has at least the room it needs.
void expect_reads_whole(wxWindow* area, wxWindow* window)
{
    const bool notebook = dynamic_cast<wxNotebook*>(window) != nullptr;
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown())
            continue;
        SCOPED_TRACE(describe(child));
        wxWindow* child_area = notebook ? child : area;
        // GTK puts a static box's own screen rectangle below its caption: its size is checked here,
        // its contents in place.
        if (!notebook && dynamic_cast<wxStaticBox*>(child) == nullptr) {
            const wxRect inside(area->ClientToScreen(wxPoint(0, 0)), area->GetClientSize());
            const wxRect place = child->GetScreenRect();
            EXPECT_TRUE(inside.Contains(place)) << "inside " << describe(area) << " up to " << inside.GetRight() << ","
                                                << inside.GetBottom() << ", the control reaches " << place.GetRight()
                                                << "," << place.GetBottom();
        }
        const wxSize needed = child->GetEffectiveMinSize();
        EXPECT_GE(child->GetSize().x, needed.x);
        EXPECT_GE(child->GetSize().y, needed.y);
        if (dynamic_cast<ValueEntryControl*>(child) == nullptr)  // fits its value's type to its size itself
            expect_reads_whole(child_area, child);
    }
}

}  // namespace

TEST_P(MainWindowFit, EveryPageReadsWhole)
{
    auto* lower = dynamic_cast<wxNotebook*>(frame->FindWindow(ID_LOWER_NOTEBOOK));
    ASSERT_NE(lower, nullptr);
    wxWindow* main_panel = frame->FindWindow(ID_MAIN_PANEL);
    const auto keyboard_jog_on = [this] {
        wxCommandEvent press(wxEVT_BUTTON, ID_KEYBOARD_JOG_BUTTON);
        frame->keyboard_jog_button->GetEventHandler()->ProcessEvent(press);
    };
    // Each upper page beside a lower one; the keyboard-jog button in both of its states.
    const struct {
        size_t upper, lower;
        const char* name;
        std::function<void()> before;
    } shown_pages[] = {
        {0, 0, "positions_file", nullptr},
        {1, 1, "commands_options", nullptr},
        {2, 2, "list_progress", nullptr},
        {3, 3, "signals_jog", nullptr},
        {3, 3, "signals_jog_keyboard_on", keyboard_jog_on},
    };
    for (const auto& shown : shown_pages) {
        SCOPED_TRACE(shown.name);
        frame->main_notebook->SetSelection(shown.upper);
        lower->SetSelection(shown.lower);
        if (shown.before)
            shown.before();
        ASSERT_TRUE(handle_pending_events());
        save_screenshot(frame.get(), wxString::Format("fit_%s_%s%s", GetParam().name, shown.name, SCREENSHOT_SUFFIX));
        expect_reads_whole(main_panel, main_panel);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowFit, testing::Values(Language{"en", false}, Language{"de", true}),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });
