#ifndef VEX_TOOLS_BUILDER_BUILDCONTEXT_H
#define VEX_TOOLS_BUILDER_BUILDCONTEXT_H

#include "tools/builder/BuildOptions.h"

#include <cstdint>
#include <random>

class Database;

// What every step of the builder works with: the Database being filled,
// the options and one random source, so that a seed fixes the whole world.
// Steps draw numbers only through it, in their fixed order.
class BuildContext
{
public:
    BuildContext(Database& database, const BuildOptions& options)
        : m_database(database)
        , m_options(options)
        , m_random(options.seed)
    {
    }

    Database& GetDatabase() const { return m_database; }
    const BuildOptions& GetOptions() const { return m_options; }

    // A number from low to high, both included.
    int32_t Between(int32_t low, int32_t high)
    {
        return std::uniform_int_distribution<int32_t>(low, high)(m_random);
    }
    // True with the given chance in percent.
    bool Chance(int32_t percent) { return Between(0, 99) < percent; }

    // A count of records of a kind: the count a game-size world holds,
    // scaled by how many people this world has, at least minimum.
    int32_t Scaled(int32_t atGameSize, int32_t minimum) const
    {
        const int64_t count = static_cast<int64_t>(m_options.people) * atGameSize / BuildOptions::kGameSizePeople;
        return count < minimum ? minimum : static_cast<int32_t>(count);
    }

private:
    Database& m_database;
    BuildOptions m_options;
    std::mt19937 m_random;
};

#endif
