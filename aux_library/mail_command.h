#pragma once

#include <string>
#include <vector>

#include "platform/simple_mail.h"

// The argument vector of the desktop's mail composer for one message: its subject, the attached
// files and the first MAPI_TO recipient's address (without the "SMTP:" prefix). Empty when the
// message names no usable recipient: none, or one that is no plain mail address.
std::vector<std::string> mail_command_arguments(const MapiMessage& message);
