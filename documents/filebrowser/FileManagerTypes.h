#pragma once
// Rights, view modes and the callbacks between the REST file browser and its
// window.
#include "controls/IResponse.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>

class IFrameFileUpload;
class TGrArquivo;

enum class TFilePermission { UPDATE, DELETE, DOWNLOAD };
enum class TFolderPermission { UPDATE, DELETE, CREATE, OPEN, UPLOAD };
// Layout of the queued rows.
enum class TViewMode { LARGE, SMALL };

// A set of rights (any combination of the members of E, Count members).
template <class E, int Count>
class TPermissionSet {
public:
    TPermissionSet() = default;
    TPermissionSet(std::initializer_list<E> members)
    {
        for (E m : members)
            Include(m);
    }
    static TPermissionSet All()
    {
        TPermissionSet s;
        s.Fill();
        return s;
    }

    TPermissionSet& Include(E member)
    {
        m_bits |= bit(member);
        return *this;
    }
    TPermissionSet& Exclude(E member)
    {
        m_bits &= ~bit(member);
        return *this;
    }
    TPermissionSet& Clear()
    {
        m_bits = 0;
        return *this;
    }
    TPermissionSet& Fill()
    {
        m_bits = (1u << Count) - 1u;
        return *this;
    }
    bool Contains(E member) const { return (m_bits & bit(member)) != 0; }
    bool IsEmpty() const { return m_bits == 0; }
    // The flag of the file API: "S" when granted, else "N".
    QString PermissaoSN(E member) const { return Contains(member) ? QStringLiteral("S") : QStringLiteral("N"); }

    bool operator==(const TPermissionSet& o) const { return m_bits == o.m_bits; }
    bool operator!=(const TPermissionSet& o) const { return m_bits != o.m_bits; }

private:
    static unsigned bit(E member) { return 1u << static_cast<unsigned>(member); }
    unsigned m_bits = 0;
};

using TFilePermissions = TPermissionSet<TFilePermission, 3>;
using TFolderPermissions = TPermissionSet<TFolderPermission, 5>;

// The queue of rows waiting to be sent, as the window keeps it (list order).
// A row's delete action removes it from this list.
using TFileUploadList = QList<IFrameFileUpload*>;

// Callbacks. Rows of the listing are named by the browser ("Frame_1"...): a
// delete callback gets the row's name, which the browser hands back to
// IFrmFileControl::RemoveRow. Completions run on the GUI thread.
using TAddFile = std::function<void(const QString& path)>;
using TDeleteUploadCallBack = std::function<void(IFrameFileUpload& row)>;
using TBooleanCallBack = std::function<void(bool success)>;
using TUploadFilesCallBack = std::function<IResponseRef(TFileUploadList& list, bool waitAll)>;
using TCompressFilesCallBack = std::function<IResponseRef(TFileUploadList& list, bool waitAll)>;
using TOpenFolderCallBack = std::function<void(const QString& folderId, const QString& folderName)>;
using TEditFolderCallBack = std::function<void(QJsonObject folderData, bool owns, TBooleanCallBack done)>;
using TDeleteFolderCallBack = std::function<void(const QString& folderId, const QString& rowName)>;
using TDownloadFileCallBack = std::function<void(const QString& fileId)>;
using TEditFileCallBack = std::function<void(const TGrArquivo& file, TBooleanCallBack done)>;
using TDeleteFileCallBack = std::function<void(const QString& fileId, const QString& rowName)>;
