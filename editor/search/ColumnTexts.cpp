/*
 * Turns three delimited texts into columns, walking one tokenizer per text side by side until one
 * of them runs out.
 */
#include "editor/search/ColumnTexts.h"

#include "core/FourCCText.h"

#include <wx/tokenzr.h>

#include <climits>

namespace {

bool ParseUnsignedWidth(const wxString& text, int& width)
{
    unsigned long value = 0;
    // strtoul would take "-1" as a huge number.
    if (text.Find(wxS('-')) != wxNOT_FOUND || !text.ToULong(&value, 10) || value > INT_MAX)
        return false;
    // The test against INT_MAX above keeps this cast exact.
    width = static_cast<int>(value);
    return true;
}

} // namespace

PropertyColumnList ColumnsFromTexts(
    const wxString& headers, const wxString& properties, const wxString& widths)
{
    wxStringTokenizer headerTokens(headers, wxS("|"));
    wxStringTokenizer propertyTokens(properties, wxS(","));
    wxStringTokenizer widthTokens(widths, wxS(","));
    PropertyColumnList columns;
    while (headerTokens.HasMoreTokens() && propertyTokens.HasMoreTokens() && widthTokens.HasMoreTokens()) {
        int width = 0;
        // Widths "100,x,50" with headers "Name|Club|Age" and three properties give Name 100 and
        // Club 50: "x" uses up a width token alone, and Age finds none left.
        if (!ParseUnsignedWidth(widthTokens.GetNextToken(), width))
            continue;
        const uint32_t property = FourCharCodeFromString(propertyTokens.GetNextToken());
        columns.Add(new PropertyColumn(property, width, headerTokens.GetNextToken()));
    }
    return columns;
}
