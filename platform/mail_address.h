#pragma once

#include <string_view>

// True when text is a plain mail address, local@domain, of the characters every mail program
// takes as they are: letters, digits and ".+_-" before the '@', letters, digits, '-' and dots
// between the domain's labels. The mail composer reads anything else (a "mailto:" link, '?',
// '&', '%', spaces) as more than an address, so nothing else is handed to it.
inline bool is_plain_mail_address(std::string_view text)
{
    constexpr std::size_t MAX_ADDRESS_LENGTH = 254;
    const auto is_alnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const std::size_t at = text.find('@');
    if (text.size() > MAX_ADDRESS_LENGTH || at == std::string_view::npos || at == 0 || at + 1 == text.size())
        return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    if (local.front() == '-' || local.front() == '.' || local.back() == '.')
        return false;
    for (char c : local)
        if (!is_alnum(c) && c != '.' && c != '+' && c != '_' && c != '-')
            return false;
    std::size_t label_start = 0;
    for (std::size_t index = 0; index <= domain.size(); ++index) {
        if (index < domain.size() && domain[index] != '.') {
            if (!is_alnum(domain[index]) && domain[index] != '-')
                return false;
            continue;
        }
        const std::string_view label = domain.substr(label_start, index - label_start);
        if (label.empty() || label.front() == '-' || label.back() == '-')
            return false;
        label_start = index + 1;
    }
    return true;
}
