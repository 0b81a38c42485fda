#pragma once

#include <wx/app.h>

#include <memory>

class LanguageSettings;
class MainFrame;
class InstanceLock;

// The application object: the start-up road from the command line to the main window.
class Application : public wxApp {
public:
    Application();
    ~Application() override;

    bool OnInit() override;
    int OnExit() override;
    void OnFatalException() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    void create_main_frame();

    wxString start_folder;
    std::unique_ptr<InstanceLock> single_instance_checker;
    wxString add_entry_file;
    wxString remove_entry_name;
    std::unique_ptr<LanguageSettings> language_settings;
    MainFrame* main_frame = nullptr;  // not owned: the window destroys itself

private:
    void skip_event(wxIdleEvent& event);
    // The main window has gone: so do the windows a script made without a parent, shown or
    // hidden, and the program ends.
    void on_main_frame_destroyed(wxWindowDestroyEvent& event);
    wxString choose_start_folder();

    wxDECLARE_DYNAMIC_CLASS(Application);
    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(Application);
