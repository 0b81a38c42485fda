#include "app/services/external_process.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <memory>

ExternalProcess::ExternalProcess(wxWindow* parent, const wxString&, const wxString&)
    // The base gets no parent: its own end event would reach the window through a raw pointer.
    : wxProcess(nullptr, wxID_ANY), parent_frame(parent)
{
}

long ExternalProcess::start(wxWindow* parent, const std::vector<wxString>& arguments, const wxString& text,
                            EndCallback on_end)
{
    wxCHECK_MSG(!arguments.empty(), 0, "an outside program needs at least its path");
    // The start itself succeeds for any name (the program is replaced after the fork), so a
    // program that cannot run is caught here.
    if (!wxFileName::IsFileExecutable(arguments.front()))
        return 0;
    std::vector<const wchar_t*> argv;
    argv.reserve(arguments.size() + 1);
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    auto process = std::make_unique<ExternalProcess>(parent, arguments.front(), wxString());
    process->text = text;
    process->on_end = std::move(on_end);
    const long pid = wxExecute(argv.data(), wxEXEC_ASYNC, process.get());
    if (pid == 0)
        return 0;  // wx kept no reference: the object goes with process
    process.release();  // deleted by OnTerminate
    return pid;
}

void ExternalProcess::OnTerminate(int, int status)
{
    if (parent_frame && on_end)
        on_end(*this, status);
    delete this;
}
