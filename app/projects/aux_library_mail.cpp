#include "app/projects/aux_library_mail.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <array>
#include <cstring>
#include <string>

#include "app/projects/project_literals.h"
#include "ui/toolkit/message_box.h"
#include "platform/simple_mail.h"

namespace {

using MailText = std::array<char, MAIL_TEXT_BUFFER_SIZE>;

// False when text (with its terminating zero) does not fit: a cut path would attach another file.
bool fill_mail_text(MailText& buffer, const std::string& text)
{
    // The comparison is >= because the terminating zero needs a byte too: a text of
    // MAIL_TEXT_BUFFER_SIZE - 1 bytes fits, one byte more is refused. A zero inside the text is
    // refused as well, since a reader of the buffer would take it for the end.
    if (text.size() >= buffer.size() || text.find('\0') != std::string::npos)
        return false;
    std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
    return true;
}

// The one load of the library, shared by every caller while one of them uses it (GUI thread).
class AuxLibraryUse {
public:
    explicit AuxLibraryUse(const wxString& path)
    {
        // A path counts only while nothing is loaded. With a second user inside the first the
        // count goes 1, 2, 1, 0 and the library is closed at the 0, so the inner user does not
        // pull it away from the outer one.
        State& state = shared();
        if (state.library == nullptr) {
            char error[1024] = "";
            state.library = platform_library_open(path.utf8_str(), error, sizeof error);
        }
        ++state.use_count;
    }
    ~AuxLibraryUse()
    {
        State& state = shared();
        if (--state.use_count == 0) {
            platform_library_close(state.library);
            state.library = nullptr;
        }
    }
    AuxLibraryUse(const AuxLibraryUse&) = delete;
    AuxLibraryUse& operator=(const AuxLibraryUse&) = delete;

    PlatformLibrary library() const { return shared().library; }

private:
    struct State {
        PlatformLibrary library = nullptr;
        int use_count = 0;
    };
    static State& shared()
    {
        static State state;
        return state;
    }
};

void tell_send_by_hand(const wxString& archive)
{
    show_message_box(wxString::Format(_("The project could not be mailed. Its archive was written to\n%s\nSend it by "
                                        "hand."),
                                      archive),
                     _("Send project"), wxOK | wxCENTRE);
}

}  // namespace

MailCallResult call_aux_library_entry(PlatformLibrary library, const wxString& recipient, const wxString& archive,
                                      const wxString& subject)
{
    if (archive.empty())
        return MailCallResult::NOT_CALLED;
    const auto send = reinterpret_cast<MapiSendMailFunction>(platform_library_symbol(library, MAIL_SEND_ENTRY_NAME));
    if (send == nullptr)
        return MailCallResult::NOT_CALLED;
    // The message holds bare pointers into these five arrays, so they must stay in scope until
    // send returns. The address has to fit its buffer together with its prefix.
    MailText subject_text, file_name_text, path_text, recipient_text, address_text;
    if (!fill_mail_text(subject_text, subject.utf8_string()) ||
        !fill_mail_text(file_name_text, wxFileName(archive).GetFullName().utf8_string()) ||
        !fill_mail_text(path_text, archive.utf8_string()) || !fill_mail_text(recipient_text, recipient.utf8_string()) ||
        !fill_mail_text(address_text, MAIL_ADDRESS_PREFIX + recipient.utf8_string()))
        return MailCallResult::TEXT_TOO_LONG;

    MapiRecipDesc to{};
    to.recipient_class = MAPI_TO;
    to.name = recipient_text.data();
    to.address = address_text.data();
    MapiFileDesc attachment{};
    attachment.position = 0xFFFFFFFFu;
    attachment.path_name = path_text.data();
    attachment.file_name = file_name_text.data();
    MapiMessage message{};
    message.subject = subject_text.data();
    message.recipient_count = 1;
    message.recipients = &to;
    message.file_count = 1;
    message.files = &attachment;

    switch (send(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0)) {
    case MAIL_SUCCESS:
    case MAIL_USER_ABORT:
    // Counting a cancel or a failed logon as SENT keeps mail_project_archive from telling the
    // operator to send the archive by hand.
    case MAIL_LOGIN_FAILURE:
        return MailCallResult::SENT;
    default:
        return MailCallResult::FAILED;
    }
}

bool mail_project_archive(const wxString& library_path, const wxString& recipient, const wxString& archive,
                          const wxString& subject)
{
    AuxLibraryUse use(library_path);
    if (use.library() == nullptr) {
        tell_send_by_hand(archive);
        return false;
    }
    switch (call_aux_library_entry(use.library(), recipient, archive, subject)) {
    case MailCallResult::SENT:
        return true;
    case MailCallResult::FAILED:
        tell_send_by_hand(archive);
        return false;
    case MailCallResult::TEXT_TOO_LONG:
        show_message_box(wxString::Format(_("The project was not mailed: its subject, its archive's path or the recipient "
                                            "is longer than %d bytes."),
                                          MAIL_TEXT_BUFFER_SIZE - 1),
                         _("Send project"), wxOK | wxCENTRE);
        return false;
    case MailCallResult::NOT_CALLED:
        break;
    }
    return false;
}
