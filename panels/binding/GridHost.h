#ifndef VEX_PANELS_GRIDHOST_H
#define VEX_PANELS_GRIDHOST_H

#include "panels/binding/BoundControls.h"

#include <wx/string.h>

#include <functional>
#include <vector>

class wxClientData;
class wxWindow;

// Where a RowGrid puts its rows: a TablePanel of the resource
// (TablePanelGridHost), or a scrolled window of the resource with the
// panel's own Add and Delete buttons (ScrolledGridHost). Both lay a row
// out as a box to tick it, then one cell per column between lines; the
// columns without a fixed width share what the host has to spare.
class GridHost
{
public:
    // What the host reports to its grid.
    struct Actions
    {
        std::function<void()> add; // the Add button
        std::function<void(wxClientData* row)> remove; // once per ticked row, with the row's data
        std::function<void()> removed; // after the last ticked row
    };

    // A column as the host lays it out.
    struct Heading
    {
        wxString text;
        bool stretches = false; // takes a share of the width to spare
    };

    GridHost() = default;
    virtual ~GridHost() = default;
    GridHost(const GridHost&) = delete;
    GridHost& operator=(const GridHost&) = delete;

    // Finds the host's windows in owner and binds its buttons there;
    // false when the host's main window is missing (the grid then shows
    // nothing).
    virtual bool Attach(wxWindow* owner, const std::vector<Heading>& columns, Actions actions) = 0;
    // The parent of the cells.
    virtual wxWindow* GetCellParent() const = 0;
    // Freezes the host and starts an empty grid with its header row.
    virtual void StartRows() = 0;
    // Starts a row: its box owns row. index: the item's place in its list.
    virtual void AddRow(wxClientData* row, size_t index) = 0;
    // Puts the next cell of the row: width -1 leaves it free, and the cell
    // stretches over its column; otherwise a table panel fixes it and a
    // scrolled window takes it as the least width, both never below what
    // the cell needs to be read. Centred for a check box.
    virtual void AddCell(wxWindow* cell, int width, bool centred) = 0;
    // Lays the rows out and thaws the host.
    virtual void EndRows() = 0;
    // Enables or disables the rows and the buttons together.
    virtual void Enable(bool enable) = 0;
    virtual int GetRowCount() const = 0;
    virtual void AppendBoundControls(std::vector<BoundControl>& controls) const = 0;
};

#endif
