#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/projects/project_literals.h"
#include "app/projects/template_document.h"
#include "app/projects/zip_file.h"

namespace {

wxString archive_path;

// Input that starts like an archive is the whole template archive; any other input is the XML
// document inside an archive the target writes, so the fuzzer reaches the document reader
// without first having to find the archive format.
bool is_archive(const uint8_t* data, size_t size)
{
    return size >= 2 && std::memcmp(data, "PK", 2) == 0;
}

bool write_input(const uint8_t* data, size_t size)
{
    if (is_archive(data, size)) {
        wxFFileOutputStream file(archive_path);
        file.Write(data, size);
        return file.Close();
    }
    return write_zip_file(archive_path, [&](wxZipOutputStream& zip) {
        return zip.PutNextEntry(TEMPLATE_XML_ENTRY_NAME) && zip.Write(data, size).IsOk();
    });
}

// The document of the archive written last; false when it holds none.
bool load_written_document(wxXmlDocument& document)
{
    wxFFileInputStream file(archive_path);
    wxZipInputStream zip(file, wxConvUTF8);
    for (int count = 0; count < MAX_ARCHIVE_ENTRIES; ++count) {
        std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
        if (!entry)
            return false;
        if (entry->GetName(wxPATH_UNIX) == TEMPLATE_XML_ENTRY_NAME)
            return document.Load(zip);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    if (!initializer.IsOk())
        std::abort();
    wxLog::EnableLogging(false);
    archive_path = wxFileName::CreateTempFileName("template_document_fuzz");
    if (archive_path.empty())
        std::abort();
    std::atexit([] { wxRemoveFile(archive_path); });
    return 0;
}

// Any bytes as a template archive or as its document: renaming it never reads outside the input,
// and an archive it accepts holds a template document again. Only an archive without a document
// is written anew without one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!write_input(data, size) || !update_folder_document(archive_path))
        return 0;
    wxXmlDocument document;
    if (!load_written_document(document)) {
        if (!is_archive(data, size))
            std::abort();
        return 0;
    }
    if (!document.GetRoot() || document.GetRoot()->GetName() != TEMPLATE_XML_ROOT)
        std::abort();
    return 0;
}
