#ifndef VEX_CORE_TABLETRAITS_H
#define VEX_CORE_TABLETRAITS_H

#include <cstdint>

// What differs between record tables apart from their record class: the
// type number their constructor passes and how the load and save sequences
// treat them. Each table class states its own as data.
struct TableTraits
{
    int32_t type = 0;                 // record type number, 0 for none
    bool languageEntries = false;     // has a section in each lang_db.dat language block
    bool editorAdds = false;          // the editor adds records to it
    bool editorRemoves = false;       // the editor removes records from it
    bool renumberBeforeSave = false;  // SetIndices (or a sort) before saving
    bool sortBeforeSave = false;      // sorted before saving (people, names)
    bool resolveAfterLoad = false;    // ResolvePointers after loading
};

#endif
