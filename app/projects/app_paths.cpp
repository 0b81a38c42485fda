#include "app/projects/app_paths.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "app/projects/aux_library_mail.h"
#include "app/projects/busy_progress.h"
#include "app/projects/folder_document.h"
#include "app/projects/folder_operations.h"
#include "app/projects/project_literals.h"
#include "app/projects/zip_file.h"
#include "app/projects/zip_directory.h"
#include "app/text/path_component.h"
#include "app/text/utf8_text.h"
#include "app/toolkit/message_box.h"
#include "platform/mail_address.h"
#include "platform/regular_file.h"

namespace fs = std::filesystem;

namespace {

// Every file below folder (links are not followed and not packed), as paths relative to it.
void collect_files(const fs::path& folder, const fs::path& relative, int depth, std::vector<fs::path>& files)
{
    std::error_code error;
    int count = 0;
    for (fs::directory_iterator it(folder / relative, error), end; !error && it != end; it.increment(error)) {
        if (++count > MAX_FOLDER_ENTRIES)
            break;
        const fs::path entry = relative / it->path().filename();
        const fs::file_type type = it->symlink_status(error).type();
        if (type == fs::file_type::regular && files.size() < static_cast<std::size_t>(MAX_ARCHIVE_ENTRIES))
            files.push_back(entry);
        else if (type == fs::file_type::directory && depth < MAX_FOLDER_DEPTH)
            collect_files(folder, entry, depth + 1, files);
    }
}

// The entry name of path below base, with '/' between the parts.
wxString entry_name(const fs::path& path, const wxString& base)
{
    return wxString::FromUTF8(path.lexically_normal().lexically_relative(native_path(base).lexically_normal())
                                  .generic_string());
}

bool put_file_entry(wxZipOutputStream& zip, const wxString& name, const wxString& file_path)
{
    if (!zip.PutNextEntry(name, wxDateTime::Now()))
        return false;
    if (!platform_is_regular_file(file_path.utf8_str())) {  // a pipe would block the open
        wxLogError(_("\"%s\" is no regular file; its entry stays empty."), file_path);
        return true;
    }
    wxFFileInputStream input(file_path);  // a file that cannot be opened is logged; its entry stays empty
    return !input.IsOk() || copy_into_zip_entry(input, zip, file_path);
}

bool is_safe_entry_name(const std::string& text)
{
    if (text.empty() || text[0] == '/')
        return false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(start, end - start);
        // An empty part only ends a folder's name.
        if (!(part.empty() && end == text.size()) && !is_single_path_component(part))
            return false;
        start = end + 1;
    }
    return true;
}

// Writes the open entry of zip to target: at most declared bytes (more is a damaged or forged
// entry), and never more than MAX_UNPACKED_BYTES over the whole archive.
bool write_entry_data(wxZipInputStream& zip, const fs::path& target, uint64_t declared, uint64_t& total,
                      const WorkProgress& progress, uint64_t whole, wxString& failure)
{
    std::error_code error;
    if (fs::symlink_status(target, error).type() == fs::file_type::symlink)
        fs::remove(target, error);  // never written through
    wxLogNull quiet;  // the failure text says what went wrong
    wxFFileOutputStream output(wx_path(target));
    if (!output.IsOk()) {
        failure = wxString::Format(_("the file \"%s\" could not be created"), wx_path(target));
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    uint64_t written = 0;
    while (!zip.Eof()) {
        zip.Read(buffer.data(), buffer.size());
        const size_t count = zip.LastRead();
        written += count;
        total += count;
        if (written > declared) {
            failure = _("an entry holds more data than its directory says");
            return false;
        }
        if (total > MAX_UNPACKED_BYTES) {
            failure = _("it unpacks to more data than a project holds");
            return false;
        }
        if (count > 0) {
            output.Write(buffer.data(), count);
            if (output.LastWrite() != count) {
                failure = wxString::Format(_("the file \"%s\" could not be written"), wx_path(target));
                return false;
            }
            if (progress)
                progress(total, whole);
        }
        if (zip.GetLastError() == wxSTREAM_READ_ERROR) {
            failure = _("it is damaged or cut short");
            return false;
        }
        if (count == 0)
            break;
    }
    if (!output.Close()) {
        failure = wxString::Format(_("the file \"%s\" could not be written"), wx_path(target));
        return false;
    }
    return true;
}

// The parts of a stored name, a folder's trailing '/' not counted.
int name_depth(const std::string& name)
{
    int depth = 0;
    std::size_t start = 0;
    while (start < name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (end > start)
            ++depth;
        start = end + 1;
    }
    return depth;
}

// Why the archive's directory is refused before anything is written; empty when it is not.
wxString directory_problem(const std::vector<ZipDirectoryEntry>& entries, uint64_t& declared_total)
{
    declared_total = 0;
    for (const ZipDirectoryEntry& entry : entries) {
        declared_total += entry.declared_size;  // each at most 2^32: no overflow within the entry bound
        if (name_depth(entry.stored_name) > MAX_FOLDER_DEPTH)
            return wxString::Format(_("it holds folders nested deeper than %d levels"), MAX_FOLDER_DEPTH);
    }
    if (declared_total > MAX_UNPACKED_BYTES)
        return wxString::Format(_("it unpacks to %s, more than a project holds (at most %s)"),
                                wxFileName::GetHumanReadableSize(wxULongLong(declared_total)),
                                wxFileName::GetHumanReadableSize(wxULongLong(MAX_UNPACKED_BYTES)));
    return wxString();
}

// True when nothing lies at path, or the operator lets the new archive replace it.
bool may_replace_archive(const wxString& path, const wxString& caption, wxWindow* parent)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(native_path(path), error)))
        return true;
    return show_message_box(wxString::Format(_("The file \"%s\" exists already. Replace it with the new archive?"), path),
                            caption, wxYES_NO | wxNO_DEFAULT | wxCENTRE, parent) == wxYES;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(AppPaths, wxObject);

