#ifndef VEX_EDITOR_RECORDPANELCACHE_H
#define VEX_EDITOR_RECORDPANELCACHE_H

#include "editor/base/DatabaseRecordPanel.h"
#include "editor/frame/RecordPanelFactory.h"

#include <wx/weakref.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class DatabaseRecord;
class wxWindow;

// The record panels built so far, one per record type and section (or one
// for every section of a type), reused for every record shown until a load
// or a change of the interface language empties the cache. Building a panel
// is costly; the main window never builds one itself.
//
// The cache owns no panel: each is a child of the window it was built with
// (the main window's section area). A panel destroyed with its window
// drops out of the cache by itself.
class RecordPanelCache
{
public:
    static RecordPanelCache& Get();

    // The panel for a record of the type in the section, found or built,
    // after ShowPage(section); null when no panel class serves the pair.
    DatabaseRecordPanel* GetPanel(int recordType, uint32_t section, wxWindow* parent);
    // The first cached panel of the type whose panel id is "NULL" or the section.
    DatabaseRecordPanel* FindPanel(int recordType, uint32_t section) const;
    // A new panel from the factory table, not cached; null for a pair
    // without a panel class.
    DatabaseRecordPanel* CreatePanel(int recordType, uint32_t section, wxWindow* parent) const;
    // A panel class serves the pair: a record of the type can be shown in
    // the section.
    bool HasPanelFor(int recordType, uint32_t section) const;

    void Add(DatabaseRecordPanel* panel);
    // Panels held, those destroyed since included.
    size_t GetCount() const { return m_panels.size(); }
    // Forgets every panel; destroying them is the caller's task.
    void Clear() { m_panels.clear(); }

    // Every cached panel that shows record lets go of it.
    void ReleaseRecord(const DatabaseRecord* record);

    // Puts a factory in front of the table's, so that it serves its pair
    // first (tests give a record type a stand-in panel this way), and takes
    // it away again. RemoveFactory removes the first line added for
    // exactly that type and section.
    void AddFactory(const RecordPanelFactory& factory);
    void RemoveFactory(int recordType, uint32_t section);
    // The factories in use, in the order they are asked, and a whole
    // table to use instead (tests take a kind's panels away this way).
    const std::vector<RecordPanelFactory>& GetFactories() const { return m_factories; }
    void SetFactories(std::vector<RecordPanelFactory> factories) { m_factories = std::move(factories); }

private:
    RecordPanelCache();
    const RecordPanelFactory* FindFactory(int recordType, uint32_t section) const;

    std::vector<wxWeakRef<DatabaseRecordPanel>> m_panels;
    std::vector<RecordPanelFactory> m_factories;
};

#endif
