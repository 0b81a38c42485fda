#include "app/services/checked_file_config.h"

#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "ui/toolkit/message_box.h"

namespace {

const char* const BROKEN_SUFFIX = ".broken";

// Collects what the library reports while it parses a file; GUI thread only, like every caller.
class ParseProblems : public wxLog {
public:
    // Keeps what it replaces for the destructor to put back. Two objects must not overlap, since
    // active holds a single one.
    ParseProblems() : previous_log(wxLog::SetActiveTarget(this)), previous_handler(wxSetAssertHandler(on_assert))
    {
        active = this;
    }
    ~ParseProblems() override
    {
        active = nullptr;
        wxSetAssertHandler(previous_handler);
        wxLog::SetActiveTarget(previous_log);
    }
    ParseProblems(const ParseProblems&) = delete;
    ParseProblems& operator=(const ParseProblems&) = delete;

    wxString first_problem;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        // Lower levels are graver: errors and warnings are noted and not shown, milder records go
        // on to the previous log.
        if (level <= wxLOG_Warning)
            note(message);
        else if (previous_log != nullptr)
            previous_log->LogRecord(level, message, info);
    }

private:
    // The library's own check names its code, not the file: the operator is told what is wrong.
    static void on_assert(const wxString&, int, const wxString&, const wxString&, const wxString&)
    {
        if (active != nullptr)
            active->note(_("a line the program cannot take, such as an entry without a name"));
    }
    void note(const wxString& problem)
    {
        if (first_problem.empty())
            first_problem = problem.empty() ? wxString("?") : problem;
    }

    static ParseProblems* active;
    wxLog* previous_log;
    wxAssertHandler_t previous_handler;
};

ParseProblems* ParseProblems::active = nullptr;

std::unique_ptr<wxFileConfig> open_file_config(const wxString& app_name, const wxString& local_file, long style)
{
    return std::make_unique<wxFileConfig>(app_name, wxEmptyString, local_file, wxEmptyString, style);
}

}  // namespace

std::unique_ptr<wxFileConfig> open_checked_file_config(const wxString& app_name, const wxString& local_file,
                                                       long style)
{
    wxString problem;
    std::unique_ptr<wxFileConfig> config;
    {
        // Lives in its own block, so that log and assert handler are back in place before the
        // message box opens.
        ParseProblems problems;
        config = open_file_config(app_name, local_file, style);
        problem = problems.first_problem;
    }
    if (problem.empty())
        return config;
    // With an empty local_file the library chooses the name itself; the move and the message need
    // it spelled out.
    const wxString file = local_file.empty() ? wxFileConfig::GetLocalFileName(app_name, style) : local_file;
    config.reset();  // nothing was changed, so nothing is written back
    const wxString aside = file + BROKEN_SUFFIX;
    // The last argument lets the move replace the result of an earlier one: "app.conf" becomes
    // "app.conf.broken" even if that exists.
    const bool moved = wxRenameFile(file, aside, true);
    show_message_box(wxString::Format(moved ? _("The configuration file \"%s\" could not be read (%s). It was moved to "
                                                "\"%s\" and the defaults are used.")
                                            : _("The configuration file \"%s\" could not be read (%s). The defaults are "
                                                "used."),
                                      file, problem, aside),
                     _("Operator station"), wxOK | wxICON_WARNING);
    if (!moved) {
        // Defaults held in memory only: the file it could not move stays as it is.
        return open_file_config(app_name, wxEmptyString, 0);
    }
    // The unreadable file is out of the way, so this starts from the defaults under the same name.
    return open_file_config(app_name, local_file, style);
}
