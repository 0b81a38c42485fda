#include "app/projects/template_document.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <memory>

#include "app/projects/project_literals.h"
#include "app/projects/zip_file.h"
#include "platform/regular_file.h"

namespace {

constexpr int MAX_XML_NODES = 100000;  // looked at while searching the title item

// Loads the template's XML entry into document; false when the archive holds none (the document
// stays empty), true when the entry was found, whether it parsed or not (loaded tells).
bool load_template_entry(const wxString& template_path, wxXmlDocument& document, bool& loaded)
{
    wxLogNull quiet;  // a template without the entry is written anew
    if (!platform_is_regular_file(template_path.utf8_str()))
        return false;  // a pipe would block the open
    wxFFileInputStream file(template_path);
    if (!file.IsOk())
        return false;
    wxZipInputStream zip(file, wxConvUTF8);
    for (int count = 0; count < MAX_ARCHIVE_ENTRIES; ++count) {
        std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
        if (!entry)
            return false;
        if (entry->GetName(wxPATH_UNIX) == TEMPLATE_XML_ENTRY_NAME) {
            loaded = document.Load(zip);
            return true;
        }
    }
    return false;
}

wxXmlNode* find_title_item(wxXmlNode& root)
{
    int visited = 0;
    for (wxXmlNode* section = root.GetChildren(); section && visited < MAX_XML_NODES; section = section->GetNext()) {
        ++visited;
        if (section->GetType() != wxXML_ELEMENT_NODE || section->GetName() != TEMPLATE_XML_SECTION)
            continue;
        for (wxXmlNode* item = section->GetChildren(); item && visited < MAX_XML_NODES; item = item->GetNext()) {
            ++visited;
            if (item->GetType() == wxXML_ELEMENT_NODE && item->GetName() == TEMPLATE_XML_ITEM &&
                item->GetAttribute(TEMPLATE_XML_ATTRIBUTE) == TEMPLATE_XML_TITLE_VALUE && item->GetChildren())
                return item;
        }
    }
    return nullptr;
}

}  // namespace

bool update_folder_document(const wxString& template_path)
{
    wxXmlDocument document;
    bool loaded = false;
    if (load_template_entry(template_path, document, loaded)) {
        if (!loaded || !document.GetRoot() || document.GetRoot()->GetName() != TEMPLATE_XML_ROOT)
            return false;
        if (wxXmlNode* item = find_title_item(*document.GetRoot()))
            item->GetChildren()->SetContent(wxFileName(template_path).GetName());
    }
    return write_zip_file(template_path, [&](wxZipOutputStream& zip) {
        if (!zip.PutNextEntry(TEMPLATE_XML_ENTRY_NAME, wxDateTime::Now()))
            return false;
        return !document.GetRoot() || document.Save(zip, 2);
    });
}
