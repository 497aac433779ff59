#include "panels/single/MediaSourcePanel.h"

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/MediaSourceLabels.h"
#include "world/NationTable.h"
#include "world/RegionTable.h"

namespace {

// The table the area is picked from for the source's scope: none for a
// worldwide source or a scope without a meaning.
BaseDatabaseTable* AreaTableOf(const MediaSource& source)
{
    const Database& db = *Database::Get();
    switch (source.GetScope()) {
    case MediaSource::kClubScope:
        return db.GetClubTable();
    case MediaSource::kLocalScope:
        return db.GetCityTable();
    case MediaSource::kRegionalScope:
        return db.GetRegionTable();
    case MediaSource::kNationalScope:
        return db.GetNationTable();
    case MediaSource::kContinentalScope:
        return db.GetContinentTable();
    case MediaSource::kCompetitionScope:
        return db.GetCompetitionTable();
    default:
        return nullptr;
    }
}

// An area can be picked only where the scope names its table.
bool HasAreaTable(const MediaSource& source)
{
    return AreaTableOf(source) != nullptr;
}

FieldTable<MediaSource> MediaSourceFields()
{
    using F = Fields<MediaSource>;
    return {
        F::LanguageText("ShortName", &MediaSourceLang::GetShortName),
        F::LanguageText("LongName", &MediaSourceLang::GetLongName),
        F::EditButton("EditShortName", wxTRANSLATE("Edit Short Name"), &MediaSourceLang::GetShortName,
            &MediaSourceLang::SetShortName),
        F::EditButton("EditLongName", wxTRANSLATE("Edit Long Name"), &MediaSourceLang::GetLongName,
            &MediaSourceLang::SetLongName),
        F::Text("Url", &MediaSource::GetUrl, &MediaSource::SetUrl),
        F::Choice("Type", vex::kMediaSourceTypes, &MediaSource::GetType, &MediaSource::SetType,
            ChoiceWrite::kWhenDifferent),
        F::Choice("Period", vex::kMediaSourcePeriods, &MediaSource::GetPeriod, &MediaSource::SetPeriod,
            ChoiceWrite::kWhenDifferent),
        // Another scope clears the area: the picker then offers the new
        // scope's table with no record.
        F::Choice("Scope", vex::kMediaSourceScopes, &MediaSource::GetScope, &MediaSource::SetScope,
            ChoiceWrite::kWhenDifferent)
            .After(AfterChange::kRefresh),
        F::PickerOverTableOf("Area", &AreaTableOf, &MediaSource::GetArea, &MediaSource::SetArea)
            .EnabledWhen(&HasAreaTable),
    };
}

} // namespace

MediaSourcePanel::MediaSourcePanel(wxWindow* parent)
    : RecordPanel(parent, "MediaSourcePanel", vex::RecordType::kMediaSource,
        vex::Section::kMediaSourceDetails, MediaSourceFields())
{
    OwnValuesInCurrentLanguage();
}
