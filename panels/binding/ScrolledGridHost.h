#ifndef VEX_PANELS_SCROLLEDGRIDHOST_H
#define VEX_PANELS_SCROLLEDGRIDHOST_H

#include "panels/binding/GridHost.h"

class wxButton;
class wxCheckBox;
class wxFlexGridSizer;
class wxScrolledWindow;

// Rows in a scrolled window of the resource, with the panel's own add and
// delete buttons beside it. A row's box has the id of rowName formatted
// with the item's index ("InjurySelected%i"); deleting walks the boxes of
// this grid's own rows, so the ticked rows are what goes, whatever else
// changed the list meanwhile.
class ScrolledGridHost : public GridHost
{
public:
    ScrolledGridHost(const char* windowName, const char* addName, const char* deleteName, const char* rowName);

    bool Attach(wxWindow* owner, const std::vector<Heading>& columns, Actions actions) override;
    wxWindow* GetCellParent() const override;
    void StartRows() override;
    void AddRow(wxClientData* row, size_t index) override;
    void AddCell(wxWindow* cell, int width, bool centred) override;
    void EndRows() override;
    void Enable(bool enable) override;
    int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
    void AppendBoundControls(std::vector<BoundControl>& controls) const override;

private:
    void OnDelete();
    void AddLine(wxOrientation orientation);
    void AddText(const wxString& text);

    const char* m_windowName;
    const char* m_addName;
    const char* m_deleteName;
    const char* m_rowName;
    wxScrolledWindow* m_window = nullptr;
    wxButton* m_add = nullptr;
    wxButton* m_delete = nullptr;
    wxFlexGridSizer* m_grid = nullptr;
    std::vector<Heading> m_columns;
    std::vector<wxCheckBox*> m_rows;
    Actions m_actions;
};

#endif
