/*
 * Adds four fixed currencies from a local table, each with its texts and three values, of which
 * only the last is random.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "world/Currency.h"
#include "world/CurrencyTable.h"

// A handful of currencies: their texts and rates are only carried.
bool BuildCurrencies(BuildContext& context)
{
    const struct
    {
        const wchar_t* texts[Currency::kTextCount];
        float rate;
    } currencies[] = {{{L"Euro", L"EUR", L"€", L"cent"}, 1.0f},
                      {{L"Pound", L"GBP", L"£", L"penny"}, 0.68f},
                      {{L"Krone", L"DKK", L"kr.", L"øre"}, 7.45f},
                      {{L"Dollar", L"USD", L"$", L"cent"}, 1.37f}};
    for (const auto& c : currencies) {
        Currency* currency = new Currency;
        if (!currency->CreateNew()) {
            delete currency;
            return false;
        }
        for (size_t i = 0; i < Currency::kTextCount; ++i)
            currency->SetText(i, c.texts[i]);
        // The first two values are inverses of each other: a rate of 0.68 gives about 1.47 in the
        // second. A new row must therefore have a rate other than zero.
        currency->SetValue(0, c.rate);
        currency->SetValue(1, 1.0f / c.rate);
        currency->SetValue(2, static_cast<float>(context.Between(1, 100)));
        // Added last, so the table receives a currency with its texts and values complete.
        context.GetDatabase().GetCurrencyTable()->AddRecord(currency);
    }
    return true;
}
