#pragma once
// A text each layout year words its own: where the user fixes a thing (the
// module's name in an advice), a caption, a log's description. It is the
// year's datum, as its field tables are, and no rule a piece takes: the
// rule ledger lists it apart.
#include <QString>

using TTextoAno = QString;
