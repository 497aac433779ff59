/*
 * Shows a SearchPanel in a modal dialog and sizes it to the searched record kind. A search set
 * early waits in m_keptSearch until Layout first runs with a panel present; from then on
 * SetSearchData passes straight through. Activating a result ends the dialog, and the caller reads
 * the answer from the panel's own search.
 */
#include "editor/search/SearchDialog.h"

#include "editor/base/DialogPlacement.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/ScreenRoom.h"
#include "editor/base/XrcControl.h"
#include "editor/search/SearchPanel.h"

#include <wx/xrc/xmlres.h>

#include <algorithm>

namespace {

// The room the dialog needs beside its columns.
const int kColumnsMargin = 50;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(SearchDialog, wxDialog)
    EVT_COMMAND(wxID_ANY, RecordListActivated, SearchDialog::OnRecordActivated)
wxEND_EVENT_TABLE()
// clang-format on

SearchDialog::SearchDialog(wxWindow* parent)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, wxS("SearchDialog")))
        Create(parent, wxID_ANY, _("Search"));
    SetSize(725, 400);
    CentreOnOwnerWindow(*this);
    // Found last, so layouts caused by loading and by the first SetSize do not count as the first
    // one.
    m_searchPanel = FindXrcControl<SearchPanel>(this, "SearchPanel");
}

void SearchDialog::SetSearchData(const SearchData& search)
{
    if (!m_primed) {
        m_keptSearch = search;
        return;
    }
    if (m_searchPanel != nullptr)
        m_searchPanel->SetSearchData(search);
    FitToColumns();
}

SearchData& SearchDialog::GetSearchData()
{
    if (m_searchPanel != nullptr)
        return *m_searchPanel->GetSearchData();
    // Static, so the returned reference outlives the call when there is no panel.
    static SearchData none;
    return none;
}

bool SearchDialog::Layout()
{
    const bool laidOut = wxDialog::Layout();
    if (!m_primed && m_searchPanel != nullptr) {
        // Set before the calls below: FitToColumns resizes the dialog, which can enter Layout
        // again.
        m_primed = true;
        m_searchPanel->SetSearchData(m_keptSearch);
        FitToColumns();
    }
    return laidOut;
}

void SearchDialog::FitToColumns()
{
    if (m_searchPanel == nullptr)
        return;
    const int width = m_searchPanel->GetColumnsWidth();
    // The list scrolls sideways where the screen is narrower; the size set
    // counts the frame only once it is known.
    const int frameNotCounted = AroundInside(*this).x - (GetSize().x - GetClientSize().x);
    // With a work area 1024 wide and 16 still uncounted, room is 1008; columns of 1200 ask for
    // 1250 and get 1008.
    const int room = WorkAreaFor(GetParent() != nullptr ? GetParent() : this).width - frameNotCounted;
    if (width > 0)
        SetSize(std::min(width + kColumnsMargin, room), GetSize().y);
    CentreOnOwnerWindow(*this);
}

void SearchDialog::OnRecordActivated(wxCommandEvent&)
{
    if (IsModal())
        EndModal(wxID_OK);
}
