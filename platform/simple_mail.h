#pragma once

#include <cstdint>

// The records and codes of the mail call that the program hands to the auxiliary library: one
// message with its recipients and attached files, sent by the library's MAPISendMail entry.
// Layouts as the mail interface publishes them (32-bit numbers, native pointers).

struct MapiRecipDesc {
    uint32_t reserved;
    uint32_t recipient_class;  // MAPI_TO
    char* name;
    char* address;             // "SMTP:" and the address
    uint32_t entry_id_size;
    void* entry_id;
};

struct MapiFileDesc {
    uint32_t reserved;
    uint32_t flags;
    uint32_t position;  // 0xFFFFFFFF: not placed in the note text
    char* path_name;
    char* file_name;
    void* file_type;
};

struct MapiMessage {
    uint32_t reserved;
    char* subject;
    char* note_text;
    char* message_type;
    char* date_received;
    char* conversation_id;
    uint32_t flags;
    MapiRecipDesc* originator;
    uint32_t recipient_count;
    MapiRecipDesc* recipients;
    uint32_t file_count;
    MapiFileDesc* files;
};

constexpr uint32_t MAPI_TO = 1;
constexpr uint32_t MAPI_LOGON_UI = 0x1;
constexpr uint32_t MAPI_DIALOG = 0x8;

// Results of MAPISendMail.
constexpr uint32_t MAIL_SUCCESS = 0;
constexpr uint32_t MAIL_USER_ABORT = 1;
constexpr uint32_t MAIL_FAILURE = 2;
constexpr uint32_t MAIL_LOGIN_FAILURE = 3;

constexpr const char* MAIL_ADDRESS_PREFIX = "SMTP:";  // five characters
constexpr const char* MAIL_SEND_ENTRY_NAME = "MAPISendMail";

using MapiSendMailFunction = uint32_t (*)(uintptr_t session, uintptr_t ui_parent, MapiMessage* message,
                                          uint32_t flags, uint32_t reserved);
