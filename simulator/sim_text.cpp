#include "simulator/sim_text.h"

#include <cstring>

void sim_write_text(char* buffer, int32_t size, std::string_view text)
{
    if (buffer == nullptr || size < 1)
        return;
    std::size_t length = text.size();
    if (length > static_cast<std::size_t>(size) - 1) {
        length = static_cast<std::size_t>(size) - 1;
        // Step back over continuation bytes so that no character is cut in half.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    if (length > 0)  // an empty view may carry no data pointer at all
        std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}
