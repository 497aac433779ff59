/*
 * Puts a grid's rows and cells into a table found by name, and turns the table's events into calls
 * of the grid's actions. A fill runs StartRows, then AddRow followed by its AddCell calls, then
 * EndRows. Those four use m_table unchecked and so need an Attach that succeeded, while the other
 * methods cope with a missing table.
 */
#include "panels/binding/TablePanelGridHost.h"

#include "editor/base/EditorEvents.h"
#include "editor/base/XrcControl.h"
#include "editor/controls/TablePanel.h"

#include <wx/scrolwin.h>

#include <algorithm>

TablePanelGridHost::TablePanelGridHost(const char* tableName)
    : m_tableName(tableName)
{
}

bool TablePanelGridHost::Attach(wxWindow* owner, const std::vector<Heading>& columns, Actions actions)
{
    m_table = FindXrcControl<TablePanel>(owner, m_tableName);
    if (m_table == nullptr)
        return false;
    m_actions = std::move(actions);
    // Column numbers are uint8_t, so a grid can have at most 255 columns.
    m_table->SetColumnCount(static_cast<uint8_t>(columns.size()));
    // Read before the loop: the first AddHeader would make the table look headed and leave the
    // later columns without a heading.
    const bool headed = !m_table->GetHeaders().empty();
    const std::vector<uint8_t> growing = m_table->GetGrowableColumns();
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!headed)
            m_table->AddHeader(columns[i].text);
        const auto column = static_cast<uint8_t>(i);
        // A column the resource already lets grow is not added twice.
        if (columns[i].stretches && std::find(growing.begin(), growing.end(), column) == growing.end())
            m_table->AddGrowableColumn(column);
    }
    const int id = m_table->GetId();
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
    // Painting stops here until the Thaw in EndRows, so each StartRows needs its EndRows.
    m_table->Freeze();
    m_table->ResetRows();
}

void TablePanelGridHost::AddRow(wxClientData* row, size_t)
{
    m_table->AddRow(row);
}

// A negative width is passed on as it is and sets the last argument. Otherwise the width is a
// minimum: 50 for a cell whose best width is 72 gives 72, while 100 stays 100.
void TablePanelGridHost::AddCell(wxWindow* cell, int width, bool)
{
    // A number or a date narrower than its text and buttons could not be read.
    m_table->AddCell(cell, width < 0 ? width : std::max(width, cell->GetBestSize().x), width < 0);
}

void TablePanelGridHost::EndRows()
{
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
