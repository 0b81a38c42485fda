#pragma once

#include <cstdint>
#include <string_view>

// Writes text into a caller's buffer of size bytes: never more than size bytes, always ended by a
// zero byte, cut at a UTF-8 character boundary. A size below 1 writes nothing.
void sim_write_text(char* buffer, int32_t size, std::string_view text);
