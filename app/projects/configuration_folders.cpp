#include "app/projects/configuration_folders.h"

#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/projects/folder_document.h"
#include "app/projects/folder_operations.h"
#include "app/projects/project_literals.h"
#include "app/projects/template_document.h"
#include "app/text/path_component.h"

namespace fs = std::filesystem;

namespace {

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
    for (fs::directory_iterator end; !error && it != end && count < MAX_FOLDER_ENTRIES; it.increment(error), ++count)
        visit(it->path().filename());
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
    wxMessageBox(wxString::Format(_("\"%s\" cannot be the name of a configuration folder: give one name, not empty, "
                                    "not \".\" or \"..\", without \"/\"."),
                                  name),
                 _("Folder name"), wxOK | wxCENTRE, parent);
    return false;
}

bool create_configuration_folder(const wxString& working_folder, const wxString& name, const wxString& template_name,
                                 wxWindow* parent)
{
    if (!accept_folder_name(name, parent))
        return false;
    if (!template_name.empty()) {
        if (!is_single_path_component(template_name.utf8_string())) {
            wxMessageBox(wxString::Format(_("\"%s\" cannot be the name of a template archive."), template_name),
                         _("Template"), wxOK | wxCENTRE, parent);
            return false;
        }
        const wxString templates = template_folder(working_folder);
        const wxString template_path = join_path(templates, template_name);
        const wxString default_template = join_path(templates, DEFAULT_TEMPLATE_NAME);
        if (!wxFileExists(template_path)) {
            if (!wxFileExists(default_template)) {
                wxMessageBox(wxString::Format(_("The template \"%s\" does not exist, and there is no default template "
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
    if (!wxMkdir(folder, 0777))
        return false;  // wx has logged why
    if (!wxMkdir(join_path(folder, FOLDER_SUBFOLDER_NAME), 0777))
        wxMessageBox(wxString::Format(_("The sub-folder \"%s\" could not be created."), FOLDER_SUBFOLDER_NAME),
                     _("New folder"), wxOK | wxCENTRE, parent);
    const wxString document = join_path(folder, FOLDER_DOCUMENT_NAME);
    wxFile file;
    if (!file.Create(document, false, wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH))
        return false;
    file.Close();
    return write_folder_document(document, name, &template_name);
}

bool copy_configuration_folder(const wxString& working_folder, const wxString& source_name, const wxString& name)
{
    const wxString target = configuration_folder(working_folder, name);
    if (!wxMkdir(target, 0777))
        return false;
    if (!copy_folder_recursive(configuration_folder(working_folder, source_name), target, false))
        return false;
    return write_folder_document(join_path(target, FOLDER_DOCUMENT_NAME), name, nullptr);
}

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

bool merge_import(const wxString& work_folder, const wxString& working_folder, const ImportPlan& plan)
{
    if (!plan.project_name.empty()) {
        const wxString root = configuration_root(working_folder);
        if (!wxDirExists(root) && !wxMkdir(root, 0777))
            return false;
        if (!copy_folder_recursive(join_path(join_path(work_folder, CONFIG_ROOT_FOLDER_NAME), plan.project_name),
                                   join_path(root, plan.project_name), true))
            return false;
    }
    if (plan.template_files.empty())
        return true;
    const wxString templates = template_folder(working_folder);
    if (!wxDirExists(templates) && !wxMkdir(templates, 0777))
        return false;
    const fs::path source = native_path(join_path(work_folder, TEMPLATE_FOLDER_NAME));
    for (const wxString& name : plan.template_files) {
        const CopyOutcome outcome = copy_entry_asking(source / native_path(name), native_path(templates) / native_path(name), true);
        if (outcome == CopyOutcome::CANCELLED || outcome == CopyOutcome::FAILED)
            return false;
    }
    return true;
}
