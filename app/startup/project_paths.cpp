/*
 * Builds the project paths below the device folder and hands two of them to the device. The path
 * builders all start from project_folder and add their parts through append_component, which keeps
 * the slashes right. hand_project_paths_to_device uses the built paths only as defaults, so a
 * stored setting takes precedence.
 */
#include "app/startup/project_paths.h"

#include "app/startup/startup_texts.h"
#include "device/device_entries.h"
#include "device/device_literals.h"

namespace {

void append_component(std::string& path, const std::string& component)
{
    // One slash joins the parts whether or not path already ends in one. An empty path gets none
    // and stays relative. An empty component leaves a trailing slash that the next one reuses:
    // "a", "" and "b" give "a/b".
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += component;
}

std::string project_folder(const std::string& device_folder, const std::string& start_folder)
{
    std::string path = device_folder;
    append_component(path, PROJECT_FOLDER_NAME);
    append_component(path, start_folder);
    return path;
}

}  // namespace

std::string read_device_folder()
{
    return read_device_text([](char* buffer, int32_t limit) { device_get_path_text(0, buffer, limit); },
                            SETTING_CLEARED_PATH_TEXT);
}

std::string project_file_path(const std::string& device_folder, const std::string& start_folder,
                              const std::string& sub_folder, const std::string& file_name)
{
    std::string path = project_folder(device_folder, start_folder);
    append_component(path, sub_folder);
    append_component(path, file_name);
    return path;
}

std::string main_script_path(const std::string& device_folder, const std::string& start_folder)
{
    // The script lies directly in the start folder, with no sub-folder between: "/dev" and "mill"
    // give "/dev/projects/mill/main.lua".
    std::string path = project_folder(device_folder, start_folder);
    append_component(path, MAIN_SCRIPT_FILE_NAME);
    return path;
}

void hand_project_paths_to_device(const std::string& device_folder, const std::string& start_folder,
                                  const DeviceSettingsReader& settings)
{
    const std::string first_default =
        project_file_path(device_folder, start_folder, FIRST_PATH_FOLDER_NAME, FIRST_PATH_FILE_NAME);
    // The setting is used as read, without the device folder in front, so only the default depends
    // on the two folder arguments.
    const std::string first = settings.read_text(DEVICE_SECTION_PATHS, DEVICE_KEY_FIRST_PATH,
                                                 SETTING_CLEARED_PATH_TEXT, first_default.c_str());
    device_e355_is(0, first.c_str());
    const std::string second_default =
        project_file_path(device_folder, start_folder, SECOND_PATH_FOLDER_NAME, SECOND_PATH_FILE_NAME);
    const std::string second = settings.read_text(DEVICE_SECTION_PATHS, DEVICE_KEY_SECOND_PATH,
                                                  SETTING_CLEARED_PATH_TEXT, second_default.c_str());
    device_set_path_text(0, second.c_str());
}
