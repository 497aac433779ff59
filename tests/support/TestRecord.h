#ifndef VEX_TESTS_SUPPORT_TESTRECORD_H
#define VEX_TESTS_SUPPORT_TESTRECORD_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseRecord.h"
#include "core/DatabaseTable.h"

#include <cstdint>
#include <vector>

class Language;

// A record with one int32 field and a name, for exercising the record base
// and the tables without a real record class. Live instances are counted so
// that tests can see what a table deleted.
class TestRecord : public DatabaseRecord
{
public:
    TestRecord() { ++s_live; }
    explicit TestRecord(int32_t value) : m_value(value) { ++s_live; }
    ~TestRecord() override { --s_live; }

    bool Read(BufferedDataInputStream& stream) override
    {
        return stream.ReadInt32(m_value) && DatabaseRecord::Read(stream);
    }
    bool Write(BufferedDataOutputStream& stream) override
    {
        return stream.WriteInt32(m_value) && DatabaseRecord::Write(stream);
    }
    bool GetName(wxString& name) const override
    {
        if (m_hasName)
            name = m_name;
        return m_hasName;
    }
    bool LinkUp(DatabaseTables&) override
    {
        ++m_linkUps;
        return true;
    }
    bool IsSearchable() const override { return m_searchable; }

    // Gives every new record one more language, as the per-language record
    // classes do.
    void AddLanguage(Language* language) { m_languages.push_back(language); }

    static int Live() { return s_live; }

    int32_t m_value = 0;
    wxString m_name;
    bool m_hasName = false;
    bool m_searchable = true;
    int m_linkUps = 0;
    std::vector<Language*> m_languages;

private:
    static inline int s_live = 0;
};

class TestRecordTable : public DatabaseTable<TestRecord>
{
public:
    TestRecordTable() : DatabaseTable<TestRecord>(MakeTraits()) {}

private:
    static TableTraits MakeTraits()
    {
        TableTraits traits;
        traits.type = 42;
        return traits;
    }
};

// A record family of several classes on file, picked by kind byte as the
// people and the teams are: kinds 1 to 5 are known, their record answers
// the kind back as its stream kind.
class KindRecord : public TestRecord
{
public:
    explicit KindRecord(uint8_t kind) : m_kind(kind) {}

    static KindRecord* Create(uint8_t kind) { return kind >= 1 && kind <= 5 ? new KindRecord(kind) : nullptr; }
    int GetStreamKind() const override { return m_kind; }

private:
    uint8_t m_kind;
};

class KindRecordTable : public DatabaseTable<KindRecord>
{
public:
    KindRecordTable() : DatabaseTable<KindRecord>(TableTraits{}) {}
};

#endif
