/*
 * Supplies the panel that shows a given record type and section, building it from a registered
 * factory the first time and reusing it afterwards. Factories must be added before a panel is
 * asked for; GetPanel searches the built panels first and the factories second. Panels can also be
 * built hidden ahead of need, at idle moments or to measure the window, and land in the same list,
 * so a later request finds them. The list holds weak references only: destroying a panel's window
 * empties its entry, and the next request builds a new one.
 */
#include "editor/frame/RecordPanelCache.h"

#include "editor/base/ResourcePanel.h"

#include <algorithm>

RecordPanelCache& RecordPanelCache::Get()
{
    static RecordPanelCache cache;
    return cache;
}

RecordPanelCache::RecordPanelCache() = default;

DatabaseRecordPanel* RecordPanelCache::GetPanel(int recordType, uint32_t section, wxWindow* parent)
{
    DatabaseRecordPanel* panel = FindPanel(recordType, section);
    if (panel == nullptr) {
        // A pair without a panel is asked for again each time; nothing is
        // kept for it.
        panel = CreatePanel(recordType, section, parent);
        if (panel == nullptr)
            return nullptr;
        Add(panel);
    }
    // Needed for reused panels as well, since one panel can serve several sections of its type.
    panel->ShowPage(section);
    return panel;
}

DatabaseRecordPanel* RecordPanelCache::FindPanel(int recordType, uint32_t section) const
{
    // Entries of destroyed panels stay in the list and are skipped. A panel whose id is the null
    // code answers for every section of its type; the first match in the order of building wins.
    for (const wxWeakRef<DatabaseRecordPanel>& panel : m_panels) {
        if (panel && panel->GetRecordType() == recordType
            && (panel->GetPanelId() == vex::kNullCode || panel->GetPanelId() == section))
            return panel.get();
    }
    return nullptr;
}

DatabaseRecordPanel* RecordPanelCache::CreatePanel(int recordType, uint32_t section, wxWindow* parent) const
{
    const RecordPanelFactory* factory = FindFactory(recordType, section);
    return factory != nullptr ? factory->make(parent, recordType) : nullptr;
}

bool RecordPanelCache::HasPanelFor(int recordType, uint32_t section) const
{
    return FindFactory(recordType, section) != nullptr;
}

// The list runs from the newest factory to the oldest, so when two fit, the one added later is
// used.
const RecordPanelFactory* RecordPanelCache::FindFactory(int recordType, uint32_t section) const
{
    for (const RecordPanelFactory& factory : m_factories) {
        if (factory.recordType == recordType
            && (factory.section == vex::kNullCode || factory.section == section))
            return &factory;
    }
    return nullptr;
}

// Builds at most one panel per call and returns true if it did, false once the factories are used
// up. With three factories, where the first has a panel already and the second fails, one call
// builds the third and returns true; the next returns false.
bool RecordPanelCache::BuildNextAhead(wxWindow* parent)
{
    // Each factory is tried once: one whose panel is not built (its
    // resource missing) is not asked again at every idle moment.
    while (m_nextAhead < m_factories.size()) {
        const RecordPanelFactory& factory = m_factories[m_nextAhead++];
        if (FindPanel(factory.recordType, factory.section) == nullptr
            && BuildHidden(factory, parent) != nullptr)
            return true;
    }
    return false;
}

DatabaseRecordPanel* RecordPanelCache::BuildHidden(const RecordPanelFactory& factory, wxWindow* parent)
{
    DatabaseRecordPanel* panel = factory.make(parent, factory.recordType);
    if (panel == nullptr)
        return nullptr;
    // Out of sight until a record is shown in it; the section area shows
    // only the panel it holds.
    panel->Hide();
    Add(panel);
    return panel;
}

wxSize RecordPanelCache::GetRoomiestLayoutSize(wxWindow* parent)
{
    wxSize room(0, 0);
    for (const RecordPanelFactory& factory : m_factories) {
        if (!factory.sizesWindow)
            continue;
        DatabaseRecordPanel* panel = FindPanel(factory.recordType, factory.section);
        if (panel == nullptr)
            panel = BuildHidden(factory, parent);
        // Width and height grow separately: best sizes of 800x400 and 600x700 give 800x700, which
        // may fit no single panel exactly.
        if (panel != nullptr)
            room.IncTo(panel->GetBestSize());
    }
    return room;
}

// Doesn't look for duplicates; callers search with FindPanel first.
void RecordPanelCache::Add(DatabaseRecordPanel* panel)
{
    if (panel != nullptr)
        m_panels.emplace_back(panel);
}

// Hidden panels are told too, as they may still hold a record they showed earlier.
void RecordPanelCache::ReleaseRecord(const DatabaseRecord* record)
{
    for (const wxWeakRef<DatabaseRecordPanel>& panel : m_panels) {
        if (panel)
            panel->ReleaseRecord(record);
    }
}

void RecordPanelCache::AddFactory(const RecordPanelFactory& factory)
{
    m_factories.insert(m_factories.begin(), factory);
}

void RecordPanelCache::RemoveFactory(int recordType, uint32_t section)
{
    // The section must be equal here; the null code is no wildcard. Only the newest match goes, so
    // an older factory for the same pair takes effect again. Panels already built stay.
    auto found = std::find_if(m_factories.begin(), m_factories.end(), [&](const RecordPanelFactory& factory) {
        return factory.recordType == recordType && factory.section == section;
    });
    if (found != m_factories.end())
        m_factories.erase(found);
}

// Null and panels of other kinds pass through unchanged. A resource panel that was not built is
// destroyed, so the caller must go on with the returned pointer, not the one it passed.
DatabaseRecordPanel* KeepIfBuilt(DatabaseRecordPanel* panel)
{
    const auto* loaded = dynamic_cast<const ResourcePanel*>(panel);
    if (loaded == nullptr || loaded->IsBuilt())
        return panel;
    panel->Destroy();
    return nullptr;
}
