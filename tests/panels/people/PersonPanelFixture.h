#ifndef VEX_TESTS_PANELS_PERSONPANELFIXTURE_H
#define VEX_TESTS_PANELS_PERSONPANELFIXTURE_H

#include "core/DBSectionArray.h"
#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/RecordPicker.h"
#include "gui/GuiTestHelpers.h"
#include "panels/PanelTestSupport.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"

#include <wx/checkbox.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

// The person panels' suites: the living people of the built database, a
// person found by a rule, a control found by name, and the sections a
// person offers.
class PersonPanelFixture : public RecordPanelFixture
{
protected:
    static std::vector<ActualPerson*> People()
    {
        std::vector<ActualPerson*> people;
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetPersonTable()))
            if (auto* person = dynamic_cast<ActualPerson*>(record))
                people.push_back(person);
        return people;
    }
    // The first person the rule accepts after skipping as many.
    static ActualPerson* FirstWith(const std::function<bool(const ActualPerson&)>& rule, size_t skip = 0)
    {
        for (ActualPerson* person : People())
            if (rule(*person) && skip-- == 0)
                return person;
        return nullptr;
    }
    static bool IsPlayer(const ActualPerson& person) { return person.IsPlayer(true); }
    static std::function<bool(const ActualPerson&)> OfType(uint8_t type)
    {
        return [type](const ActualPerson& person) { return person.GetPersonType() == type; };
    }
    template <class T = wxWindow> static T* Named(wxWindow* panel, const wxString& name)
    {
        return dynamic_cast<T*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    static std::set<uint32_t> SectionsOf(ActualPerson& person)
    {
        DBSectionArray sections(&person);
        person.GetSections(sections);
        std::set<uint32_t> codes;
        for (size_t i = 0; i < sections.GetCount(); ++i)
            codes.insert(sections.GetAt(i)->GetCode());
        return codes;
    }
    // The user picks the record (null: unticks the picker) in the picker
    // named name; answers whether a handler took the change.
    static bool Pick(wxWindow* panel, const wxString& name, DatabaseRecord* record)
    {
        auto* picker = Named<RecordPicker>(panel, name);
        if (picker == nullptr)
            return false;
        picker->SetRecord(record);
        DBRecordClientData data;
        data.SetRecord(record);
        return SendControlEvent(picker, RecordPickerChanged, 0, &data);
    }
    // The user sets the date (the null date: clears it) in the date control
    // named name.
    static bool SetDate(wxWindow* panel, const wxString& name, const ShortDate& date)
    {
        auto* control = Named<DatePanel>(panel, name);
        if (control == nullptr)
            return false;
        control->SetDate(date);
        DateClientData data;
        data.SetDate(date);
        return SendControlEvent(control, DatePanelChanged, 0, &data);
    }
    // Ticks the rows and presses the grid's delete button.
    static void DeleteTicked(wxWindow* panel, const char* row, const char* button, std::initializer_list<int> rows)
    {
        for (int index : rows)
            Named<wxCheckBox>(panel, wxString::Format(row, index))->SetValue(true);
        SendCommand(Named(panel, button), wxEVT_BUTTON);
    }
};

#endif
