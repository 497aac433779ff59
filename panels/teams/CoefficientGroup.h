#ifndef VEX_PANELS_COEFFICIENTGROUP_H
#define VEX_PANELS_COEFFICIENTGROUP_H

#include "panels/binding/FieldBinder.h"
#include "panels/binding/Fields.h"

#include <algorithm>
#include <iterator>
#include <memory>

// The continental coefficients of a club or a nation, season by season: a
// decimal control per season ("UEFACoefficient0", "UEFACoefficient1" ...)
// and their total ("TotalUEFACoefficient", five decimals), shown again
// after each change. Record answers GetUEFACoefficient(season),
// SetUEFACoefficient(season, float) and GetTotalUEFACoefficient(); it keeps
// what it can of a value (a club thousandths), and the total shows what it
// kept. The total is the record's, which may count seasons not edited here.
template <class Record> std::unique_ptr<PanelPart<Record>> CoefficientGroup(size_t seasons)
{
    // A nation edits six seasons, a club five.
    static const char* const kNames[]
        = { "UEFACoefficient0", "UEFACoefficient1", "UEFACoefficient2", "UEFACoefficient3", "UEFACoefficient4",
              "UEFACoefficient5" };
    using F = Fields<Record>;
    FieldTable<Record> table;
    for (size_t season = 0; season < std::min(seasons, std::size(kNames)); ++season)
        table.push_back(F::Double(
            kNames[season], [season](const Record& record) { return record.GetUEFACoefficient(season); },
            [season](Record& record, double value) { record.SetUEFACoefficient(season, static_cast<float>(value)); })
                            .After(AfterChange::kShowDisplays));
    // Written in the C locale, as every decimal the editor shows.
    table.push_back(F::Label("TotalUEFACoefficient", [](const Record& record) {
        return wxString::FromCDouble(static_cast<double>(record.GetTotalUEFACoefficient()), 5);
    }));
    return std::make_unique<FieldBinder<Record>>(std::move(table));
}

#endif
