#pragma once
// What a year gives a shared piece in its own words, not as a rule the piece
// takes: the rule ledger lists them apart.
#include <QString>

// A text each layout year words its own: where the user fixes a thing (the
// module's name in an advice), a caption, a log's description. It is the
// year's datum, as its field tables are.
using TTextoAno = QString;

// A part of a query that the year writes itself (a column, a join, an
// order only its layout has); empty, the piece adds nothing. No default
// other than empty, so that no year's part runs in another year.
using TSqlAno = QString;
