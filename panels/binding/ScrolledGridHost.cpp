/*
 * Lays out rows of cells in a scrolled window through a flex grid sizer that is made anew for each
 * rebuild. A rebuild runs StartRows, then for each row AddRow followed by one AddCell per column,
 * then EndRows. The sizer places items purely by the order they are added, so a skipped or extra
 * cell shifts everything after it. Deleting passes the ticked rows' data to the owner's actions,
 * which may start another rebuild.
 */
#include "panels/binding/ScrolledGridHost.h"

#include "editor/base/XrcControl.h"
#include "editor/controls/GridLines.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

ScrolledGridHost::ScrolledGridHost(const char* windowName, const char* addName, const char* deleteName,
    const char* rowName)
    : m_windowName(windowName)
    , m_addName(addName)
    , m_deleteName(deleteName)
    , m_rowName(rowName)
{
}

bool ScrolledGridHost::Attach(wxWindow* owner, const std::vector<Heading>& columns, Actions actions)
{
    m_window = FindXrcControl<wxScrolledWindow>(owner, m_windowName);
    m_add = FindXrcControl<wxButton>(owner, m_addName);
    m_delete = FindXrcControl<wxButton>(owner, m_deleteName);
    // Without the window nothing is bound and false is returned; a missing button does not stop
    // the attachment.
    if (m_window == nullptr)
        return false;
    GridLines::PaintOn(m_window);
    m_columns = columns;
    m_actions = std::move(actions);
    owner->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_actions.add(); }, wxXmlResource::GetXRCID(m_addName));
    owner->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, wxXmlResource::GetXRCID(m_deleteName));
    return true;
}

wxWindow* ScrolledGridHost::GetCellParent() const
{
    return m_window;
}

void ScrolledGridHost::StartRows()
{
    // Stays frozen until the Thaw in EndRows, so the two calls must be paired.
    m_window->Freeze();
    m_window->SetSizer(nullptr, true);
    m_window->DestroyChildren();
    m_rows.clear();
    // One column for the boxes, then a line and a content column for each heading: three headings
    // make 2 * 3 + 1 = 7.
    m_grid = new wxFlexGridSizer(2 * static_cast<int>(m_columns.size()) + 1, 0, 0);
    AddText(wxString());
    for (size_t i = 0; i < m_columns.size(); ++i) {
        AddLine(wxVERTICAL);
        AddText(m_columns[i].text);
        // Content follows its line, so heading 0 is in grid column 2 and heading 1 in column 4.
        if (m_columns[i].stretches)
            m_grid->AddGrowableCol(2 * i + 2);
    }
}

void ScrolledGridHost::AddRow(wxClientData* row, size_t index)
{
    // A full grid row of line pieces, which brings the box back to column 0.
    for (size_t i = 0; i < 2 * m_columns.size() + 1; ++i)
        AddLine(wxHORIZONTAL);
    // The index is the item's place in the list, so numbers can be missing: with an empty place 1,
    // the boxes are numbered 0 and 2.
    const wxString name = wxString::Format(wxString::FromUTF8(m_rowName), static_cast<int>(index));
    auto* box = new wxCheckBox(m_window, wxXmlResource::GetXRCID(name), wxString(), wxDefaultPosition, wxDefaultSize,
        0, wxDefaultValidator, wxS("check"));
    // The box owns the row data from here and frees it when destroyed.
    box->SetClientObject(row);
    m_grid->Add(box, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    m_rows.push_back(box);
}

void ScrolledGridHost::AddCell(wxWindow* cell, int width, bool centred)
{
    AddLine(wxVERTICAL);
    // The width is the least the cell gets: a date or a number narrower
    // than its text and buttons could not be read.
    if (width >= 0)
        cell->SetMinSize(wxSize(std::max(width, cell->GetBestSize().x), -1));
    const int flags = centred   ? wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL
        : width < 0 ? wxEXPAND | wxALIGN_CENTER_VERTICAL
                    : wxALIGN_CENTER_VERTICAL;
    m_grid->Add(cell, 0, flags | wxALL, 2);
}

void ScrolledGridHost::EndRows()
{
    m_window->SetSizer(m_grid);
    m_window->Layout();
    m_window->SetScrollRate(5, 5);
    m_window->FitInside();
    m_window->Thaw();
}

void ScrolledGridHost::Enable(bool enable)
{
    for (wxWindow* window : { static_cast<wxWindow*>(m_window), static_cast<wxWindow*>(m_add),
             static_cast<wxWindow*>(m_delete) })
        if (window != nullptr)
            window->Enable(enable);
}

void ScrolledGridHost::AppendBoundControls(std::vector<BoundControl>& controls) const
{
    controls.push_back({ m_windowName, wxCLASSINFO(wxScrolledWindow) });
    controls.push_back({ m_addName, wxCLASSINFO(wxButton) });
    controls.push_back({ m_deleteName, wxCLASSINFO(wxButton) });
}

void ScrolledGridHost::OnDelete()
{
    // The rows may go while they are walked: what each ticked box names is
    // taken first.
    std::vector<wxClientData*> ticked;
    for (wxCheckBox* box : m_rows)
        if (box->IsChecked())
            ticked.push_back(box->GetClientObject());
    for (wxClientData* row : ticked)
        m_actions.remove(row);
    // Called once, after the loop, because a rebuild destroys the boxes and with them the data
    // still to be passed to remove.
    m_actions.removed();
}

void ScrolledGridHost::AddLine(wxOrientation orientation)
{
    GridLines::Add(m_grid, orientation);
}

void ScrolledGridHost::AddText(const wxString& text)
{
    m_grid->Add(new wxStaticText(m_window, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, wxS("staticText")), 0,
        wxALL | wxALIGN_CENTER_VERTICAL, 2);
}
