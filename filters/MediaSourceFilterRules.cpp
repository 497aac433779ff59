// The list rules of the media source filter.

#include "filters/MediaSourcePeriodFilterRule.h"
#include "filters/MediaSourceScopeFilterRule.h"
#include "filters/MediaSourceTypeFilterRule.h"
#include "world/MediaSource.h"
#include "world/MediaSourceLabels.h"

#include <wx/intl.h>

namespace {

// Gives null for a record of another class, which lets the GetCode() methods below refuse it
// instead of reading a field it does not have.
const MediaSource* AsMediaSource(const DatabaseRecord& record)
{
    return dynamic_cast<const MediaSource*>(&record);
}

} // namespace

MediaSourceTypeFilterRule::MediaSourceTypeFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    // The value matches the default passed to the base constructor, so choosing Any returns the
    // rule to its inactive state.
    AddChoice(0, _("Any"));
    // Starting at 1 keeps the vocabulary from adding another choice for 0, which Any already
    // holds.
    AddChoices(vex::kMediaSourceTypes, 1, 9);
}

bool MediaSourceTypeFilterRule::GetLabel(wxString& label) const
{
    // A fixed name for finding the dialog's controls, not text to translate; changing it would
    // break that lookup.
    label = "Type";
    return true;
}

bool MediaSourceTypeFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const MediaSource* source = AsMediaSource(record);
    if (source == nullptr)
        return false;
    // Reached only for a media source; on the false path the caller's code is left unchanged.
    code = source->GetType();
    return true;
}

MediaSourcePeriodFilterRule::MediaSourcePeriodFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    AddChoice(0, _("Any"));
    // Entries come in the vocabulary's order, not sorted by code, and those outside 1 to 15 are
    // left out.
    AddChoices(vex::kMediaSourcePeriods, 1, 15);
}

bool MediaSourcePeriodFilterRule::GetLabel(wxString& label) const
{
    label = "Period";
    return true;
}

bool MediaSourcePeriodFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const MediaSource* source = AsMediaSource(record);
    if (source == nullptr)
        return false;
    code = source->GetPeriod();
    return true;
}

MediaSourceScopeFilterRule::MediaSourceScopeFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    AddChoice(0, _("Any"));
    // Any keeps index 0 because it was added before these entries, codes 1 to 7.
    AddChoices(vex::kMediaSourceScopes, 1, 7);
}

bool MediaSourceScopeFilterRule::GetLabel(wxString& label) const
{
    label = "Scope";
    return true;
}

bool MediaSourceScopeFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const MediaSource* source = AsMediaSource(record);
    if (source == nullptr)
        return false;
    code = source->GetScope();
    return true;
}
