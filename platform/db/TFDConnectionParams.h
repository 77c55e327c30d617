#pragma once
// The connection parameters as name=value pairs (names compare without regard
// to case), in the order they were first set. Those the connection reads:
// Database ("path", "host:path" or "host/port:path"), User_Name, Password,
// RoleName, ApplicationName (the program shown to the monitoring tables; this
// program by default), CharacterSet (WIN1252) and SQLDialect (3); others are kept and
// shown but have no effect.
#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

class TFDConnectionParams {
public:
    // "" when the parameter is not set.
    QString Value(QStringView name) const;
    void SetValue(const QString& name, const QString& value);
    void Remove(QStringView name);
    void Clear() { m_items.clear(); }
    const std::vector<std::pair<QString, QString>>& Items() const { return m_items; }

    QString Database() const { return Value(u"Database"); }
    void SetDatabase(const QString& v) { SetValue(QStringLiteral("Database"), v); }
    QString UserName() const { return Value(u"User_Name"); }
    void SetUserName(const QString& v) { SetValue(QStringLiteral("User_Name"), v); }
    QString Password() const { return Value(u"Password"); }
    void SetPassword(const QString& v) { SetValue(QStringLiteral("Password"), v); }
    QString RoleName() const { return Value(u"RoleName"); }
    void SetRoleName(const QString& v) { SetValue(QStringLiteral("RoleName"), v); }

    // One "Name=Value" line per parameter, joined by "\n", with the values of
    // User_Name and Password shown as "***********". Safe to show or log.
    QString MaskedText() const;

private:
    std::vector<std::pair<QString, QString>> m_items;
};