AppPaths::AppPaths(const wxString& base, const wxString& name)
    : base_folder(base),
      entry_base_folder(base),
      project_folder(join_path(join_path(base, CONFIG_ROOT_FOLDER_NAME), name)),
      project_name(name),
      archive_name(name + PROJECT_ARCHIVE_SUFFIX),
      archive_folder(base)
{
}

wxString AppPaths::pack_project_archive(const WorkProgress& progress) const
{
    const wxString archive_path = join_path(archive_folder, archive_name);
    const wxString template_entry = read_folder_document_template(join_path(project_folder, FOLDER_DOCUMENT_NAME));
    std::vector<fs::path> files;
    collect_files(native_path(project_folder), fs::path(), 0, files);
    if (files.empty())
        return wxString();
    const bool written = write_zip_file(archive_path, [&](wxZipOutputStream& zip) {
        if (!template_entry.empty()) {
            // The entry comes from a file: it may name one archive of the template folder only.
            if (is_single_path_component(template_entry.utf8_string())) {
                const wxString template_path = join_path(join_path(base_folder, TEMPLATE_FOLDER_NAME), template_entry);
                if (!put_file_entry(zip, entry_name(native_path(template_path), entry_base_folder), template_path))
                    return false;
            } else {
                wxLogError(_("The template name \"%s\" of the project is no file name; it is not packed."),
                           template_entry);
            }
        }
        uint64_t done = 0;
        for (const fs::path& file : files) {
            const fs::path path = native_path(project_folder) / file;
            if (!put_file_entry(zip, entry_name(path, entry_base_folder), wx_path(path)))
                return false;
            if (progress)
                progress(++done, files.size());
        }
        return true;
    });
    return written ? archive_path : wxString();
}

bool AppPaths::pack_for_operator(wxWindow* parent) const
{
    const wxString path = join_path(archive_folder, archive_name);
    if (!may_replace_archive(path, _("Pack project"), parent))
        return false;
    wxString archive;
    {
        BusyProgress busy(parent, _("Pack project"), _("Packing the project..."));
        archive = pack_project_archive(busy.progress());
    }
    if (archive.empty()) {
        show_message_box(wxString::Format(_("No archive was written to \"%s\": the project \"%s\" holds no file, or the "
                                            "archive could not be written."),
                                          path, project_name),
                         _("Pack project"), wxOK | wxCENTRE | wxICON_ERROR, parent);
        return false;
    }
    show_message_box(wxString::Format(_("The project \"%s\" was packed into\n%s"), project_name, archive),
                     _("Pack project"), wxOK | wxCENTRE | wxICON_INFORMATION, parent);
    return true;
}

