#pragma once

// Fixed names of the configuration folders and project archives. The simulated device looks for
// its configurations below the same root name (SimDevice::CONFIGURATION_ROOT).

// Below the working directory.
constexpr const char* CONFIG_ROOT_FOLDER_NAME = "configurations";
constexpr const char* TEMPLATE_FOLDER_NAME = "templates";
constexpr const char* IMPORT_WORK_FOLDER_NAME = "import.work";
// In the template folder.
constexpr const char* DEFAULT_TEMPLATE_NAME = "default.zip";
// In every configuration folder.
constexpr const char* FOLDER_DOCUMENT_NAME = "project.ini";
constexpr const char* FOLDER_SUBFOLDER_NAME = "documents";
// The report lists the sub-folder every new configuration folder gets.
constexpr const char* REPORT_SUBFOLDER_NAME = FOLDER_SUBFOLDER_NAME;
constexpr const char* BACKUP_FILE_SUFFIX = ".bak";

// The folder document: one group with the folder's name and the template it was made from.
constexpr const char* FOLDER_DOCUMENT_GROUP = "/ProjectInfo";
constexpr const char* FOLDER_DOCUMENT_NAME_KEY = "Name";
constexpr const char* FOLDER_DOCUMENT_TEMPLATE_KEY = "Source";

// A template archive holds one XML document; the item whose attribute has the title value holds
// the template's name.
constexpr const char* TEMPLATE_XML_ENTRY_NAME = "design.xml";
constexpr const char* TEMPLATE_XML_ROOT = "template";
constexpr const char* TEMPLATE_XML_SECTION = "section";
constexpr const char* TEMPLATE_XML_ITEM = "item";
constexpr const char* TEMPLATE_XML_ATTRIBUTE = "role";
constexpr const char* TEMPLATE_XML_TITLE_VALUE = "title";

constexpr const char* PROJECT_ARCHIVE_SUFFIX = ".zip";
constexpr const char* PROJECT_ARCHIVE_FILE_TYPES = "Project archives (*.zip)|*.zip";

// The auxiliary library, in the program's folder, and the mail it sends.
constexpr const char* AUX_LIBRARY_FILE_NAME = "liboperator_mail.so";
constexpr const char* MAIL_SUBJECT_PREFIX = "Project ";
constexpr int MAIL_TEXT_BUFFER_SIZE = 264;  // bytes, the terminating zero included

// Bounds on what a folder or an archive hands in.
constexpr int MAX_FOLDER_ENTRIES = 100000;  // per folder
// One depth for unpacking, copying and deleting: an archive entry's name has at most this many
// parts, and copy and delete go this many folders down, so whatever an import unpacks can be
// merged and removed again.
constexpr int MAX_FOLDER_DEPTH = 64;
constexpr int MAX_ARCHIVE_ENTRIES = 20000;  // a project holds a few hundred files
constexpr unsigned long long MAX_UNPACKED_BYTES = 1ULL << 30;
// Backups of one file before a replacement: name.bak (the newest), name.bak.2, ...
constexpr int MAX_BACKUPS_PER_FILE = 999;
