#include "app/single_instance.h"

#include <wx/intl.h>
#include <wx/snglinst.h>

#include "app/message_box.h"

namespace {

const char* const SINGLE_INSTANCE_NAME = ".opstlck";  // a lock file in the user's home folder

}  // namespace

std::unique_ptr<wxSingleInstanceChecker> acquire_single_instance()
{
    auto checker = std::make_unique<wxSingleInstanceChecker>(SINGLE_INSTANCE_NAME);
    if (checker->IsAnotherRunning()) {
        show_message_box(_("The operator station is already running."), _("Operator station"), wxOK | wxCENTRE,
                         nullptr);
        return nullptr;
    }
    return checker;
}
