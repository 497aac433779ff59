#ifndef VEX_EDITOR_BASEPROPERTIEDLISTCTRL_H
#define VEX_EDITOR_BASEPROPERTIEDLISTCTRL_H

#include "editor/search/PropertyColumnList.h"

#include <wx/listctrl.h>

#include <cstdint>

class Propertied;

// A report list whose rows are objects that answer property lookups. The
// list is virtual: a subclass holds the rows (a count and the object of a
// row) and their order, and a cell's text is computed only when the row is
// drawn, as the row object's property of the column's code. A header click
// asks the subclass to sort by that column and shows the new order,
// the header of the sort column carrying the toolkit's sort arrow; the
// base reports selection, activation and the Delete key to the subclass,
// and with dragging allowed it drags rows out and takes drops.
class BasePropertiedListCtrl : public wxListCtrl
{
public:
    BasePropertiedListCtrl() = default;
    BasePropertiedListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
        long style, const wxString& name, bool allowDrag);

    // Creates the window as a single-selection virtual report list with the
    // style given and its columns; with allowDrag its rows can be dragged
    // and objects dropped on it.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
        const wxString& name, bool allowDrag);

    // Copies the columns and builds them, each at least as wide as its
    // header needs. Without columns the list shows one headerless column of
    // names as wide as the list.
    void SetColumns(const PropertyColumnList& columns);
    const PropertyColumnList& GetColumns() const { return m_columns; }

    // Shows the subclass's current row count; no row stays current.
    void RefreshItems();
    // Redraws the current row, after its object changed.
    void RefreshSelectedItem();

    Propertied* GetSelectedObject() const { return m_selectedObject; }
    int GetSelectedRow() const { return m_selectedRow; }
    // Makes the object's row current, selected and visible, which is
    // reported as a selection by the user would be (once; not at all for
    // the row reported already). -1, with nothing changed, when the object
    // is not listed.
    int SelectObject(Propertied* object);
    // The first row showing the object; -1 when none (and for null).
    int FindObjectRow(const Propertied* object) const;

    // The object the rows' properties are computed relative to.
    void SetContextObject(Propertied* object) { m_contextObject = object; }

    // The property code of a column; "name" beyond the configured columns.
    uint32_t GetColumnProperty(int column) const;

    // Reports an object dropped at a point of the list to the list's
    // owners: PropertiedObjectDropped with the row under the point (the
    // last row when the point is below all rows, -1 in an empty list).
    void SendObjectDropped(Propertied* object, wxCoord x, wxCoord y);

    virtual int GetObjectCount() const = 0;
    // Null when the row is out of range.
    virtual Propertied* GetObject(int row) const = 0;
    virtual void OnObjectSelected(wxListEvent& event) = 0;
    virtual void OnObjectActivated(wxListEvent& event) = 0;
    virtual void OnDeleteKey(wxListEvent& event) = 0;
    virtual uint32_t GetSortProperty() const = 0;
    virtual void SetSortProperty(uint32_t property) = 0;
    virtual bool IsSortDescending() const = 0;
    virtual void SetSortDescending(bool descending) = 0;
    // Puts the subclass's objects in the order of its sort property and
    // direction.
    virtual void Sort() = 0;

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    // Builds the columns, each at least as wide as its header needs.
    void RebuildColumns();
    int HeaderWidth(const wxString& header) const;
    // Shows the toolkit's sort arrow, in the sort direction, on the column
    // of the sort property; none when no column shows it.
    void ShowSortColumn();
    void FitSingleColumn();
    // Cuts a text that is wider than its column, ending it with "...".
    void FitTextToColumn(wxString& text, long column) const;

    void OnItemFocused(wxListEvent& event);
    void OnItemSelected(wxListEvent& event);
    // The row of a focus or selection event becomes the current one and is
    // reported, once: a row reported already is not reported again.
    void TakeRow(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnListKeyDown(wxListEvent& event);
    void OnBeginDrag(wxListEvent& event);

    PropertyColumnList m_columns;
    int m_selectedRow = -1;
    Propertied* m_selectedObject = nullptr;
    Propertied* m_contextObject = nullptr;
    // The font's average character width, measured once (0 until then).
    mutable int m_charWidth = 0;

    wxDECLARE_EVENT_TABLE();
};

#endif
