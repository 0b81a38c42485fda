#include "app/projects/app_paths.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "app/projects/aux_library_mail.h"
#include "app/projects/folder_document.h"
#include "app/projects/folder_operations.h"
#include "app/projects/project_literals.h"
#include "app/projects/zip_file.h"
#include "app/text/path_component.h"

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
    wxFFileInputStream input(file_path);  // a file that cannot be opened is logged; its entry stays empty
    return !input.IsOk() || copy_into_zip_entry(input, zip, file_path);
}

bool is_safe_entry_name(const wxString& name)
{
    if (name.empty() || name.StartsWith("/"))
        return false;
    const std::string text = name.utf8_string();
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

bool write_entry_data(wxZipInputStream& zip, const fs::path& target, unsigned long long& total, wxString& failure)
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
    while (!zip.Eof()) {
        zip.Read(buffer.data(), buffer.size());
        const size_t count = zip.LastRead();
        total += count;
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

wxString AppPaths::pack_project_archive() const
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
        for (const fs::path& file : files) {
            const fs::path path = native_path(project_folder) / file;
            if (!put_file_entry(zip, entry_name(path, entry_base_folder), wx_path(path)))
                return false;
        }
        return true;
    });
    return written ? archive_path : wxString();
}

bool AppPaths::run_aux_library(const wxString& recipient, const wxString& library_path) const
{
    const wxString archive = pack_project_archive();
    if (archive.empty())
        return false;  // an empty project: nothing to send
    return mail_project_archive(library_path, recipient, archive, MAIL_SUBJECT_PREFIX + project_name);
}

wxString AppPaths::default_aux_library_path()
{
    return join_path(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(), AUX_LIBRARY_FILE_NAME);
}

bool unpack_project_archive(const wxString& archive_path, const wxString& destination, wxString& failure,
                            wxArrayString* skipped)
{
    failure.clear();
    const auto failed = [&](const wxString& reason) {
        failure = wxString::Format(_("The archive \"%s\" could not be unpacked: %s."), archive_path, reason);
        return false;
    };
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
    wxZipInputStream zip(*file, wxConvUTF8);
    unsigned long long total = 0;
    for (int count = 0;; ++count) {
        if (count >= MAX_ARCHIVE_ENTRIES)
            return failed(_("it holds more entries than a project does"));
        std::unique_ptr<wxZipEntry> entry;
        {
            wxLogNull quiet;
            entry.reset(zip.GetNextEntry());
        }
        if (!entry)
            break;
        const wxString name = entry->GetName(wxPATH_UNIX);
        if (!is_safe_entry_name(name)) {
            if (skipped)
                skipped->Add(name);
            continue;
        }
        const fs::path target = native_path(destination) / native_path(name);
        if (entry->IsDir()) {
            ensure_folder_path(wx_path(target));
            continue;
        }
        if (!fs::is_directory(target.parent_path(), error))
            ensure_folder_path(wx_path(target.parent_path()));
        wxString reason;
        bool written = false;
        {
            wxLogNull quiet;
            written = write_entry_data(zip, target, total, reason);
        }
        if (!written)
            return failed(reason);
    }
    if (zip.GetLastError() != wxSTREAM_EOF && zip.GetLastError() != wxSTREAM_NO_ERROR)
        return failed(_("it is damaged or cut short"));
    return true;
}
