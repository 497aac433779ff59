#ifndef VEX_PANELS_SORTEDRECORDLIST_H
#define VEX_PANELS_SORTEDRECORDLIST_H

#include "editor/search/DBRecordListCtrl.h"
#include "filters/SearchData.h"
#include "panels/binding/ListCtrlEntryList.h"

#include <cstdint>

// Entries that are records, sorted by a property, in a DBRecordListCtrl.
// The control shows a search that this list owns and keeps by address, so
// the list lets go of it (the control then shows nothing) before the
// search goes, whichever of the two is destroyed first. A header click
// sorts by another column from then on. Being a live search, it drops a
// record the editor deletes.
class SortedRecordList : public ListCtrlEntryList<DBRecordListCtrl>
{
public:
    explicit SortedRecordList(uint32_t sortKey);
    ~SortedRecordList() override;

    bool Attach(wxWindow* owner, const char* name, Handlers handlers) override;
    // Entries that are not records are left out.
    void Fill(const PropertiedArray& entries, Propertied* current) override;
    void Empty() override;

    const SearchData& GetSearch() const { return m_search; }

private:
    SearchData m_search;
};

#endif
