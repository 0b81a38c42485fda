#include "app/application.h"

#include <wx/cmdline.h>
#include <wx/debugrpt.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>
#include <wx/toplevel.h>

#include <vector>

#include "app/assert_log.h"
#include "app/command_line.h"
#include "app/main_frame/main_frame.h"
#include "app/one_shot_mode.h"
#include "app/projects/startup_dialog.h"
#include "app/services/language_settings.h"
#include "app/single_instance.h"
#include "app/toolkit_animations.h"
#include "platform/instance_lock.h"

namespace {

const char* const CATALOG_FOLDER_NAME = "languages";

void register_image_handlers()
{
    // wxImage takes ownership of the handlers and deletes them itself, so none is kept or freed
    // here.
    wxImage::AddHandler(new wxXPMHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxGIFHandler);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(Application, wxApp);

wxBEGIN_EVENT_TABLE(Application, wxApp)
    EVT_IDLE(Application::skip_event)
wxEND_EVENT_TABLE()

Application::Application()
{
    install_assertion_log();  // before anything can assert
}

// Defined here and not in the header because the unique_ptr members need the complete
// LanguageSettings and InstanceLock types to delete them.
Application::~Application() = default;

bool Application::OnInit()
{
    // The program's configuration files live in ~/.config.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    if (!wxApp::OnInit())
        return false;
    disable_toolkit_animations();
    // Only the windows that ask for them get idle and update-UI events: visiting every control after
    // each poll tick costs more than the tick.
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    const wxString working_folder = wxGetCwd();
    const wxString program_folder = program_folder_of(argc > 0 ? wxString(argv[0]) : wxString(), working_folder);
    const wxString catalog_folder = wxFileName(working_folder, CATALOG_FOLDER_NAME).GetFullPath();
    language_settings = std::make_unique<LanguageSettings>(*this, catalog_folder);
    language_settings->language_settings_load();  // first: even the refusal of a second start is translated
    single_instance_checker = acquire_single_instance();
    if (!single_instance_checker)
        return false;
    register_image_handlers();

    if (const auto status = run_one_shot_mode(add_entry_file, remove_entry_name, program_folder, working_folder)) {
        if (*status != DEVICE_OK)
            print_command_line_error(one_shot_failure_text(add_entry_file, remove_entry_name, working_folder, *status));
        request_exit_status(*status == DEVICE_OK ? 0 : 1);
        return false;
    }
    if (start_folder.empty())
        start_folder = choose_start_folder();
    if (start_folder.empty())
        return false;
    create_main_frame();
    return true;
}

wxString Application::choose_start_folder()
{
    return choose_start_folder_with_dialog();
}

void Application::create_main_frame()
{
    main_frame = new MainFrame;
    main_frame->Bind(wxEVT_DESTROY, &Application::on_main_frame_destroyed, this);
    wxYield();
    // Both values are set before main_frame_create, so code that runs during creation already
    // finds them. The language settings stay owned by this object.
    main_frame->start_folder = start_folder;
    main_frame->language_settings = language_settings.get();
    main_frame->main_frame_create(nullptr, MAIN_FRAME_ID, _("Operator station"), wxDefaultPosition, wxSize(1024, 768),
                                  wxDEFAULT_FRAME_STYLE);
    SetTopWindow(main_frame);  // what scripts get as the top window, whatever else they open
    main_frame->Show();
    wxInitDialogEvent event(0);
    main_frame->start_device_session(event);
}

int Application::OnExit()
{
    single_instance_checker.reset();  // frees the name for the next instance
    return wxApp::OnExit();
}

void Application::OnFatalException()
{
    wxDebugReportCompress report;
    report.AddAll(wxDebugReport::Context_Exception);
    // The message appears only if the preview was accepted and the report was processed.
    if (wxDebugReportPreviewStd().Show(report) && report.Process()) {
        wxLogMessage(_("A crash report was written to \"%s\"."), report.GetCompressedFileName());
        // Detaches the report from its files, which its destructor would otherwise delete.
        report.Reset();
    }
}

// The base version is not called, so the toolkit adds no standard options of its own.
void Application::OnInitCmdLine(wxCmdLineParser& parser)
{
    declare_command_line(parser);
}

// Copies the values into the fields only once they pass the check. On a problem it prints the
// text, asks for exit status 2 and returns false, which makes the base OnInit and then OnInit fail
// too.
bool Application::OnCmdLineParsed(wxCmdLineParser& parser)
{
    CommandLineValues values;
    read_command_line(parser, values);
    const wxString problem = command_line_problem(values);
    if (!problem.empty()) {
        print_command_line_error(problem);
        request_exit_status(2);
        return false;
    }
    start_folder = values.start_folder;
    add_entry_file = values.add_entry_file;
    remove_entry_name = values.remove_entry_name;
    return true;
}

void Application::on_main_frame_destroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events travel up from child windows, so the sender is compared with the main window
    // before anything is torn down.
    if (main_frame == nullptr || event.GetEventObject() != main_frame)
        return;  // one of its children
    main_frame = nullptr;
    // The windows are collected first because destroying them can change wxTopLevelWindows during
    // the walk. Windows with a parent are left out, since their parent destroys them.
    std::vector<wxWindow*> others;
    for (wxWindow* window : wxTopLevelWindows)
        if (window != event.GetEventObject() && window->GetParent() == nullptr && !window->IsBeingDeleted())
            others.push_back(window);
    for (wxWindow* window : others)
        window->Destroy();
    ExitMainLoop();
}

void Application::skip_event(wxIdleEvent& event)
{
    event.Skip();
}
