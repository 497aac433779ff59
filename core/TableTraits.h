#ifndef VEX_CORE_TABLETRAITS_H
#define VEX_CORE_TABLETRAITS_H


#include <cstdint>

// What differs between record tables apart from their record class: the
// type number their constructor passes and how the load and save sequences
// treat them. The resolving pass of a load and the sorting pass of a save
// take exactly the tables whose traits ask for them (their texts and places
// are in DatabaseFileLayout). Each table class states its own as data:
//   TableTraits(vex::RecordType::kCity, TableTraits::kNamed | TableTraits::kEdited | TableTraits::kLinked)
struct TableTraits
{
    enum Flag : uint32_t {
        kLanguageEntries = 1u << 0,
        kEditorAdds = 1u << 1,
        kEditorRemoves = 1u << 2,
        kRenumberBeforeSave = 1u << 3,
        kResolveAfterLoad = 1u << 4,

        // The usual combinations.
        kNamed = kLanguageEntries,
        kEdited = kEditorAdds | kEditorRemoves | kRenumberBeforeSave,
        kLinked = kResolveAfterLoad,
    };

    TableTraits() = default;
    TableTraits(int32_t typeNumber, uint32_t flags)
        : type(typeNumber)
        , languageEntries((flags & kLanguageEntries) != 0)
        , editorAdds((flags & kEditorAdds) != 0)
        , editorRemoves((flags & kEditorRemoves) != 0)
        , renumberBeforeSave((flags & kRenumberBeforeSave) != 0)
        , resolveAfterLoad((flags & kResolveAfterLoad) != 0)
    {
    }

    int32_t type = 0;                 // record type number, 0 for none
    bool languageEntries = false;     // has a section in each lang_db.dat language block
    bool editorAdds = false;          // the editor adds records to it
    bool editorRemoves = false;       // the editor removes records from it
    bool renumberBeforeSave = false;  // OrderForSave before saving (names and people sort)
    bool resolveAfterLoad = false;    // ResolvePointers after loading
};

#endif
