#pragma once
// The unpaid-commitments tests: an installation of exercise `ano` whose
// database (and the previous exercise's, when asked) takes the rows of SQL
// files of lrf/tests/fixtures, then DM and the data module as the window
// makes them, with every dialog scripted.
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/TdmRestos.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QStringList>
#include <memory>
#include <gtest/gtest.h>

namespace FixturaRestos {

// The statements of a fixture file: one per ";" at a line end, "--" lines skipped.
inline QStringList Comandos(const QString& arquivo)
{
    QFile f(GoldenFile::SourcePath(QStringLiteral("lrf/tests/fixtures/") + arquivo));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << f.fileName().toStdString();
        return {};
    }
    QStringList comandos;
    QString atual;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString l = linha.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1String("--")))
            continue;
        atual += linha + QLatin1Char('\n');
        if (l.endsWith(QLatin1Char(';'))) {
            atual = atual.trimmed();
            atual.chop(1);
            comandos << atual;
            atual.clear();
        }
    }
    return comandos;
}

struct Restos {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TdmRestos> dm;

    explicit Restos(const QString& ano = QStringLiteral("2026")) : inst(ano, false) {}

    QString anterior() const { return QString::number(inst.Ano().toInt() - 1); }
    // The rows of a fixture file into this year's database (or `ano`'s).
    void Carrega(const QString& arquivo, const QString& ano = QString())
    {
        inst.Executa(ano.isEmpty() ? inst.Ano() : ano, Comandos(arquivo));
    }
    void Executa(const QStringList& comandos, const QString& ano = QString())
    {
        inst.Executa(ano.isEmpty() ? inst.Ano() : ano, comandos);
    }
    // The previous exercise's database, with the rows of `arquivo` when given.
    void CriaAnterior(const QString& arquivo = QString())
    {
        inst.CriaBase(anterior());
        if (!arquivo.isEmpty())
            Carrega(arquivo, anterior());
    }
    // DM on the database, then the data module opened as the window opens it.
    TdmRestos& Abre()
    {
        dm.reset();
        inst.CriaDM();
        dm = std::make_unique<TdmRestos>();
        dm->ano = DM->CadCli->Exercicio();
        dm->abreCdsRestos();
        dm->abreCdsRestosAnt();
        return *dm;
    }
    // A value of this year's database.
    Variant Valor(const QString& sql) { return DM->Conexao.ExecSQLScalar(sql); }
    qint64 Conta(const QString& sql) { return Valor(sql).toInt64(); }

    // The texts of the dialogs shown so far, and forget them.
    QStringList Mensagens()
    {
        QStringList t;
        for (const auto& c : dialogos.Calls())
            t << c.text;
        dialogos.Clear();
        return t;
    }
};

} // namespace FixturaRestos