bool AppPaths::run_aux_library(const wxString& recipient, const wxString& library_path) const
{
    // The composer reads a "mailto:" link or '?' in the recipient as more than an address.
    if (!is_plain_mail_address(recipient.utf8_string())) {
        show_message_box(wxString::Format(_("The project was not sent: the device names \"%s\" as its recipient, which "
                                            "is no plain mail address (name@domain)."),
                                          recipient),
                         _("Send project"), wxOK | wxCENTRE | wxICON_ERROR);
        return false;
    }
    if (!may_replace_archive(join_path(archive_folder, archive_name), _("Send project"), nullptr))
        return false;
    wxString archive;
    {
        BusyProgress busy(nullptr, _("Send project"), _("Packing the project..."));
        archive = pack_project_archive(busy.progress());
    }
    if (archive.empty())
        return false;  // an empty project: nothing to send
    return mail_project_archive(library_path, recipient, archive, MAIL_SUBJECT_PREFIX + project_name);
}

wxString AppPaths::default_aux_library_path()
{
    return join_path(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(), AUX_LIBRARY_FILE_NAME);
}

bool unpack_project_archive(const wxString& archive_path, const wxString& destination, wxString& failure,
                            wxArrayString* skipped, const WorkProgress& progress)
{
    failure.clear();
    const auto failed = [&](const wxString& reason) {
        failure = wxString::Format(_("The archive \"%s\" could not be unpacked: %s."), archive_path, reason);
        return false;
    };
    // A pipe or a device would block the open until something writes to it.
    if (!platform_is_regular_file(archive_path.utf8_str()))
        return failed(_("it is no regular file"));
    std::vector<ZipDirectoryEntry> directory;
    switch (read_zip_directory(archive_path.utf8_string(), MAX_ARCHIVE_ENTRIES, directory)) {
    case ZipDirectoryResult::READ:
        break;
    case ZipDirectoryResult::CANNOT_OPEN:
        return failed(_("it cannot be opened"));
    case ZipDirectoryResult::DAMAGED:
        return failed(_("it is damaged or cut short"));
    case ZipDirectoryResult::TOO_MANY_ENTRIES:
        return failed(wxString::Format(_("it holds more entries than a project does (at most %d)"),
                                       MAX_ARCHIVE_ENTRIES));
    }
    uint64_t declared_total = 0;
    const wxString problem = directory_problem(directory, declared_total);
    if (!problem.empty())
        return failed(problem);

    std::error_code error;
    if (!fs::is_directory(native_path(destination), error))
        ensure_folder_path(destination);
    std::unique_ptr<wxFFileInputStream> file;
    {
        wxLogNull quiet;
        file = std::make_unique<wxFFileInputStream>(archive_path);
    }
    if (!file->IsOk())
        return failed(_("it cannot be opened"));
    // wx reads the same directory (the file can seek) and hands the entries in its order; the
    // decisions are made on the stored names, wx only inflates the data.
    wxZipInputStream zip(*file, wxConvUTF8);
    uint64_t total = 0;
    for (const ZipDirectoryEntry& stored : directory) {
        std::unique_ptr<wxZipEntry> entry;
        {
            wxLogNull quiet;
            entry.reset(zip.GetNextEntry());
        }
        if (!entry || static_cast<uint64_t>(entry->GetOffset()) != stored.local_header_offset)
            return failed(_("it is damaged or cut short"));
        const std::string& name = stored.stored_name;
        const std::string readable = utf8_replacing_invalid(name);
        if (readable != name || !is_safe_entry_name(name)) {
            if (skipped)
                skipped->Add(wxString::FromUTF8(readable));
            continue;
        }
        const fs::path target = native_path(destination) / fs::path(name);
        if (name.back() == '/') {
            ensure_folder_path(wx_path(target));
            continue;
        }
        if (!fs::is_directory(target.parent_path(), error))
            ensure_folder_path(wx_path(target.parent_path()));
        wxString reason;
        bool written = false;
        {
            wxLogNull quiet;
            written = write_entry_data(zip, target, stored.declared_size, total, progress, declared_total, reason);
        }
        if (!written)
            return failed(reason);
    }
    if (zip.GetLastError() != wxSTREAM_EOF && zip.GetLastError() != wxSTREAM_NO_ERROR)
        return failed(_("it is damaged or cut short"));
    return true;
}
