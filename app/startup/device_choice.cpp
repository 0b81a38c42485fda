#include "app/startup/device_choice.h"

#include "ui/text/utf8_text.h"
#include "device/device_literals.h"

DeviceObjectRows read_device_objects(const DeviceEnumeration<DeviceTextPairRecord>& objects,
                                     const std::string& current_choice)
{
    DeviceObjectRows rows;
    // Each record handed over adds to both lists, whatever its status, so one index serves names
    // and labels.
    rows.complete = enumerate_device(objects, [&](DeviceStatus, const DeviceTextPairRecord& record) {
        rows.object_labels.push_back(utf8_replacing_invalid(device_field_text(record.display_text)));
        rows.object_names.push_back(utf8_replacing_invalid(device_field_text(record.name)));
        // The comparison uses the decoded name, so current_choice has to be decoded the same way
        // to match.
        if (rows.object_names.back() == current_choice)
            rows.checked_index = static_cast<int>(rows.object_names.size()) - 1;
    });
    return rows;
}

std::vector<std::string> device_choice_texts(const std::vector<std::string>& object_names,
                                             const std::vector<bool>& checked, int highlighted_row)
{
    std::vector<std::string> texts;
    // With names A, B, C, nothing checked and row 1 highlighted, the result is B; with -1 it is
    // the default text.
    for (std::size_t row = 0; row < object_names.size() && row < checked.size(); ++row)
        if (checked[row])
            texts.push_back(object_names[row]);
    // An operator who highlights a row and presses OK has chosen it, ticked or not.
    if (texts.empty() && highlighted_row >= 0 && static_cast<std::size_t>(highlighted_row) < object_names.size())
        texts.push_back(object_names[static_cast<std::size_t>(highlighted_row)]);
    if (texts.empty())
        texts.push_back(DEVICE_DEFAULT_TEXT);
    return texts;
}
