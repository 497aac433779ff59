#ifndef VEX_PANELS_ENTRYLIST_H
#define VEX_PANELS_ENTRYLIST_H

#include <cstdint>
#include <functional>
#include <memory>

class Propertied;
class PropertiedArray;
class wxClassInfo;
class wxWindow;

// The list control of a list-and-detail part, behind one interface: a
// PropertiedListCtrl in the record's order (PropertiedEntryList) or a
// DBRecordListCtrl over a sorted search of its own (SortedRecordList).
// It reports the user's acts on its rows to the part.
class EntryList
{
public:
    struct Handlers
    {
        // A row was selected (the object of the row; null for none).
        std::function<void(Propertied*)> selected;
        // The Delete key was pressed on a row.
        std::function<void()> deleteKey;
        // An entry was dropped on a row (lists that take drops).
        std::function<void(Propertied*, int row)> dropped;
        // A row was activated (double click, Enter).
        std::function<void()> activated;
    };

    EntryList() = default;
    virtual ~EntryList() = default;
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    // Finds the control named name in owner and binds its events there;
    // false when the resource lacks it (logged).
    virtual bool Attach(wxWindow* owner, const char* name, Handlers handlers) = 0;
    // The control, null before Attach or when it is missing.
    virtual wxWindow* GetWindow() const = 0;
    // The class the control must have.
    virtual const wxClassInfo* GetControlClass() const = 0;
    // Shows the entries and selects current's row, which the control
    // reports as a selection; nothing is selected for null or an entry
    // not listed.
    virtual void Fill(const PropertiedArray& entries, Propertied* current) = 0;
    // Shows no rows: nothing is left that points at an entry.
    virtual void Empty() = 0;
    // Redraws the selected row after its entry changed.
    virtual void RedrawSelected() = 0;
    // The object the rows' properties are worked out for (the record whose
    // list it is); null for none.
    virtual void SetContext(Propertied* context) = 0;
};

// The list of a form: sorted by sortKey, or in the record's order for
// vex::kNullCode.
std::unique_ptr<EntryList> MakeEntryList(uint32_t sortKey);

#endif
