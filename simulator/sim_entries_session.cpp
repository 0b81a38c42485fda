// Opening and closing the device, its callback, folder, items and feature flags.
#include <cstring>

#include "simulator/sim_behaviour.h"
#include "simulator/sim_device.h"
#include "simulator/sim_text.h"

// Opens and closes the device and answers questions about its state, folder and texts. Opening
// resolves the folder first, so a missing one leaves a device that is already open untouched.
// Opening and closing share one order: close under the lock, release it, stop the event delivery,
// and for opening take the lock again. Events raised by later calls go to the callback that was
// set, and a callback set on an open device is told the current state at once.
DeviceStatus SimBehaviour<ENTRY_device_open>::run(const char* folder, int32_t)
{
    const std::optional<std::string> path = sim_resolve_folder(folder ? folder : "");
    if (!path)
        return SIM_FOLDER_MISSING;
    SimDevice& device = SimDevice::instance();
    {
        SimDeviceLock locked;
        locked->close();
    }
    device.events.stop();  // joined with no lock held: a callback may call the device
    SimDeviceLock locked;
    return locked->open(*path);
}

DeviceStatus SimBehaviour<ENTRY_device_close>::run(int32_t)
{
    SimDevice& device = SimDevice::instance();
    {
        // The inner block ends the lock before events.stop, which waits for the event thread. A
        // callback that was itself waiting for the lock would otherwise never finish.
        SimDeviceLock locked;
        locked->close();
    }
    device.events.stop();
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_set_event_callback>::run(int32_t, DeviceEventCallback callback)
{
    // The callback is set before the events below are posted, so they reach the new listener and
    // not the previous one.
    SimDevice::instance().events.set_callback(callback);
    SimDeviceLock locked;
    // A null callback only removes the listener, and a closed device has no state to announce.
    if (callback && locked->opened) {
        // A new listener learns the state the device is in.
        locked->post(SIM_EVENT_ACTIVE, locked->active ? 1 : 0);
        if (!locked->rows.empty())
            locked->post(SIM_EVENT_LOADED, static_cast<int32_t>(locked->rows.size()));
    }
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e060_ii>::run(int32_t, int32_t on)
{
    SimDeviceLock locked;
    // Any non-zero value activates the device. The state is stored first, since the message and
    // the events below are made from it.
    locked->active = on != 0;
    locked->message(locked->active ? "Device active" : "Device inactive");
    locked->post(SIM_EVENT_ACTIVE, locked->active ? 1 : 0);
    // The signals with keys 1 and 1000 follow the active state, so each call posts three events in
    // all.
    for (int32_t key : {1, 1000})
        locked->post(SIM_EVENT_SIGNAL, key, locked->active ? 1 : 0);
    return DEVICE_OK;
}

namespace {

DeviceStatus write_device_folder(char* text, int32_t size)
{
    SimDeviceLock locked;
    // The text is written before the status is chosen, so without a folder the caller gets an
    // empty text as well as the error.
    sim_write_text(text, size, locked->device_folder);
    return locked->device_folder.empty() ? SIM_INVALID_ARGUMENT : DEVICE_OK;
}

}  // namespace

DeviceStatus SimBehaviour<ENTRY_device_get_path_text>::run(int32_t, char* text, int32_t size)
{
    return write_device_folder(text, size);
}

DeviceStatus SimBehaviour<ENTRY_device_e072_i_to_s>::run(int32_t, char* text, int32_t size)
{
    return write_device_folder(text, size);
}

DeviceStatus SimBehaviour<ENTRY_device_e070_i_to_s>::run(int32_t, char* text, int32_t size)
{
    sim_write_text(text, size, sim_demo_information_text());
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_get_item_text_length>::run(int32_t, int32_t index, uint32_t* length)
{
    SimDeviceLock locked;
    // An index past the end gives SIM_END here but SIM_INVALID_ARGUMENT in device_get_item_text,
    // so this is the entry to loop on when the number of items is unknown.
    if (index < 0 || index >= static_cast<int32_t>(locked->items.size()))
        return SIM_END;
    // The length is the text's size(), which doesn't count a terminating zero.
    if (length)
        *length = static_cast<uint32_t>(locked->items[index].size());
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_get_item_text>::run(int32_t, int32_t index, char* text, int32_t size)
{
    SimDeviceLock locked;
    if (index < 0 || index >= static_cast<int32_t>(locked->items.size())) {
        sim_write_text(text, size, "");
        return SIM_INVALID_ARGUMENT;
    }
    sim_write_text(text, size, locked->items[index]);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_get_feature_flags>::run(int32_t, uint64_t* flags)
{
    // The flags are a constant, so the answer is the same whether or not the device is open.
    if (flags)
        *flags = SIM_FEATURE_FLAGS;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_read_int_block>::run(int32_t, int32_t number, int32_t* block)
{
    SimDeviceLock locked;
    if (number < 0 || number >= SIM_BLOCK_COUNT || block == nullptr)
        return SIM_INVALID_ARGUMENT;
    // The caller's array must have room for SIM_BLOCK_WORDS integers. These are the bytes that the
    // settings entries edit as a DeviceItemRecord, so changes made there show up here.
    std::memcpy(block, locked->blocks[number].data(), sizeof(int32_t) * SIM_BLOCK_WORDS);
    return DEVICE_OK;
}
