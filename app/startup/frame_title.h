#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Turns a fixed English text into the interface language (UTF-8 in, UTF-8 out).
using TextTranslator = std::function<std::string(const char* text)>;

// The translation catalogs of the program (wxGetTranslation).
std::string translate_text(const char* text);

// The device's 64-bit feature flags; 0 when the device writes nothing.
uint64_t read_device_feature_flags();

// The frame title: the current title, then the model text after the separator when the device
// names one, else the translated model name of the first feature bit set (0x40000, 0x80000,
// 0x100000, 0x200000), else the translated fallback name.
std::string frame_title(const std::string& current_title, const std::string& model_text, uint64_t feature_flags,
                        const TextTranslator& translate);
