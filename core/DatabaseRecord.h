#ifndef VEX_CORE_DATABASERECORD_H
#define VEX_CORE_DATABASERECORD_H

#include "core/FourCC.h"
#include "core/Propertied.h"
#include "core/PropertyValue.h"
#include "core/Streamable.h"
#include "core/StringClient.h"

#include <wx/string.h>

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;
class DBSectionArray;
class DatabaseTables;
class ReferenceVisitor;

// The base of every object a database table holds. A record knows its
// position in its table (the number other records use for it on file), its
// unique ID within its kind, and the editor section it was last shown in.
// Every body on file ends with the table index and the unique ID, written
// and read by this class after the record's own fields.
class DatabaseRecord : public StringClient
{
public:
    DatabaseRecord() = default;
    ~DatabaseRecord() override = default;

    DatabaseRecord(const DatabaseRecord&) = delete;
    DatabaseRecord& operator=(const DatabaseRecord&) = delete;

    bool GetName(wxString& name) const override;

    // Gives a new record its defaults and a fresh unique ID. Subclasses set
    // their own defaults, then call this. False, with the ID left alone,
    // once every 32-bit ID has been handed out.
    virtual bool CreateNew();

    // The trailer: int32 table index, int32 unique ID. Subclasses read and
    // write their own fields first and call these last.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    // Names every reference Write writes and every pointer to another
    // record the record keeps (ReferenceVisitor). Each record class
    // defines it beside its Write; the base holds none.
    virtual void VisitReferences(ReferenceVisitor& visitor) const;

    // Turns the references read as numbers into records, once all tables
    // are loaded. The answer is not looked at.
    virtual bool LinkUp(DatabaseTables& database);

    // The byte a table writes in front of the record so that one table can
    // hold several classes.
    virtual int GetStreamKind() const;
    // The record kind the editor chooses panels by (Person 3, Club 4, ...).
    virtual int GetRecordType() const;
    // Whether one of the record's names contains text, which the caller has
    // already lower-cased and accent-folded.
    virtual bool MatchesName(const wxString& text) const;
    virtual bool IsSearchable() const;
    virtual bool CanRemoveBookmark() const;
    // 0: never deleted; 1: deletable; 2: only while all languages are loaded.
    virtual int GetDeleteRule() const;

    // Answers 'name' and 'unid'; subclasses answer their own codes first
    // and pass the rest here.
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    // The sort key of search results: 'name' without accents, anything
    // else as GetProperty answers it.
    virtual bool GetPropertyWithoutAccents(uint32_t id, PropertyValue& value) const;

    virtual bool GetSections(DBSectionArray& sections) const;
    virtual uint32_t GetDefaultSection() const;
    virtual uint32_t GetImageCode() const;
    // The record that stands for this one in the sections tree and the
    // recent items.
    virtual DatabaseRecord* GetOwner();
    virtual bool CanBookmark() const;

    int32_t GetTableIndex() const { return m_tableIndex; }
    void SetTableIndex(int32_t index) { m_tableIndex = index; }
    int32_t GetUniqueID() const { return m_uniqueId; }
    // Replaces the ID without touching the counter (a main team takes its
    // container's ID this way).
    void SetUniqueID(int32_t id) { m_uniqueId = id; }

    void SetCurrentSection(uint32_t code) { m_currentSection = code; }
    // The section last shown, or the default section while none was.
    uint32_t GetCurrentSection() const;
    // The title of the top-level section with that code.
    bool GetSectionTitle(uint32_t code, wxString& title) const;

    // The process-wide next-unique-ID counter shared by every record kind.
    // It is kept wider than an ID so that reading the largest ID cannot
    // wrap it; CreateNew refuses once it passes the largest ID.
    static int64_t GetNextUniqueID();
    // Only for tests and tools that need a known starting point.
    static void SetNextUniqueID(int64_t next);

    // Whether a table holds (and so owns) the record.
    bool IsInTable() const { return m_inTable; }

private:
    template <class T> friend class DatabaseTable;

    int32_t m_tableIndex = -1;
    int32_t m_uniqueId = -1;
    uint32_t m_currentSection = vex::kNullCode;
    // Lets a table refuse in constant time a record that some table already
    // owns, which would otherwise be deleted twice.
    bool m_inTable = false;
};

// A reference on file: the record's table index, or -1 for none.
bool WriteRecordIndex(BufferedDataOutputStream& stream, const DatabaseRecord* record);
// A reference on file by identity: the record's unique ID, or -1 for none.
bool WriteRecordUniqueId(BufferedDataOutputStream& stream, const DatabaseRecord* record);

// The object whose list a list control is computing a cell of, so that list
// elements can answer relative to it; null outside such a computation.
void SetPropertyContext(Propertied* context);
Propertied* GetPropertyContext();

#endif
