#ifndef VEX_PANELS_LISTDETAILFORM_H
#define VEX_PANELS_LISTDETAILFORM_H

#include "core/FourCC.h"

#include <cstdint>
#include <utility>
#include <vector>

// How a list-and-detail part (panels/binding/ListDetail.h) lists its entries and
// what follows a selection and a change. The default is the common form: a
// PropertiedListCtrl "List" in the record's order with "Add" and "Delete",
// whose current row is redrawn after a detail change, the detail controls
// in the sizer of the first of them. Each setter answers the form, so a
// panel writes
//     ListDetailForm().Names("ChangeList", "AddChange", "DeleteChange").SortedBy("date").RefillAfterChange()
struct ListDetailForm
{
    const char* list = "List";
    const char* add = "Add";
    const char* remove = "Delete";
    // The property the entries are sorted by; vex::kNullCode lists them in
    // the record's order. Sorted entries are records, shown by a
    // DBRecordListCtrl over a search the part owns.
    uint32_t sortKey = vex::kNullCode;
    // A detail change fills the list again (sorting it again), the entry
    // staying selected, instead of redrawing the entry's row.
    bool refillAfterChange = false;
    // A new entry becomes the current one; otherwise the selection stays
    // where it was and the user selects the new row to edit it.
    bool addSelects = true;
    // Controls whose sizers hold the detail windows, all enabled together;
    // empty: the sizer of the first detail control.
    std::vector<const char*> detailSizers;

    ListDetailForm& Names(const char* listName, const char* addName, const char* deleteName)
    {
        list = listName;
        add = addName;
        remove = deleteName;
        return *this;
    }
    ListDetailForm& SortedBy(const char (&property)[5])
    {
        sortKey = vex::FourCC(property);
        return *this;
    }
    ListDetailForm& RefillAfterChange()
    {
        refillAfterChange = true;
        return *this;
    }
    ListDetailForm& AddLeavesSelection()
    {
        addSelects = false;
        return *this;
    }
    ListDetailForm& DetailSizers(std::vector<const char*> controls)
    {
        detailSizers = std::move(controls);
        return *this;
    }
};

#endif
