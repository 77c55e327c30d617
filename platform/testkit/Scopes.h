#pragma once
// Scope objects for the global state a test changes: each puts back what was
// there before, also when a failed assertion leaves the test early.
#include <QByteArray>
#include <QLocale>
#include <clocale>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// Runs `undo` when the scope ends.
class ScopeExit {
public:
    explicit ScopeExit(std::function<void()> undo) : m_undo(std::move(undo)) {}
    ~ScopeExit()
    {
        if (m_undo)
            m_undo();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    std::function<void()> m_undo;
};

// One environment variable set (or, with no value, unset) for the scope.
class EnvironmentScope {
public:
    EnvironmentScope(const char* name, const std::optional<QByteArray>& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_before = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentScope()
    {
        if (m_before)
            qputenv(m_name, *m_before);
        else
            qunsetenv(m_name);
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_before;
};

// The process locale (all categories) and Qt's default locale for the scope.
// `ok()` is false when the machine lacks the locale; nothing is changed then.
class LocaleScope {
public:
    LocaleScope(const char* posixName, const QLocale& qtLocale)
        : m_before(std::setlocale(LC_ALL, nullptr)), m_qtBefore(QLocale())
    {
        m_ok = std::setlocale(LC_ALL, posixName) != nullptr;
        if (m_ok)
            QLocale::setDefault(qtLocale);
    }
    ~LocaleScope()
    {
        std::setlocale(LC_ALL, m_before.c_str());
        QLocale::setDefault(m_qtBefore);
    }
    bool ok() const { return m_ok; }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    std::string m_before;
    QLocale m_qtBefore;
    bool m_ok = false;
};
