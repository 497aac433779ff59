#ifndef VEX_PEOPLE_PERSONLANGUAGELINK_H
#define VEX_PEOPLE_PERSONLANGUAGELINK_H

#include "core/Streamable.h"

class Database;

// A person's command of a language.
class PersonLanguageLink : public Streamable
{
public:
    PersonLanguageLink() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    // Resolves the stored table indices once all tables are loaded.
    bool LinkUp(Database& database);
};

#endif
