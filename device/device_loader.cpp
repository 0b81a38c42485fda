#include "device/device_loader.h"

#include <cstdio>

#include "platform/working_directory.h"

DllModule device_library;
void* device_api_entries[DEVICE_ENTRY_SLOT_COUNT];
bool device_api_loaded = false;

namespace {

constexpr int PATH_BUFFER_SIZE = 1024;
constexpr const char* FILE_NAME_FORMAT = "lib%s.so";
constexpr const char* PATH_FORMAT = "%s%s%s";
constexpr const char* SECOND_FOLDER_FORMAT = "%s%slib";
constexpr const char* SEPARATOR = "/";

// A path that does not fit its buffer is not a candidate: a cut path could name another file.
bool format_fits(int written)
{
    return written >= 0 && written < PATH_BUFFER_SIZE;
}

void read_working_directory(char (&folder)[PATH_BUFFER_SIZE])
{
    if (!platform_get_working_directory(folder, sizeof folder))
        folder[0] = '\0';
}

void try_candidate(const char* folder, const char* file_name)
{
    char path[PATH_BUFFER_SIZE];
    if (format_fits(std::snprintf(path, sizeof path, PATH_FORMAT, folder, SEPARATOR, file_name)))
        device_library.load(path);
}

}  // namespace

const char* device_library_base_name()
{
    return "motionctl";
}

bool load_device_api()
{
    char original_folder[PATH_BUFFER_SIZE];
    char second_folder[PATH_BUFFER_SIZE];
    char file_name[PATH_BUFFER_SIZE];

    read_working_directory(original_folder);
    if (platform_change_directory(original_folder) == 0)
        return false;
    if (!format_fits(std::snprintf(file_name, sizeof file_name, FILE_NAME_FORMAT, device_library_base_name())))
        return false;

    try_candidate(original_folder, file_name);
    if (!device_library.is_loaded()) {
        if (format_fits(std::snprintf(second_folder, sizeof second_folder, SECOND_FOLDER_FORMAT, original_folder,
                                      SEPARATOR))
            && platform_change_directory(second_folder) != 0) {
            char moved_folder[PATH_BUFFER_SIZE];
            read_working_directory(moved_folder);
            try_candidate(moved_folder, file_name);
        }
        // Whatever the retry did, the process goes on in the folder it was in.
        platform_change_directory(original_folder);
        if (!device_library.is_loaded())
            return false;
    }

    // A library without the initialisation entry is still usable: call it only when present.
    device_api_entries[0] = device_library.find_symbol(DEVICE_ENTRY_ROWS[0].name);
    if (void* init = device_api_entries[0])
        reinterpret_cast<DeviceStatus(DEVICE_CALL*)()>(init)();
    for (std::size_t slot = 1; slot < DEVICE_ENTRY_SLOT_COUNT; ++slot)
        device_api_entries[slot] = device_library.find_symbol(DEVICE_ENTRY_ROWS[slot].name);
    device_api_loaded = true;
    return true;
}
