/*
 * Turns a window kind into something on screen, picking records, sections and buttons with the
 * caller's random generator, so the same generator state over the same data gives the same picks.
 * BringUp shows records and search sections directly through the main window, while dialogs are
 * reached by a queued button click or menu command, so it returns before they open. The text it
 * returns therefore tells what was asked for, and a queued menu command can still be dropped when
 * its turn comes. AllWindowKinds builds the list of kinds, and the names in it are what
 * FindWindowKind and BringUp compare.
 */
#include "monkey/WindowKinds.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"
#include "database/Database.h"
#include "editor/controls/RecordPicker.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "filters/SearchRecord.h"

#include <wx/button.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <set>

namespace {

// Null also acts as a filter: AllWindowKinds leaves out a type without a name here, even when it
// has panels.
const char* NameOfType(int type)
{
    namespace Type = vex::RecordType;
    switch (type) {
    case Type::kPerson: return "person";
    case Type::kClub: return "club";
    case Type::kTeam: return "team";
    case Type::kNation: return "nation";
    case Type::kContinent: return "continent";
    case Type::kCity: return "city";
    case Type::kCompetition: return "competition";
    case Type::kStadium: return "stadium";
    case Type::kWeather: return "weather";
    case Type::kInjury: return "injury";
    case Type::kMediaSource: return "mediasource";
    case Type::kLanguage: return "language";
    case Type::kAward: return "award";
    case Type::kStageName: return "stagename";
    default: return nullptr;
    }
}

template <class T> const T& Any(const std::vector<T>& items, std::mt19937& random)
{
    // Both bounds are inclusive, so three items give an index from 0 to 2. The items must not be
    // empty, as size() - 1 would wrap around to the largest size_t.
    return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
}

// The sections of the record that a panel shows.
std::vector<uint32_t> ShownSections(DatabaseRecord* record)
{
    std::vector<uint32_t> codes;
    DBSectionArray sections(record);
    if (!record->GetSections(sections))
        return codes;
    for (size_t i = 0; i < sections.GetCount(); ++i) {
        const DatabaseRecordSection* section = sections.GetAt(i);
        // Groups are passed over, and the panel is looked up by record type and section code
        // together. An empty result makes ShowRandomRecord leave the main window as it is.
        if (section != nullptr && !section->IsGroup()
            && RecordPanelCache::Get().HasPanelFor(record->GetRecordType(), section->GetCode()))
            codes.push_back(section->GetCode());
    }
    return codes;
}

wxString ShowRandomRecord(int type, MainFrame& frame, std::mt19937& random)
{
    // An empty table has to be turned away before the draw, whose upper bound would otherwise be
    // -1.
    const BaseDatabaseTable* table = Database::Get()->GetTableOfType(type);
    if (table == nullptr || table->GetCount() == 0)
        return wxS("no record to show");
    const int32_t index = std::uniform_int_distribution<int32_t>(0, static_cast<int32_t>(table->GetCount()) - 1)(random);
    DatabaseRecord* record = table->GetRecord(index);
    const std::vector<uint32_t> sections = record != nullptr ? ShownSections(record) : std::vector<uint32_t>();
    if (sections.empty())
        return wxString::Format("record #%d has no section with a panel", index);
    const uint32_t section = Any(sections, random);
    frame.ShowRecord(record, section);
    return wxString::Format("show record #%d in section %08x", index, section);
}

void QueueClick(wxWindow* button)
{
    // QueueEvent takes ownership of the event, so it is made on the heap and not deleted here.
    auto* event = new wxCommandEvent(wxEVT_BUTTON, button->GetId());
    event->SetEventObject(button);
    button->GetEventHandler()->QueueEvent(event);
}

uint32_t AnySearchSection(std::mt19937& random)
{
    // Takes the codes of all sections, with no check for groups or panels as in ShownSections. Any
    // needs at least one of them.
    DBSectionArray sections(&SearchRecord::Get());
    SearchRecord::Get().GetSections(sections);
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < sections.GetCount(); ++i)
        codes.push_back(sections.GetAt(i)->GetCode());
    return Any(codes, random);
}

void CollectPickers(wxWindow* window, std::vector<wxWindow*>& buttons)
{
    // A disabled button is left out because a queued event, unlike a real click, would still reach
    // its handler.
    if (auto* picker = dynamic_cast<RecordPicker*>(window))
        if (wxWindow* button = picker->FindWindow(XRCID("SelectRecordButton")); button != nullptr && button->IsEnabled())
            buttons.push_back(button);
    for (wxWindow* child : window->GetChildren())
        CollectPickers(child, buttons);
}

