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
#include "ui/text/path_component.h"
#include "ui/text/utf8_text.h"
#include "ui/text/path_component.h"
#include "ui/text/utf8_text.h"
#include "ui/toolkit/message_box.h"
#include "platform/mail_address.h"
#include "platform/regular_file.h"

namespace fs = std::filesystem;

namespace {

// What the walk over a project folder found: the files to pack, how many the folder holds, and
// why some would be left out of the archive.
struct ProjectFiles {
    enum class Cut { NONE, UNREADABLE, TOO_MANY_ENTRIES, TOO_DEEP };
    std::vector<fs::path> files;  // at most MAX_ARCHIVE_ENTRIES; the count goes on
    uint64_t count = 0;           // every regular file seen
    Cut cut = Cut::NONE;          // the first reason the walk left something out
    fs::path cut_folder;          // where, relative to the project folder
};

// Every file below folder (links are not followed and not packed), as paths relative to it. A
// file may have at most max_parts parts, so that its entry name stays within what an import takes.
void collect_files(const fs::path& folder, const fs::path& relative, int depth, int max_parts, ProjectFiles& found)
{
    const auto cut = [&](ProjectFiles::Cut reason, const fs::path& where) {
        if (found.cut == ProjectFiles::Cut::NONE) {
            found.cut = reason;
            found.cut_folder = where;
        }
    };
    std::error_code error;
    int count = 0;
    fs::directory_iterator it(folder / relative, error);
    for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
        if (++count > MAX_FOLDER_ENTRIES) {
            cut(ProjectFiles::Cut::TOO_MANY_ENTRIES, relative);
            return;
        }
        const fs::path entry = relative / it->path().filename();
        std::error_code status_error;
        const fs::file_type type = it->symlink_status(status_error).type();
        if (type == fs::file_type::regular) {
            ++found.count;
            if (found.files.size() < static_cast<std::size_t>(MAX_ARCHIVE_ENTRIES))
                found.files.push_back(entry);
        } else if (type == fs::file_type::directory) {
            if (depth + 2 <= max_parts) {
                collect_files(folder, entry, depth + 1, max_parts, found);
            } else {
                std::error_code deep_error;
                if (fs::directory_iterator(folder / entry, deep_error) != fs::directory_iterator() || deep_error)
                    cut(ProjectFiles::Cut::TOO_DEEP, entry);
            }
        }
    }
    if (error)
        cut(ProjectFiles::Cut::UNREADABLE, relative);
}

// The entry name of path below base, with '/' between the parts.
wxString entry_name(const fs::path& path, const wxString& base)
{
    // With base "/data", "/data/cfg/p/a.txt" becomes "cfg/p/a.txt". Both sides are normalised
    // first, since a "." or ".." in one of them would spoil the comparison; the disk is not
    // consulted, so links stay unresolved.
    return wxString::FromUTF8(path.lexically_normal().lexically_relative(native_path(base).lexically_normal())
                                  .generic_string());
}

bool put_file_entry(wxZipOutputStream& zip, const wxString& name, const wxString& file_path)
{
    // The entry is opened before the file is looked at, so an unreadable file still leaves its
    // name in the archive and the packing goes on. Returning false ends the whole archive.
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
    // Runs once more when start equals the size: "a/" gives "a" and then an empty last part, which
    // is let through. In "a//b" the empty part lies in the middle and has to pass
    // is_single_path_component like the others.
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
        // Both sums are checked before the write, so no byte beyond a limit reaches the file. With
        // 100 bytes declared, a first read of 101 fails with nothing written. total runs on from
        // entry to entry, written starts at 0 for each.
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
        // Comes before the test for a count of 0, because a read error can also deliver no bytes
        // and would then pass for the normal end of the entry.
        if (zip.GetLastError() == wxSTREAM_READ_ERROR) {
            failure = _("it is damaged or cut short");
            return false;
        }
        if (count == 0)
            break;
    }
    // Buffered data may reach the disk only now, so a full disk can show up here although the
    // writes before it succeeded.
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
        // Empty parts are not counted: "a/b/" and "a//b" both give 2. The file's own name counts
        // as a level.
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
        // A ZIP64 size may be up to 2^64 - 1: the sum stops at the largest value instead of wrapping.
        declared_total = entry.declared_size > UINT64_MAX - declared_total ? UINT64_MAX
                                                                           : declared_total + entry.declared_size;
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

