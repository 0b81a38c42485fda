#include "app/projects/configuration_folders.h"

#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/projects/folder_document.h"
#include "app/projects/folder_operations.h"
#include "app/projects/project_dialog_texts.h"
#include "app/projects/project_literals.h"
#include "app/projects/template_document.h"
#include "ui/text/path_component.h"
#include "ui/text/path_component.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"
#include "platform/regular_file.h"

namespace fs = std::filesystem;

namespace {

// Looks at the entry itself: a symbolic link comes back as a link, which the callers treat as
// neither folder nor regular file. A missing path gives not_found, and an error shows up in the
// type instead of being thrown.
fs::file_type entry_type(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

// The entries of folder in file-system order (at most MAX_FOLDER_ENTRIES), names as wx texts.
template <typename Visit>
bool for_each_entry(const fs::path& folder, Visit visit)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return false;
    int count = 0;
    // visit has no way to end the walk; a visitor that is done has to ignore the names that still
    // come. A failed increment sets error, which is tested before the iterator is used again.
    for (fs::directory_iterator end; !error && it != end && count < MAX_FOLDER_ENTRIES; it.increment(error), ++count)
        visit(it->path().filename());
    return true;
}

// Makes the new configuration folder name at path; tells the operator why when it cannot.
bool make_new_folder(const wxString& path, const wxString& name, wxWindow* parent)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(native_path(path), error))) {
        show_message_box(wxString::Format(_("There is a configuration folder \"%s\" already. Choose another name."), name),
                         _("New folder"), wxOK | wxCENTRE, parent);
        return false;
    }
    if (!fs::create_directory(native_path(path), error)) {
        show_message_box(wxString::Format(_("The configuration folder \"%s\" could not be created: %s."), name,
                                          wxString::FromUTF8(error.message())),
                         _("New folder"), wxOK | wxCENTRE, parent);
        return false;
    }
    return true;
}

}  // namespace

wxString configuration_root(const wxString& working_folder)
{
    return join_path(working_folder, CONFIG_ROOT_FOLDER_NAME);
}

wxString template_folder(const wxString& working_folder)
{
    return join_path(working_folder, TEMPLATE_FOLDER_NAME);
}

wxString configuration_folder(const wxString& working_folder, const wxString& name)
{
    return join_path(configuration_root(working_folder), name);
}

bool list_configuration_folders(const wxString& root, wxArrayString& names)
{
    names.clear();
    return for_each_entry(native_path(root), [&](const fs::path& name) {
        std::error_code error;
        // The error_code keeps an entry that cannot be examined from throwing: it is left out and
        // the listing goes on.
        if (fs::is_regular_file(native_path(root) / name / FOLDER_DOCUMENT_NAME, error))
            names.Add(wx_path(name));
    });
}

