#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/startup/device_enumeration.h"
#include "app/startup/device_item_list.h"
#include "app/startup/device_settings_reader.h"
#include "device/device_loader.h"
#include "simulator/sim_control.h"
#include "tests/support/sim_call_log.h"
#include "tests/support/sim_workspace.h"

// Device settings as a table keyed "section/key"; a missing key gives the caller's default.
// Every read is noted, so tests see keys, limits and defaults in order.
struct FakeSettings {
    struct Read {
        std::string key;  // "section/key"
        int32_t limit;    // -1 for integers
        std::string default_text;
    };
    std::map<std::string, std::string> texts;
    std::map<std::string, int32_t> ints;
    std::vector<Read> reads;

    DeviceSettingsReader reader()
    {
        DeviceSettingsReader settings;
        settings.read_text = [this](const char* section, const char* key, int32_t limit, const char* default_text) {
            const std::string name = std::string(section) + "/" + key;
            reads.push_back({name, limit, default_text});
            const auto found = texts.find(name);
            return found == texts.end() ? std::string(default_text) : found->second;
        };
        settings.read_int = [this](const char* section, const char* key, int32_t default_value) {
            const std::string name = std::string(section) + "/" + key;
            reads.push_back({name, -1, std::to_string(default_value)});
            const auto found = ints.find(name);
            return found == ints.end() ? default_value : found->second;
        };
        return settings;
    }
};

// A device whose item walk yields these texts (lengths as the device reports them).
inline DeviceItemSource fake_items(const std::vector<std::string>& items)
{
    return {[items](int32_t index, uint32_t& length) {
                if (index < 0 || static_cast<std::size_t>(index) >= items.size())
                    return -1;
                length = static_cast<uint32_t>(items[static_cast<std::size_t>(index)].size());
                return 0;
            },
            [items](int32_t index, char* text, int32_t size) {
                const std::string& item = items.at(static_cast<std::size_t>(index));
                std::strncpy(text, item.c_str(), static_cast<std::size_t>(size));
                text[size - 1] = '\0';
                return 0;
            }};
}

// A device enumeration over these records, handles 1, 2, 3, ... ; info_status per element (0
// when not given).
template <typename Record>
DeviceEnumeration<Record> fake_enumeration(const std::vector<Record>& records, std::vector<int32_t> info_status = {})
{
    return {[records](uint32_t cursor, uint32_t& next) {
                if (cursor >= records.size())
                    return -1;
                next = cursor + 1;
                return 0;
            },
            [records, info_status](uint32_t element, Record& record) {
                record = records.at(element - 1);
                return element - 1 < info_status.size() ? info_status[element - 1] : 0;
            }};
}

// Copies text into a fixed field without its zero byte when it fills the field.
template <std::size_t Width>
void set_field(char (&field)[Width], const std::string& text)
{
    std::memset(field, 0, Width);
    std::memcpy(field, text.data(), std::min(Width, text.size()));
}

// The simulated device library in a workspace of the test's own, with a fresh call log.
class SimulatedDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        ASSERT_TRUE(load_device_api());  // its initialisation call is not the test's
        sim_reset();
    }
    TempWorkspace workspace;
};

