/*
 * Carries out the steps the nation list panel tests share: making a section's panel, picking a
 * record and double-clicking a row.
 */
#include "panels/nations/NationListPanelFixture.h"

#include "core/RecordTypes.h"
#include "gui/ControlFixture.h"

void NationListPanelFixture::MakeListPanel(uint32_t section, const char* list, const char* add, const char* remove)
{
    m_listPanel = MakePanel(vex::RecordType::kNation, section);
    ASSERT_NE(m_listPanel, nullptr);
    m_list = Find<PropertiedListCtrl>(list);
    m_add = Find<wxButton>(add);
    m_delete = Find<wxButton>(remove);
    ASSERT_TRUE(m_list != nullptr && m_add != nullptr && m_delete != nullptr);
}

bool NationListPanelFixture::Pick(RecordPicker* picker, DatabaseRecord* record)
{
    // The picker and the event carry the same record, null included.
    picker->SetRecord(record);
    DBRecordClientData data;
    data.SetRecord(record);
    return SendControlEvent(picker, RecordPickerChanged, 0, &data);
}

std::vector<DatabaseRecord*> NationListPanelFixture::Activate()
{
    // The recorder has to exist before the event is sent, or the requests it causes would be
    // missed.
    EventRecorder shown(m_frame, { ShowRecordRequested });
    SendControlEvent(m_list, PropertiedListActivated);
    std::vector<DatabaseRecord*> records;
    for (const RecordedEvent& event : shown.Events())
        records.push_back(event.record);
    return records;
}
