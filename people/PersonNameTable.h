#ifndef VEX_PEOPLE_PERSONNAMETABLE_H
#define VEX_PEOPLE_PERSONNAMETABLE_H

#include "core/DatabaseTable.h"
#include "people/PersonName.h"

#include <wx/string.h>

class Nation;

// The shared names of one kind (first, second or common names).
class PersonNameTable : public DatabaseTable<PersonName>
{
public:
    PersonNameTable();

    // Sorts the names by ComparePersonNames and numbers them.
    void OrderForSave(DatabaseProgress* progress) override;

    // The name of that text (case counts) under that nation, counted once
    // more; a new name with count 1 when there is none. A name whose count
    // is full is not shared any further.
    PersonName* FindOrAdd(const wxString& text, Nation* nation);
    // One user less; at zero the name, and every common-name link that
    // names it, is removed and deleted. Null is ignored.
    void Release(PersonName* name);
};

#endif
