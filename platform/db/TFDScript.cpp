#include "platform/db/TFDScript.h"

#include "platform/db/EFDScriptError.h"
#include "platform/db/SqlText.h"
#include "platform/db/TFDCommand.h"

#include <QFile>
#include <QRegularExpression>

namespace TFDScript_ {

// Lines for the interactive script tool, with no meaning to the engine.
bool isToolCommand(const QString& statement)
{
    static const QRegularExpression tool(
        QStringLiteral("^(COMMIT(\\s+WORK)?|SET\\s+(AUTODDL|SQL\\s+DIALECT|NAMES|BAIL|ECHO|LIST|COUNT|PLAN|PLANONLY|STATS|"
                       "WARNINGS|HEADING|BLOBDISPLAY|TIME|WIDTH|ROWCOUNT)\\b.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return tool.match(statement).hasMatch();
}

} // namespace TFDScript_

void TFDScript::ExecuteText(const QString& script, const QString& source)
{
    m_executed = 0;
    TFDCommand cmd(m_conn);
    cmd.SetParamCreate(false);
    for (const SqlText::ScriptStatement& s : SqlText::splitScript(script)) {
        if (TFDScript_::isToolCommand(s.text))
            continue;
        try {
            cmd.SetCommandText(s.text);
            cmd.Execute();
        } catch (const Exception& e) {
            throw EFDScriptError(source, s.line, s.text, e.Message());
        }
        ++m_executed;
    }
}

void TFDScript::ExecuteFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EFDException(QStringLiteral("Cannot read the script %1: %2").arg(path, f.errorString()));
    ExecuteText(QString::fromUtf8(f.readAll()), path);
}
