/*
 * Checks how TLogExecucao turns violations into log rows, counters, on-screen texts and a saved
 * file. Each test starts from a fresh fixture, reports violations through Gravar_Log and then
 * reads the result from the log's own dataset and counters or from the recording window. NomeARQ
 * and SeqLINHA are state set on the log beforehand: they say which file and line the next
 * violation belongs to.
 */
#include "generators/common/motor/TLogExecucao.h"
#include "generators/common/tests/TelaGravador.h"
#include "platform/os/Relogio.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace LogExecucaoTest_ {

// The log reaches the window only through ponte, so label and combo changes show up in g. Tests
// change perfil after SetUp has built the log and expect the change to count, so the log must keep
// seeing this object and not a copy taken at construction.
struct Log : ::testing::Test {
    TelaGravador g;
    TPonteTela ponte;
    TPerfilAno perfil;
    std::unique_ptr<TLogExecucao> log;
    // Members are built before SetUp runs, so the clock already stands at this moment when the log
    // is created, and the DATA and HORA of a row can be compared exactly.
    RelogioFixo relogio{QDateTime(QDate(2031, 6, 3), QTime(9, 30, 15))};

    void SetUp() override
    {
        ponte.tela = g.tela();
        log = std::make_unique<TLogExecucao>(perfil, ponte);
        log->Reiniciar_Contadores();
        log->NomeARQ = QStringLiteral("EMP");
    }
    TLinhaLog erro(const QString& campo = QStringLiteral("(10) CÓDIGO DO FUNDO")) const
    {
        // The last value picks the row's status: false gives ERRO, true gives ADVERTENCIA.
        return {campo, QStringLiteral("NÃO INFORMADO."), QStringLiteral("Informar no Módulo Contas."), false};
    }
    TLinhaLog advertencia() const
    {
        return {QStringLiteral("(11) DATA"), QStringLiteral("FORA DO PERÍODO."), QStringLiteral("Verificar."), true};
    }
};

TEST_F(Log, SameViolationOnOneLineIsOneRowAndOneCount)
{
    log->SeqLINHA = 3;
    log->Gravar_Log(erro());
    log->Gravar_Log(erro());
    EXPECT_EQ(log->CdsLog.RecordCount(), 1);
    EXPECT_EQ(log->ErrosGeral, 1);
    EXPECT_EQ(log->QtdErros, 1);
    EXPECT_EQ(g.lblErros.texto, QStringLiteral("1 Erro Encontrado."));

    log->SeqLINHA = 4;
    log->Gravar_Log(erro());
    EXPECT_EQ(log->CdsLog.RecordCount(), 2);
    EXPECT_EQ(log->ErrosGeral, 2);
    EXPECT_EQ(g.lblErros.texto, QStringLiteral("2 Erros Encontrados."));
}

TEST_F(Log, YearWithoutLineInTheKeyKeepsOneRow)
{
    perfil.logChaveComLinha = false;
    log->SeqLINHA = 3;
    log->Gravar_Log(erro());
    log->SeqLINHA = 4;
    log->Gravar_Log(erro());
    EXPECT_EQ(log->CdsLog.RecordCount(), 1);
    EXPECT_EQ(log->ErrosGeral, 1);
}

