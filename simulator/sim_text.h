#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes text into a caller's buffer of size bytes: never more than size bytes, always ended by a
// zero byte, cut at a UTF-8 character boundary. A size below 1 writes nothing.
void sim_write_text(char* buffer, int32_t size, std::string_view text);

// Writes text into a fixed record field: zero-filled, cut at a UTF-8 boundary; a text of exactly
// the field's width fills it with no zero byte.
void sim_write_field(char* field, std::size_t width, std::string_view text);

// One line of TAB-separated fields, each escaped so that no byte of it breaks the line.
std::string sim_join_fields(const std::vector<std::string>& fields);
std::vector<std::string> sim_split_fields(const std::string& line);
