#ifndef VEX_PANELS_TABLEPANELGRIDHOST_H
#define VEX_PANELS_TABLEPANELGRIDHOST_H

#include "panels/binding/GridHost.h"

class TablePanel;

// Rows in a TablePanel of the resource: its own "Add" and "Delete" buttons
// report TableRowAdd, then TableRowDelete for each ticked row and
// TableRowsDeleted. Headers given by the resource are kept; a table
// without them gets the grid's. The stretching columns grow with the table.
class TablePanelGridHost : public GridHost
{
public:
    explicit TablePanelGridHost(const char* tableName);

    bool Attach(wxWindow* owner, const std::vector<Heading>& columns, Actions actions) override;
    wxWindow* GetCellParent() const override;
    void StartRows() override;
    void AddRow(wxClientData* row, size_t index) override;
    void AddCell(wxWindow* cell, int width, bool centred) override;
    void EndRows() override;
    void Enable(bool enable) override;
    int GetRowCount() const override;
    void AppendBoundControls(std::vector<BoundControl>& controls) const override;

    TablePanel* GetTable() const { return m_table; }

private:
    const char* m_tableName;
    TablePanel* m_table = nullptr;
    Actions m_actions;
};

#endif
