#ifndef VEX_EDITOR_RECORDPANELFACTORY_H
#define VEX_EDITOR_RECORDPANELFACTORY_H

#include <cstdint>
#include <vector>

class DatabaseRecordPanel;
class wxWindow;

// Builds a record panel as a child of parent. recordType is the type the
// entry serves (the kit panel, one class for clubs, teams and nations,
// reports it).
using RecordPanelMaker = DatabaseRecordPanel* (*)(wxWindow* parent, int recordType);

// One line of the panel factory table: the panel class for a record type
// and section; the section "NULL" stands for every section of the type.
// The main window takes its first size from the panels that need the most
// room, marked sizesWindow (building every panel would hold up the
// start).
struct RecordPanelFactory
{
    int recordType;
    uint32_t section;
    RecordPanelMaker make;
    bool sizesWindow = false;
};

// The mark of a line whose panel sizes the main window.
constexpr bool kSizesMainWindow = true;

// The panel, or null when it could not load its resource (it is then
// destroyed): a section whose panel is missing shows nothing new instead
// of an empty panel.
DatabaseRecordPanel* KeepIfBuilt(DatabaseRecordPanel* panel);

// A maker for a panel class constructed from its parent alone.
template <class Panel> DatabaseRecordPanel* MakeRecordPanel(wxWindow* parent, int)
{
    return KeepIfBuilt(new Panel(parent));
}

// A maker for a panel class that serves several record types and is told
// which one it reports (the kit panel).
template <class Panel> DatabaseRecordPanel* MakeRecordPanelFor(wxWindow* parent, int recordType)
{
    return KeepIfBuilt(new Panel(parent, recordType));
}

#endif
