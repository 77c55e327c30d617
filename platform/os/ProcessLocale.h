#pragma once
// The process locale. The application object applies the environment's
// locale when it is made; this must run right after it. The user's settings
// stay, except:
// - numbers: always the C library's plain form. The spreadsheet writer, the
//   PDF converter and the database engine in this process write and read
//   numbers with the C library and need the decimal point, which the
//   Brazilian locale makes a comma; the program's own formats are fixed and
//   never the machine's;
// - the character type, when it is not UTF-8 or does not fold the ASCII
//   letters plainly (Turkish and Azeri fold "i" to a dotted capital): the
//   program's texts and file names are UTF-8 whatever the machine says, and the
//   engine reads its configuration and turns file names into the locale's
//   character set with the C library's case and character functions.
#include <cctype>
#include <clocale>
#include <cstring>
#include <langinfo.h>

inline void SetProcessLocale()
{
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    const bool plainCase = std::toupper('i') == 'I' && std::tolower('I') == 'i';
    if (!utf8 || !plainCase)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