// Why the project is not packed, for the operator; empty when it may be. entries counts the
// template's entry too.
wxString pack_refusal(const ProjectFiles& found, uint64_t entries, const wxString& project_name,
                      const wxString& project_folder, int max_parts)
{
    const wxString files = wxString::Format("%llu", static_cast<unsigned long long>(found.count));
    const wxString where = join_path(project_folder, wx_path(found.cut_folder));
    switch (found.cut) {
    case ProjectFiles::Cut::UNREADABLE:
        return wxString::Format(_("The project \"%s\" was not packed: its folder holds at least %s files, and the "
                                  "folder \"%s\" cannot be read; the archive would leave its files out."),
                                project_name, files, where);
    case ProjectFiles::Cut::TOO_MANY_ENTRIES:
        return wxString::Format(_("The project \"%s\" was not packed: its folder holds at least %s files, and the "
                                  "folder \"%s\" has more than %d entries; the archive would leave some out."),
                                project_name, files, where, MAX_FOLDER_ENTRIES);
    case ProjectFiles::Cut::TOO_DEEP:
        return wxString::Format(_("The project \"%s\" was not packed: its folder holds at least %s files, and "
                                  "\"%s\" lies more than %d folders down; the archive would leave it out."),
                                project_name, files, where, max_parts - 1);
    case ProjectFiles::Cut::NONE:
        break;
    }
    if (entries > static_cast<uint64_t>(MAX_ARCHIVE_ENTRIES))
        return wxString::Format(_("The project \"%s\" was not packed: its folder holds %s files, and a project "
                                  "archive holds at most %d entries, its template included; its import would "
                                  "refuse the archive."),
                                project_name, files, MAX_ARCHIVE_ENTRIES);
    return wxString();
}

}  // namespace

// Lets wx create the class by its name, for which it needs a constructor that can be called
// without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(AppPaths, wxObject);

// The three folders start out the same but serve different ends: base_folder is where templates
// are looked up, entry_base_folder is what entry names are cut against, and archive_folder is
// where the archive goes. The members are set from the parameters, not from each other, so their
// order of declaration does not matter.
AppPaths::AppPaths(const wxString& base, const wxString& name)
    : base_folder(base),
      entry_base_folder(base),
      project_folder(join_path(join_path(base, CONFIG_ROOT_FOLDER_NAME), name)),
      project_name(name),
      archive_name(name + PROJECT_ARCHIVE_SUFFIX),
      archive_folder(base)
{
}

wxString AppPaths::missing_template() const
{
    const wxString template_entry = read_folder_document_template(join_path(project_folder, FOLDER_DOCUMENT_NAME));
    if (template_entry.empty() || !is_single_path_component(template_entry.utf8_string()))
        return wxString();
    std::error_code error;
    const wxString template_path = join_path(join_path(base_folder, TEMPLATE_FOLDER_NAME), template_entry);
    return fs::is_regular_file(native_path(template_path), error) ? wxString() : template_entry;
}

bool AppPaths::tells_missing_template(const wxString& caption, wxWindow* parent) const
{
    const wxString missing = missing_template();
    if (missing.empty())
        return false;
    show_message_box(wxString::Format(_("The project \"%s\" was not packed: its template \"%s\" is not in the folder "
                                        "\"%s\"."),
                                      project_name, missing, TEMPLATE_FOLDER_NAME),
                     caption, wxOK | wxCENTRE | wxICON_ERROR, parent);
    return true;
}

