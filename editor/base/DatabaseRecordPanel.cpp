/*
 * Lets a panel drop a record that is about to be freed, and enables or disables the windows
 * sharing a sizer together.
 */
#include "editor/base/DatabaseRecordPanel.h"

#include <wx/sizer.h>

void DatabaseRecordPanel::ReleaseRecord(const DatabaseRecord* record)
{
    // A panel showing some other record keeps it.
    if (record != nullptr && GetRecord() == record)
        ClearRecord();
}

void DatabaseRecordPanel::EnableSizerWindows(wxWindow* window, bool enable)
{
    wxSizer* sizer = window != nullptr ? window->GetContainingSizer() : nullptr;
    if (sizer == nullptr)
        return;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxWindow* member = item->GetWindow())
            member->Enable(enable);
    }
}
