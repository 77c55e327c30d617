#pragma once
// The client library's engine root. Two processes can only open one embedded
// database file at once when the engine runs as SuperClassic, which the
// system's configuration does not say. Unless the user set FIREBIRD, we keep a
// private root per user and per installation of the program (in the user's
// cache folder) that says so and borrows everything else from the system's
// engine folder, and point FIREBIRD at it.
#include <QString>

class FirebirdEnv {
public:
    // Prepares the private root and sets FIREBIRD once per process, before the
    // first call into the client library; later calls return at once.
    // Thread-safe. A root that cannot be prepared raises EFDException.
    static void Ensure();

    // The user's cache folder: $XDG_CACHE_HOME when absolute, else $HOME/.cache,
    // else the .cache of the home folder in the user's account entry, else
    // "gavro-<uid>" under the temporary folder (made, and refused unless it is
    // the user's own and closed to others). A folder that cannot be made
    // raises EFDException.
    static QString CacheFolder();
    // CacheFolder() + "/gavro/firebird3-" + a short hash of the system's engine
    // folder and of the program's own folder, so that two builds or
    // installations of the program (a test run and the user's program) never
    // share a root.
    static QString DefaultRoot();
    // The system's engine folder the roots borrow from.
    static QString SystemHome();

    // Builds or refreshes `root` from the engine folder `systemHome`:
    // firebird.conf with "ServerMode = SuperClassic"; symlinks to plugins/,
    // firebird.msg and plugins.conf; intl/ with copies of libfbintl.so and
    // fbintl.conf (the engine does not load a symlinked charset module),
    // copied again when the system's file changed (size or time).
    // Safe when several processes prepare the same root at once.
    static void PrepareRoot(const QString& root, const QString& systemHome);
};