// How many modal dialogs are open, native message boxes too.
class ModalDialogCount : public wxModalDialogHook
{
public:
    int Open() const { return m_open; }

protected:
    int Enter(wxDialog*) override
    {
        ++m_open;
        // wxID_NONE lets the dialog open as usual; another value would become its answer without
        // it being shown.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { --m_open; }

private:
    int m_open = 0;
};

} // namespace

void QueueMenuCommand(MainFrame& frame, int id)
{
    // A click that opens a modal dialog may still be on its way when the
    // command is chosen, and a real menu takes nothing while the dialog is
    // open. Sent anyway, a command ran inside the dialog's loop and deleted
    // the record the dialog was editing.
    static ModalDialogCount* const modal = [] {
        // Made and registered on the first call, then kept until the program ends, so later calls
        // share one count.
        auto* count = new ModalDialogCount;
        count->Register();
        return count;
    }();
    wxWeakRef<MainFrame> target(&frame);
    frame.CallAfter([target, id] {
        // Checked when the call runs, not when it is queued. A command that fails a check is
        // dropped, not tried again; target is null if the window was destroyed meanwhile.
        if (!target || !target->IsEnabled() || modal->Open() > 0)
            return;
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(target.get());
        target->GetEventHandler()->ProcessEvent(event);
    });
}

std::vector<WindowKind> AllWindowKinds()
{
    std::vector<WindowKind> kinds;
    std::set<int> types;
    // insert().second is true only the first time a type is seen, so a type with five section
    // panels still gives one kind.
    for (const RecordPanelFactory& factory : RecordPanelCache::Get().GetFactories())
        if (NameOfType(factory.recordType) != nullptr && types.insert(factory.recordType).second)
            kinds.push_back({ wxString::FromUTF8(NameOfType(factory.recordType)), factory.recordType });
    // A record type of 0 makes BringUp go by name. It has no test for "searchdialog", which is
    // what remains after the others, so a name added here needs its own branch there.
    for (const char* name : { "search", "chooser", "options", "filter", "searchdialog" })
        kinds.push_back({ wxString::FromUTF8(name), 0 });
    return kinds;
}

bool FindWindowKind(const wxString& name, WindowKind& kind)
{
    // The name must match exactly, case included; without a match, kind keeps its old value.
    for (const WindowKind& candidate : AllWindowKinds())
        if (candidate.name == name) {
            kind = candidate;
            return true;
        }
    return false;
}

wxString BringUp(const WindowKind& kind, MainFrame& frame, std::mt19937& random)
{
    if (kind.recordType != 0)
        return ShowRandomRecord(kind.recordType, frame, random);
    if (kind.name == wxS("search") || kind.name == wxS("filter")) {
        const uint32_t section = AnySearchSection(random);
        frame.ShowRecord(&SearchRecord::Get(), section);
        // Looked up only after ShowRecord, so that the button belongs to the section just shown.
        // Without one, a "filter" run is logged as a plain search section.
        wxWindow* filter = frame.GetSectionPanel()->FindWindow(XRCID("Filter"));
        if (kind.name == wxS("filter") && filter != nullptr) {
            QueueClick(filter);
            return wxString::Format("filter dialog of search section %08x", section);
        }
        return wxString::Format("search section %08x", section);
    }
    if (kind.name == wxS("chooser")) {
        const bool load = std::uniform_int_distribution<int>(0, 1)(random) == 0;
        QueueMenuCommand(frame, XRCID(load ? "LoadDatabaseMenuItem" : "SaveDatabaseAsMenuItem"));
        return load ? wxS("Load Database") : wxS("Save Database As");
    }
    if (kind.name == wxS("options")) {
        QueueMenuCommand(frame, XRCID("OptionsMenuItem"));
        return wxS("Options");
    }
    // A record picker's search dialog, from a person's panel.
    const wxString shown = ShowRandomRecord(vex::RecordType::kPerson, frame, random);
    std::vector<wxWindow*> buttons;
    // When no person could be shown, this looks at whichever panel is already there; shown still
    // carries the reason into the log.
    if (DatabaseRecordPanel* panel = frame.GetSectionPanel()->GetCurrentPanel())
        CollectPickers(panel, buttons);
    if (buttons.empty())
        return shown + wxS(", no picker there");
    QueueClick(Any(buttons, random));
    return shown + wxS(", a picker's search dialog");
}
