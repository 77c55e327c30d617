// The locale the program sets at start, whatever the user's environment says.
#include "platform/os/ProcessLocale.h"
#include "platform/testkit/Scopes.h"

#include <QLocale>
#include <cctype>
#include <clocale>
#include <gtest/gtest.h>
#include <langinfo.h>
#include <string>

namespace ProcessLocaleTest_ {

struct Depois {
    std::string ctype, numeric, messages;
    std::string codeset, decimalPoint;
    int maiusculaDoI;
};

// SetProcessLocale under the environment's LC_ALL; the locale is put back afterwards.
Depois comLcAll(const char* lcAll)
{
    LocaleScope volta("C", QLocale::c());
    EnvironmentScope env("LC_ALL", QByteArray(lcAll));
    SetProcessLocale();
    return {std::setlocale(LC_CTYPE, nullptr), std::setlocale(LC_NUMERIC, nullptr),
            std::setlocale(LC_MESSAGES, nullptr), nl_langinfo(CODESET), std::localeconv()->decimal_point,
            std::toupper('i')};
}

} // namespace ProcessLocaleTest_

TEST(ProcessLocale, TheCharacterTypeIsUtf8WithPlainLettersAndNumbersKeepTheirPoint)
{
    struct Caso {
        const char* lcAll;
        const char* ctype;
        const char* messages;
    };
    for (const Caso& c : {Caso{"C", "C.UTF-8", "C"}, Caso{"C.UTF-8", "C.UTF-8", "C.UTF-8"},
                          Caso{"tr_TR.UTF-8", "C.UTF-8", "tr_TR.UTF-8"}}) {
        SCOPED_TRACE(c.lcAll);
        const ProcessLocaleTest_::Depois d = ProcessLocaleTest_::comLcAll(c.lcAll);
        EXPECT_EQ(d.ctype, c.ctype);
        EXPECT_EQ(d.codeset, "UTF-8");
        EXPECT_EQ(d.maiusculaDoI, 'I');
        EXPECT_EQ(d.numeric, "C");
        EXPECT_EQ(d.decimalPoint, ".");
        // The rest of the user's settings stay.
        EXPECT_EQ(d.messages, c.messages);
    }
}
