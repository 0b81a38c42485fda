#include "aux_library/mail_command.h"

#include "platform/mail_address.h"

#include <strings.h>

#include <cstring>

namespace {

constexpr const char* MAIL_COMPOSER = "xdg-email";
constexpr uint32_t MAX_LISTED = 64;  // recipients and files looked at

std::string address_of(const MapiRecipDesc& recipient)
{
    const char* text = recipient.address != nullptr ? recipient.address : recipient.name;
    if (text == nullptr)
        return std::string();
    const std::size_t prefix = std::strlen(MAIL_ADDRESS_PREFIX);
    if (strncasecmp(text, MAIL_ADDRESS_PREFIX, prefix) == 0)
        text += prefix;
    return text;
}

}  // namespace

std::vector<std::string> mail_command_arguments(const MapiMessage& message)
{
    std::string address;
    for (uint32_t index = 0; index < message.recipient_count && index < MAX_LISTED && message.recipients; ++index)
        if (message.recipients[index].recipient_class == MAPI_TO) {
            address = address_of(message.recipients[index]);
            break;
        }
    // Anything but a plain address ("mailto:" links, '?', '&', a leading '-') the composer would
    // read as more than a recipient: as further attachments or as one of its options.
    if (!is_plain_mail_address(address))
        return {};
    std::vector<std::string> arguments{MAIL_COMPOSER};
    if (message.subject != nullptr && message.subject[0] != '\0')
        arguments.insert(arguments.end(), {"--subject", message.subject});
    for (uint32_t index = 0; index < message.file_count && index < MAX_LISTED && message.files; ++index)
        if (message.files[index].path_name != nullptr && message.files[index].path_name[0] != '\0')
            arguments.insert(arguments.end(), {"--attach", message.files[index].path_name});
    arguments.push_back(address);
    return arguments;
}
