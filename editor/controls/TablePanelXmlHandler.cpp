/*
 * Reads a TablePanel and its column settings from a resource node. DoCreateResource creates the
 * panel, passes it the column count, growable columns and headers, and then applies the common
 * window properties; ParseColumn filters the list of growable columns.
 */
#include "editor/controls/TablePanelXmlHandler.h"

#include "editor/controls/CompositePanel.h"
#include "editor/controls/TablePanel.h"

#include <wx/tokenzr.h>

wxIMPLEMENT_DYNAMIC_CLASS(TablePanelXmlHandler, wxXmlResourceHandler);

namespace {
// A column number of one to three digits, at most 255, with spaces around.
bool ParseColumn(wxString piece, uint8_t& column)
{
    piece.Trim(true).Trim(false);
    // Three digits at most keep the number below 1000, so it cannot overflow; 256 passes here and
    // is refused by the range check below.
    if (piece.empty() || piece.length() > 3)
        return false;
    unsigned value = 0;
    for (wxUniChar c : piece) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c.GetValue() - '0');
    }
    if (value > 255)
        return false;
    column = static_cast<uint8_t>(value);
    return true;
}
}

TablePanelXmlHandler::TablePanelXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* TablePanelXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(table, TablePanel)
    table->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    table->SetColumnCount(static_cast<uint8_t>(GetLong(wxS("ColumnCount"), 0)));

    wxStringTokenizer columns(GetText(wxS("GrowableColumns")), wxS(","), wxTOKEN_RET_EMPTY);
    while (columns.HasMoreTokens()) {
        uint8_t column = 0;
        if (ParseColumn(columns.GetNextToken(), column))
            table->AddGrowableColumn(column);
    }
    // Empty texts hold their place, as in "A||C" for three columns, because the header row appears
    // only when the counts match.
    wxStringTokenizer headers(GetText(wxS("Headers")), wxS("|"), wxTOKEN_RET_EMPTY);
    while (headers.HasMoreTokens())
        table->AddHeader(headers.GetNextToken());

    SetupWindow(table);
    CreateChildren(table);
    return table;
}

bool TablePanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("TablePanel"));
}
