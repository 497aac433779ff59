#ifndef VEX_EDITOR_TABLEPANEL_H
#define VEX_EDITOR_TABLEPANEL_H

#include <wx/arrstr.h>
#include <wx/panel.h>

#include <cstdint>
#include <vector>

class BaseDatabaseTable;
class RecordPicker;
class DatabaseRecord;
class EditorSpinCtrl;
class Filter;
class wxComboBox;
class wxFlexGridSizer;
class wxScrolledWindow;

// An editable grid of a record's sub-items, loaded from the resource panel
// "TablePanel" (a wxScrolledWindow "ScrolledWindow" and the buttons "Add"
// and "Delete"). It holds no data: the owner rebuilds it from the record
// (ResetRows, then AddRow and one cell per column for each item, then
// Relayout), giving every control of a row a client object of its own that
// names the row's item; the controls of one column share a window id, so
// one event-table entry of the owner serves every row. "Add" sends
// TableRowAdd; "Delete" sends TableRowDelete for each ticked row in row
// order (the row's check-box client object as client object), then
// TableRowsDeleted. The owner changes the record and rebuilds the table.
class TablePanel : public wxPanel
{
public:
    TablePanel() = default;
    TablePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("TablePanel"));

    // False when the resource panel "TablePanel" or its "ScrolledWindow" is
    // missing.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("TablePanel"));

    void SetColumnCount(uint8_t count) { m_columnCount = count; }
    uint8_t GetColumnCount() const { return m_columnCount; }
    void AddGrowableColumn(uint8_t column) { m_growableColumns.push_back(column); }
    const std::vector<uint8_t>& GetGrowableColumns() const { return m_growableColumns; }
    void AddHeader(const wxString& header) { m_headers.Add(header); }
    const wxArrayString& GetHeaders() const { return m_headers; }

    // Destroys every row and starts an empty grid with the header row (shown
    // only when there is a header for each column).
    void ResetRows();
    // Starts a row whose check box owns clientObject. Nothing before the
    // first ResetRows.
    void AddRow(wxClientData* clientObject);
    // The cells of the current row; each owns its client object. width -1
    // leaves the width free. Null before the first ResetRows.
    RecordPicker* AddRecordCell(BaseDatabaseTable* table, DatabaseRecord* record, wxClientData* clientObject,
        wxWindowID id, int width, bool expand, const Filter* fixedFilter = nullptr);
    EditorSpinCtrl* AddSpinCell(int minimum, int maximum, int value, wxClientData* clientObject,
        wxWindowID id, int width, bool expand);
    // An empty read-only drop-down; the owner appends the choices.
    wxComboBox* AddComboCell(wxClientData* clientObject, wxWindowID id, int width, bool expand);
    // A cell the owner made as a child of GetScrolledWindow(), with its id
    // and client object given. Nothing before the first ResetRows.
    void AddCell(wxWindow* cell, int width, bool expand);
    void AddSeparator();
    void Relayout();

    int GetRowCount() const { return m_rowCount; }
    wxScrolledWindow* GetScrolledWindow() const { return m_scrolledWindow; }

private:
    void OnAdd(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);

    // The grid sizer rows and cells go into; null before ResetRows.
    wxFlexGridSizer* GetGrid() const;
    void AddHeaderRow(wxFlexGridSizer* grid);
    void PlaceCell(wxWindow* cell, wxClientData* clientObject, wxWindowID id, int width, bool expand);
    void PutInGrid(wxWindow* cell, int width, bool expand);

    wxScrolledWindow* m_scrolledWindow = nullptr;
    wxArrayString m_headers;
    std::vector<uint8_t> m_growableColumns;
    uint8_t m_columnCount = 0;
    int m_rowCount = 0;

    wxDECLARE_DYNAMIC_CLASS(TablePanel);
    wxDECLARE_EVENT_TABLE();
};

#endif
