/*
 * Binds a retired person's ID and names to the controls of one panel through a table that the
 * constructor passes to the panel base.
 */
#include "panels/people/RetiredPersonDetailsPanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"

namespace {

const FieldTable<RetiredPerson>& RetiredPersonFields()
{
    using F = Fields<RetiredPerson>;
    // Built on the first call and kept for the program's life, so later panels get the same table
    // by reference.
    static const FieldTable<RetiredPerson> table = {
        F::UniqueId("UniqueID"),
        F::Text("FirstName", &RetiredPerson::GetFirstName, &RetiredPerson::SetFirstName),
        F::Text("SecondName", &RetiredPerson::GetSecondName, &RetiredPerson::SetSecondName),
    };
    return table;
}

} // namespace

RetiredPersonDetailsPanel::RetiredPersonDetailsPanel(wxWindow* parent)
    : RecordPanel(parent, "RetiredPersonDetailsPanel", vex::RecordType::kPerson, vex::Section::kRetiredPersonDetails,
        RetiredPersonFields())
{
}
