#ifndef VEX_CORE_BASEDATABASETABLE_H
#define VEX_CORE_BASEDATABASETABLE_H

#include "core/KeptLanguageBlock.h"
#include "core/Streamable.h"
#include "core/TableTraits.h"

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;
class DatabaseTables;
class DatabaseProgress;
class DatabaseRecord;
class Language;

// The table of one record kind as code that does not know the record class
// sees it: the search, and the Database's load and save sequences.
class BaseDatabaseTable : public Streamable
{
public:
    explicit BaseDatabaseTable(const TableTraits& traits) : m_traits(traits) {}
    ~BaseDatabaseTable() override = default;

    BaseDatabaseTable(const BaseDatabaseTable&) = delete;
    BaseDatabaseTable& operator=(const BaseDatabaseTable&) = delete;

    // Load and Save without progress.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    // The plain table form: int32 count, then per record a kind byte and
    // the record's body.
    virtual bool Load(BufferedDataInputStream& stream, DatabaseProgress* progress) = 0;
    virtual bool Save(BufferedDataOutputStream& stream, DatabaseProgress* progress) = 0;

    virtual uint32_t GetCount() const = 0;
    // The record at position, or null outside the table.
    virtual DatabaseRecord* GetRecord(int32_t position) const = 0;
    virtual DatabaseRecord* FindRecordByID(int32_t uniqueId) const = 0;

    // Deletes every record.
    virtual void Clear() = 0;
    // Gives every record its position as table index.
    virtual void SetIndices(DatabaseProgress* progress) = 0;
    // Before a save, for a table whose traits ask for it: puts the records
    // in the order the file holds them and numbers them. The base keeps
    // the order; a table that sorts (names, people) overrides it.
    virtual void OrderForSave(DatabaseProgress* progress) { SetIndices(progress); }
    // Lets every record turn its stored numbers into records.
    virtual void ResolvePointers(DatabaseTables& database, DatabaseProgress* progress) = 0;

    // The table's section of one lang_db.dat language block: int32 count,
    // then per record its unique ID and its entry for the language. Until a
    // record class brings its per-language entries, only an empty section
    // reads, and only an empty table writes one.
    virtual bool ReadLanguageEntries(BufferedDataInputStream& stream, Language* language);
    virtual bool WriteLanguageEntries(BufferedDataOutputStream& stream, Language* language);
    // The same section of a block whose language is not in the database,
    // read into and written from the block's kept entries.
    virtual bool ReadKeptLanguageEntries(BufferedDataInputStream& stream, KeptLanguageSection& kept);
    virtual bool WriteKeptLanguageEntries(BufferedDataOutputStream& stream, const KeptLanguageSection& kept);

    int32_t GetTableType() const { return m_traits.type; }
    const TableTraits& GetTraits() const { return m_traits; }

private:
    TableTraits m_traits;
};

#endif
