#include "editor/kits/SelectKitDialog.h"

#include "editor/base/DialogPlacement.h"
#include "editor/base/XrcControl.h"
#include "editor/kits/KitPicture.h"
#include "people/KitDesignCodes.h"

#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/xrc/xmlres.h>

wxBEGIN_EVENT_TABLE(SelectKitDialog, wxDialog)
    EVT_LIST_ITEM_ACTIVATED(XRCID("KitList"), SelectKitDialog::OnKitActivated)
wxEND_EVENT_TABLE()

namespace {
constexpr int kFirstListedDesign = 1;
}

SelectKitDialog::SelectKitDialog(wxWindow* parent, uint8_t kitDesign, const wxColour& background,
    const wxColour& foreground, const wxColour& trim)
    : m_kitDesign(kitDesign)
    , m_foreground(foreground)
    , m_background(background)
    , m_trim(trim)
{
    // Without its resource the dialog still opens, empty, and can be
    // closed; the missing list is logged below.
    if (!wxXmlResource::Get()->LoadDialog(this, parent, wxS("SelectKitDialog")))
        Create(parent, wxID_ANY, _("Select Kit"));
    // Tall enough for several designs at once, and never below what the
    // layout needs: the toolkit would widen it as it shows it, away from
    // where it was placed.
    wxSize size(300, 550);
    size.IncTo(GetMinSize());
    SetSize(size);
    CentreOnOwnerWindow(*this);
    m_kitList = FindXrcControl<wxListCtrl>(this, "KitList");
    m_images = new wxImageList(GetKitPictureWidth(), GetKitPictureHeight(), true, 1);
    if (m_kitList != nullptr)
        m_kitList->SetImageList(m_images, wxIMAGE_LIST_NORMAL);
    if (m_kitDesign == 0)
        m_kitDesign = kFirstListedDesign;
    if (m_kitList != nullptr)
        m_kitList->SetWindowStyleFlag(m_kitList->GetWindowStyleFlag() | wxLC_ALIGN_TOP);
    FillKitList();
    if (m_kitList != nullptr) {
        const long row = m_kitList->FindItem(-1, static_cast<wxUIntPtr>(m_kitDesign));
        if (row != wxNOT_FOUND)
            m_kitList->EnsureVisible(row);
    }
}

SelectKitDialog::~SelectKitDialog()
{
    // The list outlives this destructor for a moment: it must not paint
    // with a deleted image list.
    if (m_kitList != nullptr)
        m_kitList->SetImageList(nullptr, wxIMAGE_LIST_NORMAL);
    delete m_images;
}

void SelectKitDialog::FillKitList()
{
    if (m_kitList == nullptr || m_images == nullptr)
        return;
    for (int design = kFirstListedDesign; design <= kLastKitDesignCode; ++design) {
        wxBitmap picture;
        LoadKitPicture(picture, static_cast<uint8_t>(design), m_background, m_foreground, m_trim);
        // Each row names the picture it was given, so a picture the list
        // refused could not shift the others onto the wrong rows.
        const int image = m_images->Add(picture);
        wxString name;
        GetKitDesignName(design, name);
        const long row = m_kitList->InsertItem(m_kitList->GetItemCount(), name, image);
        m_kitList->SetItemData(row, design);
        if (design == m_kitDesign)
            m_kitList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
}

int8_t SelectKitDialog::GetSelectedKit() const
{
    if (m_kitList == nullptr)
        return 0;
    const long row = m_kitList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row == -1 ? 0 : static_cast<int8_t>(m_kitList->GetItemData(row));
}

void SelectKitDialog::OnKitActivated(wxListEvent&)
{
    if (IsModal())
        EndModal(wxID_OK);
}
