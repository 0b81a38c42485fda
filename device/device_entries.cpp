/*
 * Defines the forwarding functions, which load the library on demand and call the entry through
 * its slot's address.
 */
#include "device/device_entries.h"

#include "device/device_loader.h"

namespace {

template <int Number, typename Entry, typename... Arguments>
inline DeviceStatus forward(Arguments... arguments)
{
    // A failed load leaves the flag false, so the next call tries again.
    if (!device_api_loaded && !load_device_api())
        return DEVICE_API_NOT_LOADED;
    void* const address = device_api_entries[Number];
    if (address == nullptr)
        return DEVICE_API_ENTRY_MISSING;
    return reinterpret_cast<Entry>(address)(arguments...);
}

}  // namespace

#define DEVICE_ENTRY(number, name, params, args, use, inputs, outputs, marshal) \
    DEVICE_IF_FORWARDED_##use(                                                  \
        DeviceStatus name params { return forward<number, DeviceStatus(DEVICE_CALL*) params> args; })
#include "device/entries.def"
