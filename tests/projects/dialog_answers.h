#pragma once

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <functional>

#include "ui/toolkit/file_dialog.h"

// Answers a modal dialog of type Dialog the way answer does (filling its fields, pressing its
// buttons) and returns answer's result as ShowModal's.
template <typename Dialog>
class AnswerDialog : public wxExpectModalBase<Dialog, AnswerDialog<Dialog>> {
public:
    explicit AnswerDialog(std::function<int(Dialog&)> answer) : answer(std::move(answer)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return answer(*dialog); }

private:
    std::function<int(Dialog&)> answer;
};

// The labels of a message box's buttons, as the toolkit shows them.
struct MessageButtonLabels {
    wxString yes, no, cancel, ok;
};

// Answers a message box with answer and keeps its text (and its buttons' labels, when asked).
class AnswerMessage : public wxExpectModalBase<wxMessageDialog, AnswerMessage> {
public:
    AnswerMessage(int answer, wxString& message, MessageButtonLabels* labels = nullptr)
        : answer(answer), message(&message), labels(labels)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *message = dialog->GetMessage();
        // The message as written, without the break opportunities the box adds to long runs.
        message->Replace(wxString(wxUniChar(0x200B)), wxEmptyString);
        if (labels != nullptr)
            *labels = {dialog->GetYesLabel(), dialog->GetNoLabel(), dialog->GetCancelLabel(), dialog->GetOKLabel()};
        return answer;
    }

private:
    int answer;
    wxString* message;
    MessageButtonLabels* labels;
};

// Answers every file dialog with path (a cancel when it is empty) for as long as it lives, and
// keeps what the last one asked.
struct FileQuestion {
    wxString message;
    wxString folder;
    wxString file_name;
};
class FileAnswer {
public:
    explicit FileAnswer(const wxString& path) : previous(set_file_dialog_shower(&answer_dialog)) { answer() = path; }
    ~FileAnswer() { set_file_dialog_shower(previous); }
    FileAnswer(const FileAnswer&) = delete;
    FileAnswer& operator=(const FileAnswer&) = delete;

    static const FileQuestion& last_question() { return asked(); }

private:
    static int answer_dialog(wxFileDialog& dialog, wxString& path)
    {
        asked() = {dialog.GetMessage(), dialog.GetDirectory(), dialog.GetFilename()};
        if (answer().empty())
            return wxID_CANCEL;
        path = answer();
        return wxID_OK;
    }
    static wxString& answer()
    {
        static wxString path;
        return path;
    }
    static FileQuestion& asked()
    {
        static FileQuestion question;
        return question;
    }
    FileDialogShower previous;
};
