/*
 * Sets up and clears away the simulated device for each test, and collects the events it sends.
 * The callback appends to a shared list under a mutex, because events arrive on the device's
 * thread while the test takes them on its own.
 */
#include "tests/simulator/sim_fixture.h"

#include <filesystem>
#include <fstream>

namespace {

std::mutex event_mutex;
std::vector<ReceivedEvent> events;

}  // namespace

void SimulatedDevice::SetUp()
{
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    std::filesystem::create_directories(configuration());
    // The reset comes before the log is cleared, so that no event of an earlier session lands in
    // the emptied log.
    sim_reset();
    EventLog::take();
}

void SimulatedDevice::TearDown()
{
    sim_reset();  // joins the device thread before the workspace goes
}

std::string SimulatedDevice::write_file(const std::string& name, const std::string& content) const
{
    const std::string path = workspace.path() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode keeps line endings such as "\r\n" exactly as given.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

int32_t EventLog::callback(int32_t source, int32_t code, int32_t value, int32_t value2)
{
    std::lock_guard<std::mutex> lock(event_mutex);
    events.push_back({source, code, value, value2, std::this_thread::get_id()});
    return 0;
}

std::vector<ReceivedEvent> EventLog::take()
{
    std::lock_guard<std::mutex> lock(event_mutex);
    std::vector<ReceivedEvent> taken;
    taken.swap(events);
    return taken;
}

std::vector<ReceivedEvent> EventLog::with_code(int32_t code)
{
    std::vector<ReceivedEvent> matching;
    // Taking empties the log, so events with other codes are lost to later calls.
    for (const ReceivedEvent& event : take())
        if (event.code == code)
            matching.push_back(event);
    return matching;
}
