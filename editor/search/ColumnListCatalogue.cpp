/*
 * Keeps the column lists of an XML file in memory and answers them by record type or by position.
 * Each query goes through LoadOnce first, so the file is read at the first question and not at
 * start-up. The catalogue owns the lists, so the pointers it hands out die at the next Load or
 * Reset.
 */
#include "editor/search/ColumnListCatalogue.h"

#include "editor/base/EditorHost.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

namespace {

const wxChar kColumnsFileName[] = wxS("EditorColumns.xml");
const wxChar kRootName[] = wxS("editor_columns");

} // namespace

ColumnListCatalogue& ColumnListCatalogue::Get()
{
    static ColumnListCatalogue catalogue;
    return catalogue;
}

bool ColumnListCatalogue::Load(const wxString& path)
{
    // Set before anything can fail, so a missing or damaged file is not tried again at each query;
    // Reset allows a new try.
    m_loaded = true;
    m_lists.clear();
    if (!wxFileName::FileExists(path))
        return false;
    wxXmlDocument document;
    {
        // A damaged file leaves the lists empty, without a message box.
        wxLogNull quiet;
        if (!document.Load(path, wxS("UTF-8")))
            return false;
    }
    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != kRootName)
        return false;
    for (const wxXmlNode* child = root->GetChildren(); child != nullptr; child = child->GetNext()) {
        auto list = std::make_unique<DBClassColumnList>();
        if (list->ReadXml(child))
            m_lists.push_back(std::move(list));
    }
    return true;
}

void ColumnListCatalogue::LoadOnce()
{
    if (m_loaded)
        return;
    const wxString dataFolder = GetEditorDataFolder();
    // Before the data folder is known there is nothing to read yet.
    if (dataFolder.empty())
        return;
    // Load sets m_loaded itself; the early return above leaves it false, so a later query tries
    // again.
    Load(wxFileName(dataFolder, kColumnsFileName).GetFullPath());
}

const DBClassColumnList* ColumnListCatalogue::Find(int32_t recordType)
{
    LoadOnce();
    for (const auto& list : m_lists) {
        if (list->GetRecordType() == recordType)
            return list.get();
    }
    return nullptr;
}

size_t ColumnListCatalogue::GetCount()
{
    LoadOnce();
    return m_lists.size();
}

const DBClassColumnList* ColumnListCatalogue::Item(size_t index)
{
    LoadOnce();
    return index < m_lists.size() ? m_lists[index].get() : nullptr;
}

void ColumnListCatalogue::Reset()
{
    m_loaded = false;
    m_lists.clear();
}
