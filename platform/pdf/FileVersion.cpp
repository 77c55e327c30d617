#include "platform/pdf/FileVersion.h"

#include <QFile>
#include <QtEndian>

namespace FileVersion_ {
constexpr quint32 kSignature = 0xFEEF04BDu;
constexpr quint32 kStructVersion = 0x00010000u;
constexpr qsizetype kRecordSize = 52;
} // namespace FileVersion_

std::optional<FileVersionNumbers> FindFileVersion(QByteArrayView bytes)
{
    const char sig[4] = {char(0xBD), char(0x04), char(0xEF), char(0xFE)};
    qsizetype at = 0;
    while ((at = bytes.indexOf(QByteArrayView(sig, 4), at)) >= 0) {
        if (at + FileVersion_::kRecordSize <= bytes.size()) {
            const uchar* p = reinterpret_cast<const uchar*>(bytes.data() + at);
            if (qFromLittleEndian<quint32>(p + 4) == FileVersion_::kStructVersion) {
                const quint32 ms = qFromLittleEndian<quint32>(p + 8);
                const quint32 ls = qFromLittleEndian<quint32>(p + 12);
                return FileVersionNumbers{int(ms >> 16), int(ms & 0xFFFF), int(ls >> 16), int(ls & 0xFFFF)};
            }
        }
        at += 1;
    }
    return std::nullopt;
}

std::optional<FileVersionNumbers> ReadFileVersion(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = f.size();
    if (uchar* mapped = f.map(0, size))
        return FindFileVersion(QByteArrayView(reinterpret_cast<const char*>(mapped), size));
    return FindFileVersion(f.readAll());
}

QByteArray FileVersionRecord(const FileVersionNumbers& v)
{
    QByteArray r(FileVersion_::kRecordSize, '\0');
    uchar* p = reinterpret_cast<uchar*>(r.data());
    const quint32 ms = (quint32(v[0]) << 16) | quint32(v[1] & 0xFFFF);
    const quint32 ls = (quint32(v[2]) << 16) | quint32(v[3] & 0xFFFF);
    qToLittleEndian<quint32>(FileVersion_::kSignature, p);
    qToLittleEndian<quint32>(FileVersion_::kStructVersion, p + 4);
    qToLittleEndian<quint32>(ms, p + 8);  // file version
    qToLittleEndian<quint32>(ls, p + 12);
    qToLittleEndian<quint32>(ms, p + 16); // product version
    qToLittleEndian<quint32>(ls, p + 20);
    return r;
}