TEST_F(Log, RowFieldsAndStatus)
{
    log->SeqLINHA = 7;
    log->Gravar_Log(erro());
    log->Gravar_Log(advertencia());
    // A warning after an error: the file's kind is the last row's, its error count stays.
    EXPECT_EQ(log->TipoERRO, QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(log->QtdErros, 1);
    EXPECT_EQ(g.lblErros.texto, QStringLiteral("1 Erro Encontrado."));

    TClientDataSet& c = log->CdsLog;
    c.First();
    EXPECT_EQ(c.FieldByName(QStringLiteral("STATUS")).AsString(), QStringLiteral("ERRO"));
    EXPECT_EQ(c.FieldByName(QStringLiteral("ARQUIVO")).AsString(), QStringLiteral("EMP"));
    EXPECT_EQ(c.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString(), QStringLiteral("(10) CÓDIGO DO FUNDO"));
    EXPECT_EQ(c.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("NÃO INFORMADO."));
    EXPECT_EQ(c.FieldByName(QStringLiteral("RESOLVER")).AsString(), QStringLiteral("Informar no Módulo Contas."));
    EXPECT_EQ(c.FieldByName(QStringLiteral("REGISTRO")).AsInteger(), 7);
    EXPECT_EQ(c.FieldByName(QStringLiteral("DATA")).AsDate(), QDate(2031, 6, 3));
    EXPECT_EQ(c.FieldByName(QStringLiteral("HORA")).AsTime(), QTime(9, 30, 15));
    // The detailed text joins file, field and description with arrows, but the remedy follows the
    // description with no separator.
    EXPECT_EQ(c.FieldByName(QStringLiteral("DESCR_DETALHADA")).AsString(),
              QStringLiteral("EMP --> (10) CÓDIGO DO FUNDO --> NÃO INFORMADO.Informar no Módulo Contas."));
    c.Next();
    EXPECT_EQ(c.FieldByName(QStringLiteral("STATUS")).AsString(), QStringLiteral("ADVERTENCIA"));
}

TEST_F(Log, WarningsNeverTouchTheCounterAndFilesAreListedOnce)
{
    log->Gravar_Log(advertencia());
    EXPECT_EQ(log->ErrosGeral, 0);
    EXPECT_EQ(g.lblErros.texto, QStringLiteral("..."));
    log->Gravar_Log(erro());
    log->NomeARQ = QStringLiteral("ANL");
    log->Gravar_Log(erro());
    log->NomeARQ = QStringLiteral("EMP");
    log->SeqLINHA = 9;
    log->Gravar_Log(erro());
    EXPECT_EQ(g.comboXML.itens, (QStringList{QStringLiteral("TODOS"), QStringLiteral("EMP"), QStringLiteral("ANL")}));
    EXPECT_EQ(log->ErrosTabelas, (QStringList{QStringLiteral("EMP"), QStringLiteral("ANL")}));
}

TEST_F(Log, FileFilterHoldsAtTheProfilesLimit)
{
    perfil.logMaxArquivos = 2;
    for (const char* a : {"A", "B", "C"}) {
        log->NomeARQ = QString::fromLatin1(a);
        log->Gravar_Log(erro());
    }
    EXPECT_EQ(g.comboXML.itens.size(), 3); // TODOS, A, B
    // The limit bounds only the combo: C is not offered there, yet its error is still recorded.
    EXPECT_EQ(log->CdsLog.RecordCount(), 3);
}

TEST_F(Log, MutedWhileBalancesAreRebuilt)
{
    log->atualizaSaldos = true;
    log->Gravar_Log(erro());
    EXPECT_EQ(log->CdsLog.RecordCount(), 0);
    EXPECT_EQ(log->ErrosGeral, 0);
}

TEST_F(Log, PageFilters)
{
    log->Gravar_Log(erro());
    log->Gravar_Log(advertencia());
    log->NomeARQ = QStringLiteral("O'K");
    log->Gravar_Log(erro());
    struct Caso {
        int status;
        QString arquivo;
        QString filtro;
        int linhas;
    };
    const Caso casos[] = {
        {0, QStringLiteral("TODOS"), QStringLiteral("(STATUS = 'ERRO') "), 2},
        {1, QStringLiteral("TODOS"), QStringLiteral("(STATUS = 'ADVERTENCIA') "), 1},
        {2, QStringLiteral("TODOS"), QString(), 3},
        {2, QStringLiteral("EMP"), QStringLiteral(" (ARQUIVO = 'EMP') "), 2},
        {0, QStringLiteral("EMP"), QStringLiteral("(STATUS = 'ERRO')  and (ARQUIVO = 'EMP') "), 1},
        {-1, QStringLiteral("O'K"), QStringLiteral(" (ARQUIVO = 'O''K') "), 1},
    };
    for (const Caso& c : casos) {
        log->filtraCdsLOG(c.status, c.arquivo);
        EXPECT_EQ(log->CdsLog.Filter(), c.filtro);
        EXPECT_EQ(log->CdsLog.RecordCount(), c.linhas) << c.filtro.toStdString();
    }
}

TEST_F(Log, SavedFileHoldsEveryRowWhateverTheFilter)
{
    log->Gravar_Log(erro());
    log->Gravar_Log(advertencia());
    // This filter leaves one of the two rows visible, so a save that followed the view would write
    // one row instead of two.
    log->filtraCdsLOG(0, QStringLiteral("TODOS"));
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("LOG_ERROS.XML"));
    log->Salvar(arq);
    TClientDataSet lido;
    lido.LoadFromFile(arq);
    lido.Open();
    EXPECT_EQ(lido.RecordCount(), 2);
    EXPECT_EQ(lido.FieldDefs().Find(QStringLiteral("TIPOARQUIVO")).Size(), 150);
    // The detailed text exists in the live rows but is left out of the saved file.
    EXPECT_EQ(lido.FindField(QStringLiteral("DESCR_DETALHADA")), nullptr);
}

TEST_F(Log, RecreateEmptiesRowsAndKeys)
{
    log->Gravar_Log(erro());
    log->Recriar();
    EXPECT_EQ(log->CdsLog.RecordCount(), 0);
    log->Reiniciar_Contadores();
    // The same violation again: had its key survived Recriar, it would be dropped as a duplicate
    // and the log would stay empty.
    log->Gravar_Log(erro());
    EXPECT_EQ(log->CdsLog.RecordCount(), 1);
    EXPECT_EQ(log->ErrosGeral, 1);
}

} // namespace LogExecucaoTest_
