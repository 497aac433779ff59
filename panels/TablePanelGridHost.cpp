/*
 * Builds the rows of a grid inside a TablePanel that Attach finds by name in the owner. Attach
 * must have succeeded before StartRows, AddRow, AddCell and EndRows are called, since these use
 * the table directly, while the remaining methods accept a missing one. A refill runs StartRows,
 * then each row followed by its cells, then EndRows.
 */
#include "panels/TablePanelGridHost.h"

#include "editor/app/EditorEvents.h"
#include "editor/controls/TablePanel.h"
#include "editor/controls/XrcControl.h"

#include <wx/scrolwin.h>

TablePanelGridHost::TablePanelGridHost(const char* tableName)
    : m_tableName(tableName)
{
}

bool TablePanelGridHost::Attach(wxWindow* owner, const wxArrayString& headers, Actions actions)
{
    m_table = FindXrcControl<TablePanel>(owner, m_tableName);
    if (m_table == nullptr)
        return false;
    m_actions = std::move(actions);
    // The count is narrowed to eight bits, so there can be at most 255 headers.
    m_table->SetColumnCount(static_cast<uint8_t>(headers.size()));
    // Headers are added only to a table that has none, so attaching again does not double them.
    if (m_table->GetHeaders().empty())
        for (const wxString& header : headers)
            m_table->AddHeader(header);
    const int id = m_table->GetId();
    // The handlers sit on the owner and capture this host, so the host must live as long as the
    // owner can deliver these events.
    owner->Bind(TableRowAdd, [this](wxCommandEvent&) { m_actions.add(); }, id);
    owner->Bind(TableRowDelete, [this](wxCommandEvent& event) { m_actions.remove(event.GetClientObject()); }, id);
    owner->Bind(TableRowsDeleted, [this](wxCommandEvent&) { m_actions.removed(); }, id);
    return true;
}

wxWindow* TablePanelGridHost::GetCellParent() const
{
    return m_table != nullptr ? m_table->GetScrolledWindow() : nullptr;
}

void TablePanelGridHost::StartRows()
{
    m_table->Freeze();
    m_table->ResetRows();
}

void TablePanelGridHost::AddRow(wxClientData* row, size_t)
{
    m_table->AddRow(row);
}

void TablePanelGridHost::AddCell(wxWindow* cell, int width, bool)
{
    m_table->AddCell(cell, width, width < 0);
}

void TablePanelGridHost::EndRows()
{
    // The layout is done while the table is still frozen, so the half-built rows are not painted.
    m_table->Relayout();
    m_table->Thaw();
}

void TablePanelGridHost::Enable(bool enable)
{
    if (m_table != nullptr)
        m_table->Enable(enable);
}

int TablePanelGridHost::GetRowCount() const
{
    return m_table != nullptr ? m_table->GetRowCount() : 0;
}

void TablePanelGridHost::AppendBoundControls(std::vector<BoundControl>& controls) const
{
    controls.push_back({ m_tableName, wxCLASSINFO(TablePanel) });
}
