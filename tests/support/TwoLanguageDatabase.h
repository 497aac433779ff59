#ifndef VEX_TESTS_SUPPORT_TWOLANGUAGEDATABASE_H
#define VEX_TESTS_SUPPORT_TWOLANGUAGEDATABASE_H

#include <gtest/gtest.h>

class Database;
class Language;

// Records reach the Database through its single accessor, so tests of
// records made by hand work on that one: emptied before and after each
// test, with two languages loaded and the first one selected.
class TwoLanguageDatabase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    Database* m_database = nullptr;
    Language* m_english = nullptr;
    Language* m_danish = nullptr;
};

#endif
