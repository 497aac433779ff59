#ifndef VEX_TESTS_SUPPORT_DISTINCTFIELDS_H
#define VEX_TESTS_SUPPORT_DISTINCTFIELDS_H

class Database;

// Gives the fields the record panels show values distinct from their
// neighbours' in every record that has them (no two fields of one record
// alike where their types allow), through the records' own setters, so that
// a control showing or changing its neighbour's field cannot pass for
// right. The builder's values are left wherever they already differ.
// The control walk shows such records in its panels; the data side's tests
// read the same records' properties, rules and sort keys.
void MakeFieldsDistinct(Database& db);

#endif
