#pragma once
#include <QString>

// The file server's database connection as the service reports it.
struct TFileServerConnection {
    QString Server;
    QString Port;
    QString Database;
};
