// Loaded into the program before its own libraries: it takes the place of the toolkit's entry,
// so the program's main lists the class registry its static initialisers built, and ends.
#include <wx/init.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstdio>

int wxEntry(int&, wxChar**)
{
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info != nullptr; info = info->GetNext())
        std::printf("%s %d\n", wxString(info->GetClassName()).utf8_str().data(), info->IsDynamic() ? 1 : 0);
    return 0;
}
