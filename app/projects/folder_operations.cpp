/*
 * Copies, backs up and removes folder trees, reporting failures by return value and log instead of
 * exceptions from the file system. Two private recursive helpers, copy_tree and delete_tree,
 * classify each entry without following links and stop at MAX_FOLDER_DEPTH. Files and links of a
 * tree pass through copy_entry_asking, which asks if told to, has keep_backup save the old file
 * and then calls copy_replacing; the backup has to come before the replacement. Deletion first
 * checks that the path lies inside the given root.
 */
#include "app/projects/folder_operations.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <string>
#include <system_error>
#include <vector>

#include "app/projects/project_literals.h"
#include "ui/toolkit/message_box.h"

namespace fs = std::filesystem;

namespace {

const char* const CLOSING_TEXT = "\".";  // closes the quoted path of a log text

// Gives the type of the entry itself, so a link is reported as a link; not_found means nothing is
// there, none that the type could not be determined, as the error code is dropped.
fs::file_type entry_type(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

bool is_real_folder(const fs::path& path)
{
    return entry_type(path) == fs::file_type::directory;
}

// A dangling link counts as existing because it still occupies the name; an entry whose status
// cannot be read counts as missing.
bool exists_no_follow(const fs::path& path)
{
    const fs::file_type type = entry_type(path);
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

// The names in folder, in the order the file system gives them; at most MAX_FOLDER_ENTRIES.
std::vector<fs::path> folder_entries(const fs::path& folder)
{
    // The names are collected before the caller acts on them, because delete_tree removes entries
    // and an open iterator promises nothing about entries changed meanwhile. A folder that cannot
    // be opened yields an empty list.
    std::vector<fs::path> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (names.size() >= static_cast<std::size_t>(MAX_FOLDER_ENTRIES)) {
            wxLogError(_("\"%s\" holds too many entries; only the first %d are used."), wx_path(folder),
                       MAX_FOLDER_ENTRIES);
            break;
        }
        names.push_back(it->path().filename());
    }
    return names;
}

// target + BACKUP_FILE_SUFFIX for number 1, then numbered: name.bak.2, name.bak.3, ...
fs::path backup_path(const fs::path& target, int number)
{
    fs::path backup = target;
    backup += BACKUP_FILE_SUFFIX;
    if (number > 1)
        backup += "." + std::to_string(number);
    return backup;
}

bool create_folder(const fs::path& path)
{
    std::error_code error;
    // create_directory also returns false when the folder is there already, so a real folder at
    // that path still counts as success; a link to a folder does not.
    return fs::create_directory(path, error) || is_real_folder(path);
}

}  // namespace

bool copy_replacing(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    const fs::file_type target_type = entry_type(target);
    if (target_type == fs::file_type::directory)
        return false;
    if (target_type != fs::file_type::not_found && target_type != fs::file_type::regular)
        fs::remove(target, error);  // a link is replaced, not written through
    if (entry_type(source) == fs::file_type::symlink) {
        // copy_symlink fails on an existing name, so the target goes first; the next call
        // overwrites the error of this removal.
        fs::remove(target, error);
        fs::copy_symlink(source, target, error);
        return !error;
    }
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    return !error;
}

namespace {

// Walks source depth first and merges it into whatever target already holds. The first failure or
// a cancelled question unwinds all levels with false and leaves what was copied so far; a file the
// operator chose to keep counts as done, and the walk goes on.
bool copy_tree(const fs::path& source, const fs::path& target, bool ask, int depth)
{
    if (!is_real_folder(source)) {
        wxLogError(_("%s: no such folder, or it cannot be copied."), wx_path(source));
        return false;
    }
    if (!exists_no_follow(target) && !create_folder(target)) {
        wxLogError(_("%s: no such folder, or it cannot be copied."), wx_path(target));
        return false;
    }
    if (!is_real_folder(target)) {
        wxLogError(_("%s: no such folder, or it cannot be copied."), wx_path(target));
        return false;
    }
    // depth is 0 for the folder first asked for, so with a limit of 3 the levels 0, 1 and 2 are
    // copied and a folder at level 3 ends the copy.
    if (depth >= MAX_FOLDER_DEPTH) {
        wxLogError(_("The folder \"%s\" lies too deep to be copied."), wx_path(source));
        return false;
    }
    for (const fs::path& name : folder_entries(source)) {
        const fs::path from = source / name;
        const fs::path to = target / name;
        switch (entry_type(from)) {
        case fs::file_type::directory:
            if (!exists_no_follow(to) && !create_folder(to)) {
                wxLogError(_("The folder could not be created for \"%s") + CLOSING_TEXT, wx_path(from));
                return false;
            }
            if (!copy_tree(from, to, ask, depth + 1))
                return false;
            break;
        case fs::file_type::regular:
        case fs::file_type::symlink:
            switch (copy_entry_asking(from, to, ask)) {
            case CopyOutcome::CANCELLED:
            case CopyOutcome::FAILED:
                return false;
            case CopyOutcome::COPIED:
            case CopyOutcome::SKIPPED:
                break;
            }
            break;
        default:
            break;  // devices, pipes and sockets are no part of a configuration
        }
    }
    return true;
}

// Results of nested calls are ignored: anything left over keeps its parent non-empty, so removing
// that parent fails too and false reaches the top level.
bool delete_tree(const fs::path& path, int depth)
{
    std::error_code error;
    if (depth >= MAX_FOLDER_DEPTH) {
        wxLogError(_("The folder \"%s\" lies too deep to be removed."), wx_path(path));
    } else {
        for (const fs::path& name : folder_entries(path)) {
            const fs::path entry = path / name;
            if (entry_type(entry) == fs::file_type::directory) {
                delete_tree(entry, depth + 1);
            } else if (!fs::remove(entry, error)) {
                wxLogError(_("Could not remove \"%s") + CLOSING_TEXT, wx_path(entry));
            }
        }
    }
    if (!fs::remove(path, error)) {
        wxLogError(_("Could not remove the folder \"%s\"."), wx_path(path));
        return false;
    }
    return true;
}

}  // namespace

int ask_before_replacing(const fs::path& target)
{
    return show_message_box(wxString::Format(_("The file \"%s\" exists already. Replace it (the old one is kept as a "
                                               "backup)?"),
                                             wx_path(target)),
                            _("Replace file"), wxYES_NO | wxCANCEL | wxCENTRE);
}

bool keep_backup(const fs::path& target)
{
    // The backups up to the first free number move one up, so name.bak is free for the file just
    // replaced; those beyond a gap are older still and stay where they are.
    int free_number = 1;
    while (free_number <= MAX_BACKUPS_PER_FILE && exists_no_follow(backup_path(target, free_number)))
        ++free_number;
    if (free_number > MAX_BACKUPS_PER_FILE) {
        wxLogError(_("\"%s\" has %d backups already; it is not replaced."), wx_path(target), MAX_BACKUPS_PER_FILE);
        return false;
    }
    // With name.bak and name.bak.2 present, free_number is 3. The renames run from the top, .bak.2
    // to .bak.3 and then .bak to .bak.2, so none lands on a backup still to be moved; with
    // name.bak free, nothing is renamed.
    for (int number = free_number; number > 1; --number) {
        std::error_code error;
        fs::rename(backup_path(target, number - 1), backup_path(target, number), error);
        if (error) {  // what moved so far keeps its order; nothing is replaced
            wxLogError(_("Could not rename \"%s") + CLOSING_TEXT, wx_path(backup_path(target, number - 1)));
            return false;
        }
    }
    const fs::path backup = backup_path(target, 1);
    if (!copy_replacing(target, backup)) {
        wxLogError(_("Could not copy \"%s") + CLOSING_TEXT, wx_path(backup));
        return false;
    }
    return true;
}

fs::path native_path(const wxString& path)
{
    return fs::path(path.utf8_string());
}

wxString wx_path(const fs::path& path)
{
    return wxString::FromUTF8(path.string());
}

wxString join_path(const wxString& folder, const wxString& name)
{
    // An empty folder gives the bare name: "" and "a" make "a", not "/a", which would be an
    // absolute path.
    if (folder.empty() || folder.EndsWith("/"))
        return folder + name;
    return folder + "/" + name;
}

CopyOutcome copy_entry_asking(const fs::path& source, const fs::path& target, bool ask_before_overwrite)
{
    if (ask_before_overwrite && exists_no_follow(target)) {
        // Only wxYES and wxNO let the copy go on; other values count as a cancel. After Yes, a
        // failed backup ends the call before target is overwritten.
        switch (ask_before_replacing(target)) {
        case wxYES:
            if (!keep_backup(target))
                return CopyOutcome::FAILED;
            break;
        case wxNO:
            return CopyOutcome::SKIPPED;
        default:
            return CopyOutcome::CANCELLED;
        }
    }
    if (!copy_replacing(source, target)) {
        wxLogError(_("Could not copy \"%s") + CLOSING_TEXT, wx_path(target));
        return CopyOutcome::FAILED;
    }
    return CopyOutcome::COPIED;
}

bool copy_folder_recursive(const wxString& source, const wxString& target, bool ask_before_overwrite)
{
    return copy_tree(native_path(source), native_path(target), ask_before_overwrite, 0);
}

// Compares whole path parts after resolving . and .. in the text alone. With root /w/conf/, the
// path /w/conf/a/../b becomes /w/conf/b and is inside. Outside are /w/config, which differs in a
// part, /w/conf/../x, which becomes /w/x, and /w/conf, which has no part left over.
bool is_strictly_inside(const fs::path& path, const fs::path& root)
{
    const fs::path normal_path = path.lexically_normal();
    const fs::path normal_root = root.lexically_normal();
    if (normal_path.is_absolute() != normal_root.is_absolute())
        return false;
    auto path_part = normal_path.begin();
    for (auto root_part = normal_root.begin(); root_part != normal_root.end(); ++root_part) {
        if (root_part->empty())
            continue;  // the empty last part of a root written with a trailing '/'
        if (path_part == normal_path.end() || *path_part != *root_part)
            return false;
        ++path_part;
    }
    // What is left after lexical normalisation climbs no further up: any non-empty part is below.
    for (; path_part != normal_path.end(); ++path_part)
        if (!path_part->empty())
            return true;
    return false;
}

bool delete_folder_recursive(const wxString& path, const wxString& root)
{
    const fs::path folder = native_path(path);
    if (!is_strictly_inside(folder, native_path(root))) {
        wxLogError(_("The folder \"%s\" is not deleted: it does not lie inside \"%s\"."), path, root);
        return false;
    }
    const fs::file_type type = entry_type(folder);
    if (type == fs::file_type::symlink) {
        std::error_code error;
        return fs::remove(folder, error);  // the link goes, the tree it points to stays
    }
    if (type != fs::file_type::directory) {
        wxLogError(_("%s: no such folder."), path);
        return false;
    }
    return delete_tree(folder, 0);
}

// Walks the path part by part: for a/b/c with a present, b and c are created and the result is
// that of c. A failed attempt is not logged; the parts below it then fail too, and the result
// stays false.
bool ensure_folder_path(const wxString& path)
{
    wxString trimmed = path;
    trimmed.Trim(true);
    const fs::path whole = native_path(trimmed).lexically_normal();
    fs::path current;
    bool last_created = false;
    for (const fs::path& part : whole) {
        if (part.empty())
            continue;
        current /= part;
        if (current == whole.root_path() || part == "." || part == "..")
            continue;
        std::error_code error;
        if (!fs::exists(current, error))
            last_created = fs::create_directory(current, error);
    }
    return last_created;
}
