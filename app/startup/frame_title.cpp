/*
 * Builds the frame title from the device's model text or, without one, from its feature flags, and
 * provides the flag reader and a translator that fits the title's translate parameter.
 */
#include "app/startup/frame_title.h"

#include <wx/intl.h>

#include "app/startup/startup_texts.h"
#include "device/device_entries.h"

std::string translate_text(const char* text)
{
    return std::string(wxGetTranslation(wxString::FromUTF8(text)).utf8_str());
}

uint64_t read_device_feature_flags()
{
    uint64_t flags = 0;
    device_get_feature_flags(0, &flags);
    return flags;
}

std::string frame_title(const std::string& current_title, const std::string& model_text, uint64_t feature_flags,
                        const TextTranslator& translate)
{
    if (!model_text.empty())
        return current_title + TITLE_MODEL_SEPARATOR + model_text;
    // Table order decides when several bits are set: 0xC0000 holds the first two flags and gives
    // the name for 0x40000.
    for (const FeatureModelName& model : FEATURE_MODEL_NAMES)
        if (feature_flags & model.flag)
            return current_title + translate(model.name);
    return current_title + translate(FALLBACK_MODEL_NAME);
}
