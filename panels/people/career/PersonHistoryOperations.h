#ifndef VEX_PANELS_PERSONHISTORYOPERATIONS_H
#define VEX_PANELS_PERSONHISTORYOPERATIONS_H

#include "panels/binding/ListDetail.h"
#include "people/ActualPerson.h"

#include <algorithm>
#include <cstddef>

// What a person does with the lines of one of his histories (playing or
// non-playing), through its own list, add, delete and move members. A full
// history (255 lines) takes no more; a line dropped above the first row
// goes first.
template <class Entry>
typename ListDetail<ActualPerson, Entry>::Operations PersonHistoryOperations(
    void (ActualPerson::*list)(PropertiedArray&) const, bool (ActualPerson::*add)(Entry*),
    void (ActualPerson::*remove)(Entry*), bool (ActualPerson::*move)(Entry*, size_t))
{
    typename ListDetail<ActualPerson, Entry>::Operations operations;
    operations.list = [list](ActualPerson& person, PropertiedArray& entries) { (person.*list)(entries); };
    operations.add = [add](ActualPerson& person) -> Entry* {
        auto* entry = new Entry;
        if ((person.*add)(entry))
            return entry;
        delete entry;
        return nullptr;
    };
    operations.remove = [remove](ActualPerson& person, Entry* entry) { (person.*remove)(entry); };
    operations.move = [move](ActualPerson& person, Entry* entry, int row) {
        return (person.*move)(entry, static_cast<size_t>(std::max(row, 0)));
    };
    return operations;
}

#endif
