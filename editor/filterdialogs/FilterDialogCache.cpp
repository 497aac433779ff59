/*
 * Hands out one reusable dialog per filter kind and runs it for searches. EditFilter is the path
 * from a search: it refuses if that kind's dialog is on screen, otherwise takes the dialog from
 * GetDialog, which finds or builds it and loads the caller's filter, then shows it and copies the
 * result out on OK. The list holds weak references, so an entry turns null when its dialog is
 * destroyed elsewhere; each reader skips such entries, and they are swept out when the next dialog
 * is added.
 */
#include "editor/filterdialogs/FilterDialogCache.h"

#include "editor/base/DialogPlacement.h"
#include "editor/filterdialogs/AwardFilterDialog.h"
#include "editor/filterdialogs/CityFilterDialog.h"
#include "editor/filterdialogs/ClubFilterDialog.h"
#include "editor/filterdialogs/CompetitionFilterDialog.h"
#include "editor/filterdialogs/InjuryFilterDialog.h"
#include "editor/filterdialogs/LanguageFilterDialog.h"
#include "editor/filterdialogs/MediaSourceFilterDialog.h"
#include "editor/filterdialogs/NationFilterDialog.h"
#include "editor/filterdialogs/PersonFilterDialog.h"
#include "editor/filterdialogs/StadiumFilterDialog.h"
#include "filters/Filter.h"

#include <algorithm>

using namespace vex::RecordType;

FilterDialogCache& FilterDialogCache::Get()
{
    // Built on the first call. Its destruction at exit releases only the weak references and
    // deletes no dialog.
    static FilterDialogCache cache;
    return cache;
}

FilterDialog* FilterDialogCache::GetDialog(const Filter& filter)
{
    FilterDialog* dialog = FindDialog(filter);
    if (dialog == nullptr) {
        dialog = CreateDialog(filter);
        if (dialog == nullptr)
            return nullptr;
        Add(dialog);
    }
    // For a dialog just built this repeats the constructor's fill; for a reused one it replaces
    // the rules left from its last use.
    dialog->SetFilter(filter);
    return dialog;
}

FilterDialog* FilterDialogCache::FindDialog(const Filter& filter) const
{
    for (FilterDialog* dialog : m_dialogs) {
        if (dialog != nullptr && dialog->GetKind() == filter.GetKind())
            return dialog;
    }
    return nullptr;
}

FilterDialog* FilterDialogCache::CreateDialog(const Filter& filter) const
{
    FilterDialog* dialog = nullptr;
    switch (filter.GetKind()) {
    case kPerson: dialog = new PersonFilterDialog(nullptr, filter); break;
    case kClub: dialog = new ClubFilterDialog(nullptr, filter); break;
    case kNation: dialog = new NationFilterDialog(nullptr, filter); break;
    case kCity: dialog = new CityFilterDialog(nullptr, filter); break;
    case kCompetition: dialog = new CompetitionFilterDialog(nullptr, filter); break;
    case kStadium: dialog = new StadiumFilterDialog(nullptr, filter); break;
    case kInjury: dialog = new InjuryFilterDialog(nullptr, filter); break;
    case kMediaSource: dialog = new MediaSourceFilterDialog(nullptr, filter); break;
    case kLanguage: dialog = new LanguageFilterDialog(nullptr, filter); break;
    case kAward: dialog = new AwardFilterDialog(nullptr, filter); break;
    // The filter's own kind is stored, not a common one, so FindDialog finds this dialog again and
    // two such kinds never share an instance.
    default: dialog = new FilterDialog(nullptr, filter, wxS("SimpleFilterDialog"), filter.GetKind()); break;
    }
    if (!dialog->IsLoaded()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

void FilterDialogCache::Add(FilterDialog* dialog)
{
    DropDestroyed();
    m_dialogs.emplace_back(dialog);
}

unsigned int FilterDialogCache::GetCount() const
{
    return static_cast<unsigned int>(
        std::count_if(m_dialogs.begin(), m_dialogs.end(), [](FilterDialog* dialog) { return dialog != nullptr; }));
}

FilterDialog* FilterDialogCache::GetAt(unsigned int index) const
{
    for (FilterDialog* dialog : m_dialogs) {
        // The index is counted down only on live entries: with A, a destroyed one and B, index 1
        // drops to 0 at A, skips the gap and returns B.
        if (dialog != nullptr && index-- == 0)
            return dialog;
    }
    return nullptr;
}

void FilterDialogCache::DestroyAll()
{
    std::vector<wxWeakRef<FilterDialog>> dialogs;
    // The member list is emptied before any dialog goes, so code that runs during the destruction
    // and asks the cache finds nothing half destroyed.
    dialogs.swap(m_dialogs);
    for (FilterDialog* dialog : dialogs) {
        if (dialog == nullptr)
            continue;
        // A dialog on screen ends its modal loop first; the toolkit deletes
        // it once the loop has returned.
        if (dialog->IsModal()) {
            // EditFilter, waiting in ShowModal, gets wxID_CANCEL and returns false without
            // touching the caller's filter.
            dialog->EndModal(wxID_CANCEL);
            dialog->Destroy();
        } else {
            delete dialog;
        }
    }
}

bool FilterDialogCache::EditFilter(wxWindow* parent, const Filter& filter, Filter& edited)
{
    // Checked before the dialog is filled: a search opened from a picker of
    // the dialog on screen must not overwrite what the user is editing.
    FilterDialog* shown = FindDialog(filter);
    if (shown != nullptr && shown->IsShown())
        return false;
    FilterDialog* dialog = GetDialog(filter);
    if (dialog == nullptr)
        return false;
    // The dialog outlives the window it was first opened over: it is
    // placed over the one that asks each time.
    CentreOnOwnerWindow(*dialog, parent);
    if (dialog->ShowModal() != wxID_OK)
        return false;
    // OK runs the dialog's Validate before the modal loop ends, so the copy already holds what the
    // controls show. On any other outcome edited keeps its old value.
    edited = *dialog->GetFilter();
    return true;
}

void FilterDialogCache::DropDestroyed()
{
    m_dialogs.erase(std::remove_if(m_dialogs.begin(), m_dialogs.end(),
                        [](const wxWeakRef<FilterDialog>& dialog) { return dialog.get() == nullptr; }),
        m_dialogs.end());
}
