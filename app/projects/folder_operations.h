#pragma once

#include <wx/string.h>

#include <filesystem>

// File-system routines of the configuration folders. None of them follows a symbolic link: a
// link is copied or removed as a link, never the tree it points to. Failures go to the log.

// The path of a wx text (UTF-8 bytes on this platform) and back.
std::filesystem::path native_path(const wxString& path);
wxString wx_path(const std::filesystem::path& path);
// folder + '/' + name.
wxString join_path(const wxString& folder, const wxString& name);

// Copies everything below source into target (created when missing). With ask_before_overwrite,
// an existing target file is replaced only after the operator says Yes (the old one is kept
// as its newest backup); No skips it, Cancel stops the copy. Stops at the first
// failure; true when the whole tree was copied.
bool copy_folder_recursive(const wxString& source, const wxString& target, bool ask_before_overwrite);

// Replaces target (a file or a link, never followed; not a folder) with a copy of source, a link
// being copied as a link. True when it was copied.
bool copy_replacing(const std::filesystem::path& source, const std::filesystem::path& target);

// Asks whether the existing target file may be replaced: wxYES, wxNO or wxCANCEL.
int ask_before_replacing(const std::filesystem::path& target);

// Copies target to target + BACKUP_FILE_SUFFIX, the earlier backups each moving one number up
// first (name.bak.2, name.bak.3, ...), so that name.bak is always the newest and none is lost;
// false (and a log message) when it could not, or when MAX_BACKUPS_PER_FILE are kept already.
bool keep_backup(const std::filesystem::path& target);

enum class CopyOutcome { COPIED, SKIPPED, CANCELLED, FAILED };
// One file or link, with the same question as copy_folder_recursive.
CopyOutcome copy_entry_asking(const std::filesystem::path& source, const std::filesystem::path& target,
                              bool ask_before_overwrite);

// Removes the folder path and everything below it; refuses a path that does not lie strictly
// inside root. A path that is itself a link loses only the link. Goes on past files it cannot
// remove; true when the folder is gone.
bool delete_folder_recursive(const wxString& path, const wxString& root);

// True when path names an entry below root (not root itself), both read as written.
bool is_strictly_inside(const std::filesystem::path& path, const std::filesystem::path& root);

// Creates every missing folder along path; true when the last folder it tried to create was
// created, false when it created none or that attempt failed.
bool ensure_folder_path(const wxString& path);
