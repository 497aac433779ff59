#ifndef VEX_EDITOR_RECORDPANELCACHE_H
#define VEX_EDITOR_RECORDPANELCACHE_H

#include "editor/base/DatabaseRecordPanel.h"
#include "editor/frame/RecordPanelFactory.h"

#include <wx/gdicmn.h>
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

    // The size the roomiest layouts need: the panel of each factory line
    // marked sizesWindow, from the cache or built hidden with parent and
    // kept (a panel that showed a record needs what the record's texts
    // need). A zero size when no line is marked.
    wxSize GetRoomiestLayoutSize(wxWindow* parent);

    void Add(DatabaseRecordPanel* panel);
    // Panels held, those destroyed since included.
    size_t GetCount() const { return m_panels.size(); }
    // Forgets every panel; destroying them is the caller's task. Building
    // ahead starts again from the first factory.
    void Clear()
    {
        m_panels.clear();
        m_nextAhead = 0;
    }

    // Builds, hidden, the panel of the next factory whose pair has none
    // cached yet, and caches it; false when every factory was tried since
    // the last Clear. A panel takes a good part of a second to build on a
    // busy machine the first time its section is shown; the main window
    // builds them this way while it is idle, one at a time, when building
    // ahead is on.
    bool BuildNextAhead(wxWindow* parent);
    // The editor's program turns building ahead on; tests build a panel
    // only when they show it, unless they turn it on themselves.
    void SetBuildsAhead(bool on) { m_buildsAhead = on; }
    bool BuildsAhead() const { return m_buildsAhead; }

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
    // Builds, hidden, and caches the factory's panel; null when it could
    // not be built.
    DatabaseRecordPanel* BuildHidden(const RecordPanelFactory& factory, wxWindow* parent);
    const RecordPanelFactory* FindFactory(int recordType, uint32_t section) const;

    std::vector<wxWeakRef<DatabaseRecordPanel>> m_panels;
    std::vector<RecordPanelFactory> m_factories;
    // The factory building ahead tries next.
    size_t m_nextAhead = 0;
    bool m_buildsAhead = false;
};

#endif
