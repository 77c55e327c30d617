#pragma once
// The setting of a consistency check's test: a client record of the
// exercise, the case's rows, the engine with a file open at line 1 (so the
// rows are filed under it), and the log rows read back as text.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace LogVerificacao_ {

struct Verificacao : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;
    // The file the rows are filed under.
    QString arquivo = QStringLiteral("5.15 EMP - Empenhos");

    // `base` >= 0: a database of several client bases, the client's being `base`.
    void Prepara(const QStringList& linhas, const QString& exercicio = QStringLiteral("2026"), int base = -1)
    {
        QStringList c{QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER, EST, HABITANTES, EMPRESA) "
                                     "VALUES (1, %1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '%2', 'MG', 7000, 1)")
                          .arg(base < 0 ? 1 : base)
                          .arg(exercicio)};
        if (base >= 0)
            c << QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)");
        c << linhas;
        inst.Executa(inst.Ano(), c);
        inst.CriaDM();
        if (base >= 0)
            DM->CadCli->refreshConnection(base);
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->mesAtu = QStringLiteral("05");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        g.checkTXT.adicionar(arquivo, true);
        dm->Iniciar_Log_Execucao();
        ASSERT_TRUE(dm->Abrir_Arquivo(arquivo));
    }

    // Status | file | line | heading | description | advice, in log order.
    QStringList Log()
    {
        QStringList linhas;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            QStringList campos;
            for (const char* n : {"STATUS", "ARQUIVO", "REGISTRO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                campos << dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString();
            linhas << campos.join(QStringLiteral(" | "));
        }
        return linhas;
    }

    // The log as one text, one row a line, so a mismatch shows each row.
    std::string Texto() { return Log().join(QLatin1Char('\n')).toStdString(); }
    static std::string Texto(const QStringList& linhas) { return linhas.join(QLatin1Char('\n')).toStdString(); }

    // An error row of the open file at line 1 with the common description.
    static QString Erro(const QString& titulo, const QString& resolver)
    {
        return QStringLiteral("ERRO | EMP | 1 | ") + titulo
               + QStringLiteral(" | Foram identificados Lançamentos ou Alterações Indevidas! | ") + resolver;
    }
};

} // namespace LogVerificacao_
