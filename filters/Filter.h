#ifndef VEX_FILTERS_FILTER_H
#define VEX_FILTERS_FILTER_H

#include <cstdint>

class DatabaseRecord;

// A list of rules that a record must all match, and the record kind they
// are for. A filter without active rules accepts every record.
class Filter
{
public:
    explicit Filter(int32_t kind = 0) : m_kind(kind) {}
    virtual ~Filter() = default;

    Filter(const Filter&) = default;
    Filter& operator=(const Filter&) = default;

    int32_t GetKind() const { return m_kind; }
    void SetKind(int32_t kind) { m_kind = kind; }

    // True when every active rule accepts the record.
    bool Matches(DatabaseRecord* record) const;

private:
    int32_t m_kind;
};

#endif
