#pragma once
// The unpaid-commitments tests: an installation of exercise `ano` whose
// database (and the previous exercise's, when asked) takes the rows of SQL
// files of lrf/tests/fixtures, then DM and the data module as the window
// makes them, with every dialog scripted.
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/FixturaSQL.h"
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

// The statements of a fixture file.
inline QStringList Comandos(const QString& arquivo)
{
    return FixturaSQL::Comandos(QStringLiteral("lrf/tests/fixtures/"), arquivo);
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
