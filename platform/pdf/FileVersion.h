#pragma once
// The four-part file version that an executable carries in its fixed version
// record (the 52-byte block that begins with the signature FEEF04BD, as the
// version resource of a Windows program holds it).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

using FileVersionNumbers = std::array<int, 4>;

// nullopt when the file cannot be read or carries no such record.
std::optional<FileVersionNumbers> ReadFileVersion(const QString& path);
std::optional<FileVersionNumbers> FindFileVersion(QByteArrayView bytes);

// The record for `version` (what a build step embeds in a program).
QByteArray FileVersionRecord(const FileVersionNumbers& version);
