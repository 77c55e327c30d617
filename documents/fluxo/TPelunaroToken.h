#pragma once
#include <QJsonObject>
#include <QString>

// The tokens of a login. Read from the service's answer the fields hold the
// bare token texts; the setters store them in the form sent in the
// Authorization header ("Bearer " followed by the value).
class TPelunaroToken {
public:
    TPelunaroToken() = default;

    // Members access and refresh; a missing or null member leaves the field empty.
    static TPelunaroToken FromJson(const QJsonObject& AJson);

    QString Access() const { return FAccess; }
    void SetAccess(const QString& AValue);
    QString Refresh() const { return FRefresh; }
    void SetRefresh(const QString& AValue);

private:
    QString FAccess;
    QString FRefresh;
};
