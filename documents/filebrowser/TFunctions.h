#pragma once
// Helpers of the file browser: sizes, MIME types, its HTTP client and the
// temporary folder.
#include "platform/http/THttpClient.h"

#include <QString>

class TFunctions {
public:
    TFunctions() = delete;

    // "1024 Bytes", "1,5 KB", "0 Bytes" (the suite's decimal comma).
    static QString FormatFileSize(qint64 AFileSize);
    // The MIME type of the file's extension ("application/octet-stream" when unknown).
    static QString GetFileMIMEType(const QString& AFilePath);
    // Raises Exception when the file cannot be opened.
    static qint64 GetFileSize(const QString& AFilePath);
    // A request with the common settings of the file API: time-outs, headers,
    // redirects, the Authorization of TFileManagerConfig's access token or,
    // without one, HTTP Basic with the fallback account of the settings.
    static THttpRequisicao GetNewHTTPRequest();
    // The system's temporary folder, with a final "/".
    static QString GetTempDirectory();
};