wxArrayString rows_with_name(const wxArrayString& rows, const wxString& name)
{
    wxArrayString sorted = rows;
    sorted.Add(name);
    std::sort(sorted.begin(), sorted.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    return sorted;
}

// With rows A, B, C and remembered index 1, deleting B selects C, which has moved up to 1.
// Deleting C with index 2 leaves two rows, so 2 is out of range and row 0 is selected. A name that
// is not found removes nothing, but a selection is still worked out.
RowsAfterDelete rows_after_delete(const wxArrayString& rows, const wxString& name, int remembered_index)
{
    RowsAfterDelete after{rows, -1};
    const int found = after.rows.Index(name, true);
    if (found != wxNOT_FOUND)
        after.rows.RemoveAt(static_cast<size_t>(found));
    if (!after.rows.empty())
        after.selection = remembered_index >= 0 && remembered_index < static_cast<int>(after.rows.size())
                              ? remembered_index
                              : 0;
    return after;
}

bool accept_folder_name(const wxString& name, wxWindow* parent)
{
    if (is_single_path_component(name.utf8_string()))
        return true;
    show_message_box(wxString::Format(_("\"%s\" cannot be the name of a configuration folder: give one name, not empty, "
                                        "not \".\" or \"..\", without \"/\"."),
                                      name),
                     _("Folder name"), wxOK | wxCENTRE, parent);
    return false;
}

bool create_configuration_folder(const wxString& working_folder, const wxString& name, const wxString& typed_template,
                                 wxWindow* parent)
{
    if (!accept_folder_name(name, parent))
        return false;
    // A template typed without its extension is the archive the template chooser offers.
    const wxString template_name = with_filter_extension(typed_template, TEMPLATE_FILE_TYPES);
    if (!template_name.empty()) {
        if (!is_single_path_component(template_name.utf8_string())) {
            show_message_box(wxString::Format(_("\"%s\" cannot be the name of a template archive."), template_name),
                             _("Template"), wxOK | wxCENTRE, parent);
            return false;
        }
        const wxString templates = template_folder(working_folder);
        const wxString template_path = join_path(templates, template_name);
        const wxString default_template = join_path(templates, DEFAULT_TEMPLATE_NAME);
        // A pipe under the name would block the copy's open; only a regular file is a template.
        std::error_code status_error;
        const fs::file_type existing = fs::status(native_path(template_path), status_error).type();
        if (existing != fs::file_type::not_found && existing != fs::file_type::regular) {
            show_message_box(wxString::Format(_("\"%s\" in the template folder is no regular file."), template_name),
                             _("Template"), wxOK | wxCENTRE, parent);
            return false;
        }
        if (existing == fs::file_type::not_found) {
            if (!platform_is_regular_file(default_template.utf8_str())) {
                show_message_box(wxString::Format(_("The template \"%s\" does not exist, and there is no default template "
                                                    "\"%s\" to make it from."),
                                                  template_name, DEFAULT_TEMPLATE_NAME),
                                 _("Template"), wxOK | wxCENTRE, parent);
                return false;
            }
            if (!wxCopyFile(default_template, template_path, true))
                return false;
            update_folder_document(template_path);
        }
    }
    const wxString folder = configuration_folder(working_folder, name);
    if (!make_new_folder(folder, name, parent))
        return false;
    if (!wxMkdir(join_path(folder, FOLDER_SUBFOLDER_NAME), 0777))
        show_message_box(wxString::Format(_("The sub-folder \"%s\" could not be created."), FOLDER_SUBFOLDER_NAME),
                         _("New folder"), wxOK | wxCENTRE, parent);
    const wxString document = join_path(folder, FOLDER_DOCUMENT_NAME);
    wxFile file;
    if (!file.Create(document, false, wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH))
        return false;
    file.Close();
    return write_folder_document(document, name, &template_name);
}

bool copy_configuration_folder(const wxString& working_folder, const wxString& source_name, const wxString& name,
                               wxWindow* parent)
{
    const wxString target = configuration_folder(working_folder, name);
    if (!make_new_folder(target, name, parent))
        return false;
    if (!copy_folder_recursive(configuration_folder(working_folder, source_name), target, false))
        return false;
    return write_folder_document(join_path(target, FOLDER_DOCUMENT_NAME), name, nullptr);
}

// Only reads the disk. If the configuration root holds folders P and Q and a file, the folder met
// first becomes project_name and the other two go to left_out; whether that is P or Q depends on
// the file system's order.
ImportPlan plan_import(const wxString& work_folder)
{
    ImportPlan plan;
    const fs::path work = native_path(work_folder);
    for_each_entry(work, [&](const fs::path& top) {
        const fs::path path = work / top;
        if (top == CONFIG_ROOT_FOLDER_NAME && entry_type(path) == fs::file_type::directory) {
            for_each_entry(path, [&](const fs::path& name) {
                if (plan.project_name.empty() && entry_type(path / name) == fs::file_type::directory)
                    plan.project_name = wx_path(name);
                else
                    plan.left_out.Add(wx_path(top / name));
            });
        } else if (top == TEMPLATE_FOLDER_NAME && entry_type(path) == fs::file_type::directory) {
            for_each_entry(path, [&](const fs::path& name) {
                if (entry_type(path / name) == fs::file_type::regular)
                    plan.template_files.Add(wx_path(name));
                else
                    plan.left_out.Add(wx_path(top / name));
            });
        } else {
            plan.left_out.Add(wx_path(top));
        }
    });
    return plan;
}

namespace {

// One entry to merge: a folder to make or a file to copy, source and target in full.
struct MergeStep {
    fs::path source;
    fs::path target;
    bool folder = false;
    bool backup = false;  // the operator said Yes to replacing the existing target
};

// The steps that put every folder and file below source into target, parents first. False (and
// a log message) when the tree lies deeper than MAX_FOLDER_DEPTH or holds a kind of entry that
// cannot take the place of what the target holds.
bool collect_merge_steps(const fs::path& source, const fs::path& target, int depth, std::vector<MergeStep>& steps)
{
    if (depth >= MAX_FOLDER_DEPTH) {
        wxLogError(_("The folder \"%s\" lies too deep to be copied."), wx_path(source));
        return false;
    }
    bool complete = true;
    for_each_entry(source, [&](const fs::path& name) {
        // After a failure the remaining names are passed over; without this, the result of a later
        // folder would overwrite the false in complete.
        if (!complete)
            return;
        const fs::file_type type = entry_type(source / name);
        const fs::file_type existing = entry_type(target / name);
        if (type == fs::file_type::directory) {
            if (existing != fs::file_type::not_found && existing != fs::file_type::directory) {
                wxLogError(_("\"%s\" is no folder; the imported folder of that name cannot be merged into it."),
                           wx_path(target / name));
                complete = false;
                return;
            }
            steps.push_back({source / name, target / name, true, false});
            complete = collect_merge_steps(source / name, target / name, depth + 1, steps);
        } else if (type == fs::file_type::regular) {
            if (existing == fs::file_type::directory) {
                wxLogError(_("\"%s\" is a folder; the imported file of that name cannot replace it."),
                           wx_path(target / name));
                complete = false;
                return;
            }
            steps.push_back({source / name, target / name, false, false});
        }
    });
    return complete;
}

// A link counts as existing even when its target is missing, so the operator is asked before it is
// replaced.
bool exists_no_follow(const fs::path& path)
{
    const fs::file_type type = entry_type(path);
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

}  // namespace

MergeReport merge_import(const wxString& work_folder, const wxString& working_folder, const ImportPlan& plan,
                         const WorkProgress& progress)
{
    MergeReport report;
    const fs::path work = native_path(work_folder);
    const fs::path working = native_path(working_folder);
    std::vector<MergeStep> steps;
    bool complete = true;
    if (!plan.project_name.empty()) {
        const fs::path root = working / CONFIG_ROOT_FOLDER_NAME;
        const fs::path project = native_path(plan.project_name);
        // collect_merge_steps pushes only what lies below the project, so the root and the project
        // folder are added here, in this order because create_directory makes one level at a time.
        // The root's source stays empty: a folder step uses only its target.
        steps.push_back({fs::path(), root, true, false});
        steps.push_back({work / CONFIG_ROOT_FOLDER_NAME / project, root / project, true, false});
        complete = collect_merge_steps(work / CONFIG_ROOT_FOLDER_NAME / project, root / project, 0, steps);
    }
    if (complete && !plan.template_files.empty()) {
        const fs::path templates = working / TEMPLATE_FOLDER_NAME;
        steps.push_back({fs::path(), templates, true, false});
        for (const wxString& name : plan.template_files)
            steps.push_back({work / TEMPLATE_FOLDER_NAME / native_path(name), templates / native_path(name), false, false});
    }
    // Brings the folder check to the configuration root, the project folder and the template
    // folder, which collect_merge_steps does not compare. The loop runs to its end, so each clash
    // it finds is logged.
    for (const MergeStep& step : steps) {
        const fs::file_type existing = entry_type(step.target);
        if (step.folder && existing != fs::file_type::not_found && existing != fs::file_type::directory) {
            wxLogError(_("\"%s\" is no folder; the imported folder of that name cannot be merged into it."),
                       wx_path(step.target));
            complete = false;
        }
    }
    if (!complete) {
        report.outcome = MergeOutcome::REFUSED;
        return report;
    }

    // Every question is asked before the first file is copied: Cancel leaves everything as it was.
    std::vector<MergeStep> chosen;
    for (MergeStep& step : steps) {
        if (!step.folder && exists_no_follow(step.target)) {
            switch (ask_before_replacing(step.target)) {
            case wxYES:
                step.backup = true;
                break;
            case wxNO:
                ++report.kept;
                // The step never reaches chosen, so a kept file is not counted in files and
                // progress can still arrive at its total.
                continue;
            default:
                report.outcome = MergeOutcome::CANCELLED;
                return report;
            }
        }
        chosen.push_back(step);
    }
    uint64_t files = 0;
    for (const MergeStep& step : chosen)
        files += step.folder ? 0 : 1;
    for (const MergeStep& step : chosen) {
        bool done = true;
        if (step.folder) {
            std::error_code error;
            // create_directory returns false without an error when the folder is there already, as
            // in a merge into an existing project, so the type is looked at before the step counts
            // as failed.
            done = fs::create_directory(step.target, error) || entry_type(step.target) == fs::file_type::directory;
            if (!done)
                wxLogError(_("The folder \"%s\" could not be created."), wx_path(step.target));
        } else {
            // The backup comes first and its failure stops the copy, so a file the operator agreed
            // to replace is not overwritten without one.
            done = (!step.backup || keep_backup(step.target)) && copy_replacing(step.source, step.target);
            if (!done)
                wxLogError(_("Could not copy \"%s\"."), wx_path(step.target));
        }
        if (!done) {
            report.outcome = MergeOutcome::FAILED;
            // The file that failed is included: with 5 chosen files and a failure at the third,
            // copied is 2 and not_copied is 3. Folders are not counted in either number.
            report.not_copied = static_cast<int>(files) - report.copied;
            return report;
        }
        if (!step.folder) {
            ++report.copied;
            if (progress)
                progress(static_cast<uint64_t>(report.copied), files);
        }
    }
    return report;
}
