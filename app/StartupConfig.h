#pragma once
// What the program needs before its first connection: where the suite's
// configuration lives, the path of the year's database and the credentials
// of the suite's database user.
#include <QString>

class TFDConnection;

struct StartupConfig {
    QString configFolder; // folder of KWIM.INI, with a trailing separator
    QString ano;          // section KWIM, key Ano
    QString database;     // server:path or a local path of the year's database
    QString userName;
    QString password;
};

// Reads KWIM.INI of `configFolder` (and the module's own settings beside it).
// Raises Exception with a Portuguese message when the file is missing or
// cannot be read.
StartupConfig ReadStartupConfig(const QString& configFolder);

// The year's database: "KWIM" + year + ".FDB" in the year folder of the
// configured database folder ("server:" in front in server mode).
QString YearDatabasePath(const QString& servidor, const QString& caminhoBaseDados, const QString& soServidor,
                         const QString& ano);

// Opens `conn` on the configured database; raises Exception with a
// Portuguese message that says what went wrong.
void OpenYearDatabase(const StartupConfig& config, TFDConnection& conn);
