#include "editor/controls/ChoiceListHighlight.h"

#include <wx/combobox.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace {

#ifdef __WXGTK__
// The toolkit's own calls, found where wxWidgets loaded them (the build
// has no toolkit headers); null when one is missing.
template <class Function> Function ToolkitCall(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
}

// The open list is a menu the box keeps; its highlighted item goes.
void TakeHighlightOff(wxComboBox& box)
{
    using Pointer = void* (*)(void*);
    static const auto popupOf = ToolkitCall<Pointer>("gtk_combo_box_get_popup_accessible");
    static const auto widgetOf = ToolkitCall<Pointer>("gtk_accessible_get_widget");
    static const auto menuShellType = ToolkitCall<unsigned long (*)()>("gtk_menu_shell_get_type");
    static const auto isA = ToolkitCall<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static const auto deselect = ToolkitCall<void (*)(void*)>("gtk_menu_shell_deselect");
    if (popupOf == nullptr || widgetOf == nullptr || menuShellType == nullptr || isA == nullptr
        || deselect == nullptr)
        return;
    void* accessible = popupOf(box.GetHandle());
    void* list = accessible != nullptr ? widgetOf(accessible) : nullptr;
    // A theme may show the list as a tree instead, which highlights nothing
    // of its own.
    if (list != nullptr && isA(list, menuShellType()) != 0)
        deselect(list);
}
#else
void TakeHighlightOff(wxComboBox&)
{
}
#endif

} // namespace

void HighlightNoItemUntilChosen(wxComboBox* box)
{
    // The toolkit highlights its item after the list reports itself open:
    // the highlight is taken off once that report is handled.
    box->Bind(wxEVT_COMBOBOX_DROPDOWN, [box](wxCommandEvent& event) {
        event.Skip();
        if (box->GetSelection() != wxNOT_FOUND)
            return;
        // A box that goes first takes the call with it.
        box->CallAfter([box] {
            if (box->GetSelection() == wxNOT_FOUND)
                TakeHighlightOff(*box);
        });
    });
}
