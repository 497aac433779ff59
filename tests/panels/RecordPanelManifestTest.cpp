#include "panels/PanelTestSupport.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/XrcControl.h"
#include "editor/frame/RecordPanelFactory.h"
#include "gui/GuiTestHelpers.h"
#include "panels/RecordPanelFactories.h"
#include "tools/panelxrc/PanelLayout.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pair = std::pair<int, uint32_t>;

// National teams have no panel of their own (a list shows a national
// team's nation instead).
bool IsKindWithoutPanels(int recordType)
{
    return recordType == vex::RecordType::kNationalTeam;
}

bool HasFactory(const Pair& pair)
{
    for (const RecordPanelFactory& factory : GetRecordPanelFactories())
        if (factory.recordType == pair.first && (factory.section == vex::kNullCode || factory.section == pair.second))
            return true;
    return false;
}

void CollectSections(const DBSectionArray& sections, std::set<Pair>& pairs)
{
    for (size_t i = 0; i < sections.GetCount(); ++i) {
        const DatabaseRecordSection* section = sections.GetAt(i);
        if (const auto* group = dynamic_cast<const DBSectionArray*>(section))
            CollectSections(*group, pairs);
        else if (section != nullptr && sections.GetRecord() != nullptr)
            pairs.insert({ sections.GetRecord()->GetRecordType(), section->GetCode() });
    }
}

wxString Describe(const Pair& pair)
{
    wxString code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code += static_cast<char>((pair.second >> shift) & 0xff);
    return wxString::Format("type %d section %s", pair.first, code);
}

class RecordPanelManifestTest : public RecordPanelFixture
{
};

} // namespace

// Every line of the factory table builds its panel, which answers the line's
// type (and section, where the line names one), and every control a panel
// binds is in its resource with the class the code expects.
TEST_F(RecordPanelManifestTest, EveryFactoryBuildsItsPanelWithEveryBoundControl)
{
    for (const RecordPanelFactory& factory : GetRecordPanelFactories()) {
        SCOPED_TRACE(Describe({ factory.recordType, factory.section }));
        DatabaseRecordPanel* panel = factory.make(m_panel, factory.recordType);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetRecordType(), factory.recordType);
        if (factory.section != vex::kNullCode) {
            EXPECT_EQ(panel->GetPanelId(), factory.section);
        }
        for (const FoundControl& found : FindBoundControls(panel)) {
            EXPECT_NE(FindXrcWindow(found.owner, found.bound.name, found.bound.controlClass, false), nullptr)
                << found.bound.name << " of class " << found.bound.controlClass->GetClassName();
        }
        panel->Destroy();
    }
}

// The cache takes the first line of the table that serves a pair, a line
// for every section of its type (vex::kNullCode) included: every line is
// the first for its own pair, so no line lies unreached behind another.
TEST_F(RecordPanelManifestTest, NoFactoryLineIsHiddenByAnEarlierOne)
{
    const std::vector<RecordPanelFactory>& lines = GetRecordPanelFactories();
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t earlier = 0; earlier < i; ++earlier) {
            const RecordPanelFactory& first = lines[earlier];
            EXPECT_FALSE(first.recordType == lines[i].recordType
                && (first.section == vex::kNullCode || first.section == lines[i].section))
                << "the line for " << Describe({ lines[i].recordType, lines[i].section })
                << " is never reached: the earlier line for " << Describe({ first.recordType, first.section })
                << " serves it";
        }
    }
}

// Every section a record of the built database offers has a panel.
TEST_F(RecordPanelManifestTest, EverySectionARecordOffersHasAPanel)
{
    std::set<Pair> offered;
    for (BaseDatabaseTable* table : Database::Get()->GetRecordTables())
        for (DatabaseRecord* record : RecordsOf(table)) {
            DBSectionArray sections(record);
            if (record->GetSections(sections))
                CollectSections(sections, offered);
        }
    ASSERT_FALSE(offered.empty());
    for (const Pair& pair : offered) {
        if (IsKindWithoutPanels(pair.first)) {
            EXPECT_FALSE(HasFactory(pair)) << Describe(pair);
        } else {
            EXPECT_TRUE(HasFactory(pair)) << Describe(pair) << " has no panel";
        }
    }
}

// Every control a generated resource names is bound by some panel of the
// factory table, or its field list marks it as layout only.
TEST_F(RecordPanelManifestTest, EveryGeneratedControlIsBoundOrLayoutOnly)
{
    std::set<std::string> bound;
    for (const RecordPanelFactory& factory : GetRecordPanelFactories()) {
        DatabaseRecordPanel* panel = factory.make(m_panel, factory.recordType);
        ASSERT_NE(panel, nullptr);
        for (const FoundControl& found : FindBoundControls(panel))
            bound.insert(found.bound.name);
        panel->Destroy();
    }
    // The lists sit beside their panels' code, a folder per record kind.
    wxFileName panels = wxFileName::DirName(SourceResourcesFolder());
    panels.RemoveLastDir();
    panels.AppendDir("panels");
    wxArrayString lists;
    wxDir::GetAllFiles(panels.GetPath(), &lists, "*.fields");
    ASSERT_FALSE(lists.empty());
    for (const wxString& list : lists) {
        SCOPED_TRACE(list.ToStdString());
        wxString text;
        wxFFile file(list, "rb");
        ASSERT_TRUE(file.IsOpened() && file.ReadAll(&text, wxConvUTF8));
        wxString xrc;
        wxString error;
        wxArrayString names;
        ASSERT_TRUE(WritePanelXrc(text, list, xrc, error, &names)) << error;
        for (const wxString& name : names)
            EXPECT_EQ(bound.count(name.ToStdString()), 1u) << name << " is neither bound nor marked layoutonly";
    }
}