wxString AppPaths::pack_project_archive(const WorkProgress& progress, wxString* refusal) const
{
    const wxString archive_path = join_path(archive_folder, archive_name);
    const wxString template_entry = read_folder_document_template(join_path(project_folder, FOLDER_DOCUMENT_NAME));
    if (!missing_template().empty())
        return wxString();  // an empty entry in its place would unpack as a broken template
    // A file's entry name is the project folder's name below the base, then its own parts.
    const int max_parts =
        MAX_FOLDER_DEPTH - name_depth(entry_name(native_path(project_folder), entry_base_folder).utf8_string());
    ProjectFiles found;
    collect_files(native_path(project_folder), fs::path(), 0, max_parts, found);
    const std::vector<fs::path>& files = found.files;
    const bool packs_template = !template_entry.empty() && is_single_path_component(template_entry.utf8_string());
    const wxString refused =
        pack_refusal(found, found.count + (packs_template ? 1 : 0), project_name, project_folder, max_parts);
    if (refusal)
        *refusal = refused;
    if (!refused.empty() || files.empty())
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
    if (tells_missing_template(_("Pack project"), parent) || !may_replace_archive(path, _("Pack project"), parent))
        return false;
    wxString archive;
    wxString refusal;
    {
        BusyProgress busy(parent, _("Pack project"), _("Packing the project..."));
        archive = pack_project_archive(busy.progress(), &refusal);
    }
    if (!refusal.empty()) {
        show_message_box(refusal, _("Pack project"), wxOK | wxCENTRE | wxICON_ERROR, parent);
        return false;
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
    if (tells_missing_template(_("Send project"), nullptr) ||
        !may_replace_archive(join_path(archive_folder, archive_name), _("Send project"), nullptr))
        return false;
    wxString archive;
    wxString refusal;
    {
        BusyProgress busy(nullptr, _("Send project"), _("Packing the project..."));
        archive = pack_project_archive(busy.progress(), &refusal);
    }
    if (!refusal.empty()) {
        show_message_box(refusal, _("Send project"), wxOK | wxCENTRE | wxICON_ERROR);
        return false;
    }
    if (archive.empty())
        return false;  // an empty project: nothing to send
    return mail_project_archive(library_path, recipient, archive, MAIL_SUBJECT_PREFIX + project_name);
}

wxString AppPaths::default_aux_library_path()
{
    // Starts from the executable's folder, so the current directory has no influence on which file
    // is taken.
    return join_path(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(), AUX_LIBRARY_FILE_NAME);
}

// Returns true even when entries were left out for their names; skipped, if given, tells which,
// and names are added to what it holds already. A failure once writing has begun leaves the files
// unpacked so far in the destination.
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

    // The destination is created only now, so an archive refused for its directory leaves no empty
    // folder behind.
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
        // Keeps the two walks in step. If the directory's next entry starts at offset 0 and wx
        // hands out the one at 120, the data would land under another entry's name, so unpacking
        // stops.
        if (!entry || static_cast<uint64_t>(entry->GetOffset()) != stored.local_header_offset)
            return failed(_("it is damaged or cut short"));
        const std::string& name = stored.stored_name;
        // A changed copy means the name is not valid UTF-8. The copy, not the raw name, goes into
        // the list, since it can be displayed.
        const std::string readable = utf8_replacing_invalid(name);
        if (readable != name || !is_safe_entry_name(name)) {
            if (skipped)
                skipped->Add(wxString::FromUTF8(readable));
            // The entry's data stays unread; the next GetNextEntry passes over it.
            continue;
        }
        const fs::path target = native_path(destination) / fs::path(name);
        // back() needs a name that is not empty, which is_safe_entry_name has ensured above.
        if (name.back() == '/') {
            ensure_folder_path(wx_path(target));
            continue;
        }
        // A zip archive need not list a folder before the files in it, or at all.
        if (!fs::is_directory(target.parent_path(), error))
            ensure_folder_path(wx_path(target.parent_path()));
        wxString reason;
        bool written = false;
        {
            wxLogNull quiet;
            // The running total is reported against declared_total, so the progress counts bytes
            // over the whole archive, without the data of skipped entries.
            written = write_entry_data(zip, target, stored.declared_size, total, progress, declared_total, reason);
        }
        if (!written)
            return failed(reason);
    }
    // Catches a stream error left after the last entry; reaching the end is a normal state here.
    if (zip.GetLastError() != wxSTREAM_EOF && zip.GetLastError() != wxSTREAM_NO_ERROR)
        return failed(_("it is damaged or cut short"));
    return true;
}
