#include "generators/2026/tests/MotorTeste.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/tests/TelaGravador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/formato/TTituloLayout.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace ConfirmarTest_ {

struct Confirmar : MotorTeste_::MotorTeste {
    void SetUp() override
    {
        Cria();
        Escolhas();
    }
    void escolhe(int tipo, int municipio, int mes)
    {
        g.comboTIPO.selecionar(tipo);
        g.comboMUN.selecionar(municipio);
        g.comboMES.selecionar(mes);
        g.checkTXT = {};
    }
    // The type's considerations file ticked: a run needs a file.
    void marcaConsid(int tipo)
    {
        for (const QString& item : Perfil2026().tipos[size_t(tipo)].itens)
            if (TTituloLayout(item).CodigoArquivo() == QLatin1String("CONSID"))
                g.checkTXT.adicionar(item, true);
    }
    bool roda() { return dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")); }
};

TEST_F(Confirmar, ValidationStopsInOrderWithFocus)
{
    struct Caso {
        int tipo, municipio, mes;
        QString pasta;
        QString seqEdital;
        QString mensagem;
        QString foco;
    };
    const QString ok = saida.path();
    const QString falta = saida.path() + QStringLiteral("/nao-existe");
    const Caso casos[] = {
        {-1, 0, 4, ok, {}, QStringLiteral("Selecione pelo menos um Tipo de Geração."), QStringLiteral("ComboTipo")},
        {2, -1, 4, ok, {}, QStringLiteral("Escolha o Município!"), QStringLiteral("ComboMUN")},
        // The blank sequence of a procurement run is reported before the folder.
        {5, 0, 4, QString(), QString(),
         QStringLiteral("Informe o número sequencial da remessa no mês de referência!"), QStringLiteral("edtSequencia")},
        {2, 0, 4, QStringLiteral("  "), {}, QStringLiteral("Escolha o local onde será gravados os arquivos!"),
         QStringLiteral("Edpasta")},
        {2, 0, 4, falta, {}, QStringLiteral("Local onde o Arquivo será gerado Inexistente!"), QStringLiteral("Edpasta")},
        {2, 0, -1, ok, {}, QStringLiteral("Escolha o Mês de Referência!"), QStringLiteral("ComboMes")},
        {0, 0, -1, ok, {}, QStringLiteral("Selecione o Relatório LRF"), QStringLiteral("ComboLRF")},
    };
    for (const Caso& c : casos) {
        dialogos.Clear();
        escolhe(c.tipo, c.municipio, c.mes);
        g.comboLRF.selecionar(-1);
        g.edPasta.valor = c.pasta;
        dm->nroSeqRemessaMes = c.seqEdital;
        EXPECT_FALSE(roda()) << c.mensagem.toStdString();
        const auto calls = dialogos.Calls();
        ASSERT_EQ(calls.size(), 1u) << c.mensagem.toStdString();
        EXPECT_EQ(calls[0].text, c.mensagem);
        EXPECT_EQ(calls[0].type, mtWarning);
        EXPECT_EQ(dm->ComponenteFocus, c.foco);
        // The audit log is back on after every early stop.
        EXPECT_EQ(sessaoLog(), QStringLiteral("S")) << c.mensagem.toStdString();
    }
}

TEST_F(Confirmar, PeriodOfTheMonth)
{
    struct Caso {
        QString mes, ano, fim;
    };
    const Caso casos[] = {
        {QStringLiteral("02"), QStringLiteral("2026"), QStringLiteral("28")},
        {QStringLiteral("02"), QStringLiteral("2028"), QStringLiteral("29")},
        {QStringLiteral("04"), QStringLiteral("2026"), QStringLiteral("30")},
        {QStringLiteral("05"), QStringLiteral("2026"), QStringLiteral("31")},
        {QStringLiteral("13"), QStringLiteral("2026"), QString()},
    };
    for (const Caso& c : casos) {
        dm->AnoAtu = c.ano;
        EXPECT_EQ(dm->Dias_Mes_Texto(c.mes), c.fim) << c.mes.toStdString() << "/" << c.ano.toStdString();
    }
}

// The period's last day, two digits, by the month and the exercise.
TEST_F(Confirmar, LastDayOfTheRunsMonth)
{
    const std::pair<int, const char*> casos[] = {{1, "28.02.2026"}, {3, "30.04.2026"}, {4, "31.05.2026"}};
    for (const auto& [mes, fim] : casos) {
        escolhe(2, 0, mes);
        marcaConsid(2);
        EXPECT_TRUE(roda());
        EXPECT_EQ(dm->DataFIM, QString::fromLatin1(fim));
    }
}

TEST_F(Confirmar, OrganTypeOfAnEntity)
{
    const std::pair<int, const char*> casos[] = {{1, "02"}, {2, "01"}, {3, "02"}, {4, "04"}, {5, "03"}, {6, "04"},
                                                 {7, "08"}, {8, "05"}, {9, "09"}, {10, "08"}, {11, "51"}, {0, "08"}};
    for (const auto& [tipo, codigo] : casos)
        EXPECT_EQ(TdmGERA2026::PegaTipoOrgao(tipo), QString::fromLatin1(codigo)) << tipo;
}

TEST_F(Confirmar, MonthlyRunNamesItsFolderAndPackage)
{
    escolhe(2, 0, 4); // 1338 - ABADIA DOS DOURADOS, 05 - MAIO
    marcaConsid(2);
    EXPECT_TRUE(roda());
    EXPECT_EQ(dm->ArqZIP, QStringLiteral("AM_01338_02_05_2026"));
    EXPECT_EQ(dm->PathCSV, saida.path() + QStringLiteral("/ACOMP_MENS/"));
    EXPECT_EQ(dm->DataINI, QStringLiteral("01.05.2026"));
    EXPECT_EQ(dm->DataFIM, QStringLiteral("31.05.2026"));
    EXPECT_EQ(dm->CodMunENT, QStringLiteral("01338"));
    EXPECT_EQ(dm->DataATU, QStringLiteral("03062026"));
    EXPECT_EQ(sessaoLog(), QStringLiteral("S"));
}

TEST_F(Confirmar, ConsortiumProcurementPackageUsesItsOwnMunicipalityCode)
{
    escolhe(5, 0, 4);
    marcaConsid(5);
    dm->tipoOrgao = QStringLiteral("51");
    dm->CodigoSicom = QStringLiteral("05");
    dm->nroSeqRemessaMes = QStringLiteral("1");
    EXPECT_TRUE(roda());
    EXPECT_EQ(dm->ArqZIP, QStringLiteral("EDITAL_99999_005_2026"));
    EXPECT_EQ(dm->ArqZipDOCS, QStringLiteral("EDITAL_ANEXO_99999_005_2026"));
    EXPECT_TRUE(QDir(saida.path() + QStringLiteral("/DOCUMENTOS_EDITAL")).exists());
}

// The older control's opening marks of other entities stay; the validated
// file of a rectifying submission is read as the court's ISO-8859-1 text.
TEST_F(Confirmar, ProcurementRunClearsOnlyItsEntitysOpeningMarksAndReadsTheValidatedFile)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, EMPRESA, ARQUIVO) "
                                 "VALUES (1, 1, 'ABERLIC')"),
                  QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, EMPRESA, ARQUIVO) "
                                 "VALUES (2, 2, 'ABERLIC')"),
                  QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, EMPRESA, ARQUIVO) "
                                 "VALUES (3, 1, 'JULGLIC')")});
    const QString original = saida.path() + QStringLiteral("/JULGLIC.CSV");
    {
        QFile f(original);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("10;1;002;02001; ;2026;7;3;778899;IMPORTADORA S\xC3O JO\xC3O; ; ;1,0000;2,0000;\r\n99;\r\n");
    }
    escolhe(5, 0, 4);
    marcaConsid(5);
    dm->nroSeqRemessaMes = QStringLiteral("1");
    EXPECT_TRUE(dm->confirmar(1, true, 0, original, QStringLiteral("PRODUCAO")));
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT LIST(PK_GAVRO_CONTROLE_EDITAL) FROM "
                            "(SELECT PK_GAVRO_CONTROLE_EDITAL FROM GAVRO_CONTROLE_EDITAL ORDER BY 1)"));
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsString(), QStringLiteral("2,3"));
    ASSERT_TRUE(dm->FConteudoRemessaOriginal);
    EXPECT_EQ(*dm->FConteudoRemessaOriginal,
              (QStringList{QStringLiteral("10;1;002;02001; ;2026;7;3;778899;IMPORTADORA SÃO JOÃO; ; ;1,0000;2,0000;"),
                           QStringLiteral("99;")}));
}

// The works register file of the works package is written by its writer: a
// month without works gives the empty-file record.
TEST_F(Confirmar, TickedWorksRegisterFileIsWrittenByItsWriter)
{
    const QString titulo = QStringLiteral("5.04 CADOBRAS - Cadastro do Detalhamento de Obras e Serviços de Engenharia");
    const QString codigo = TTituloLayout(titulo).CodigoArquivo();
    escolhe(6, 0, 4);
    g.checkTXT.adicionar(titulo, true);
    EXPECT_TRUE(roda());
    EXPECT_EQ(dm->ErrosGeral, 0);
    QFile f(dm->PathCSV + codigo + QStringLiteral(".CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("99;\r\n"));
}

// The event file of the procurement package is written by its writer: a
// submission without EVIC rows gives the empty-file record.
TEST_F(Confirmar, TickedEventFileIsWrittenByItsWriter)
{
    escolhe(5, 0, 4);
    dm->nroSeqRemessaMes = QStringLiteral("1");
    g.checkTXT.adicionar(QStringLiteral("5.12 EVIC - Evento Imprevisível do Certame"), true);
    EXPECT_TRUE(roda());
    EXPECT_EQ(dm->ErrosGeral, 0);
    QFile f(dm->PathCSV + QStringLiteral("EVIC.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("99;\r\n"));
}

// The application codes are checked before any file is open: their rows
// belong to no file, not to the last file of an earlier run.
TEST_F(Confirmar, ApplicationCodeRowsBelongToNoFile)
{
    escolhe(2, 0, 4);
    g.checkTXT.adicionar(QStringLiteral("5.37 CONSID – Considerações"), true);
    ASSERT_TRUE(roda());
    // The last file the run went through, whichever writer that was.
    ASSERT_FALSE(dm->NomeARQ.isEmpty());
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME) "
                                             "VALUES (1, '18', 'RECURSOS LIVRES')"),
                              QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, FK_VINGRUPO, VINCODIGO, "
                                             "VINCODIGONOME) VALUES (1, 1, '000', 'GERAL')")});
    ASSERT_TRUE(roda());
    ASSERT_EQ(dm->CdsLog.RecordCount(), 1);
    dm->CdsLog.First();
    EXPECT_EQ(dm->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString(),
              QStringLiteral("Codigo Aplicação - Vingrupo fora do padrão do sistema!"));
    EXPECT_EQ(dm->CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString(), QString());
}

// A statement of the preparation that the database refuses: the run goes on
// with the others done, and its log tells, before any file, what was not
// written and the database's reason.
TEST_F(Confirmar, APreparationTheDatabaseRefusesIsAWarningOfTheRun)
{
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE EXCEPTION E_RECUSA 'recusada pelo teste'"),
                              QStringLiteral("CREATE TRIGGER T_CVM_BI FOR DESFORCRC_PADRAO BEFORE INSERT AS BEGIN "
                                             "IF (NEW.DESCR CONTAINING '(CVM)') THEN EXCEPTION E_RECUSA; END")});
    escolhe(2, 0, 4);
    g.checkTXT.adicionar(QStringLiteral("5.37 CONSID – Considerações"), true);
    ASSERT_TRUE(roda());
    EXPECT_TRUE(QFileInfo::exists(dm->PathCSV + QStringLiteral("CONSID.CSV")));
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESFORCRC_PADRAO")).toInt64(), 3);
    ASSERT_EQ(dm->CdsLog.RecordCount(), 1);
    dm->CdsLog.First();
    const auto campo = [&](const char* n) { return dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString(); };
    EXPECT_EQ(campo("STATUS"), QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(campo("ARQUIVO"), QString());
    EXPECT_EQ(campo("REGISTRO"), QStringLiteral("0"));
    EXPECT_EQ(campo("TIPOARQUIVO"), QStringLiteral("GRAVAÇÃO NO BANCO DE DADOS"));
    EXPECT_TRUE(campo("DESCRICAO").startsWith(
        QStringLiteral("Não foi possível executar a instrução \"INSERT INTO DesForCrc_Padrao")))
        << campo("DESCRICAO").toStdString();
    EXPECT_TRUE(campo("DESCRICAO").contains(QStringLiteral("Mensagem do banco de dados: ")));
    EXPECT_TRUE(campo("DESCRICAO").contains(QStringLiteral("recusada pelo teste")));
    EXPECT_EQ(dm->ErrosGeral, 0);

    // A run stopped by its validation keeps the log of the run before.
    g.checkTXT = {};
    EXPECT_FALSE(roda());
    EXPECT_EQ(dm->CdsLog.RecordCount(), 1);
}

TEST_F(Confirmar, BasicRegistrationSequenceProposal)
{
    EXPECT_EQ(dm->getSequencia_Cad_Basico(), QStringLiteral("1"));
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, SEQUENCIA) "
                                             "VALUES (1, 3)"),
                              QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, SEQUENCIA) "
                                             "VALUES (2, 7)")});
    // The highest one, not the next.
    EXPECT_EQ(dm->getSequencia_Cad_Basico(), QStringLiteral("7"));
    EXPECT_TRUE(dialogos.Calls().empty());
    DM->Conexao.Close();
    inst.Executa(inst.Ano(), {QStringLiteral("DROP TABLE GAVRO_CADBASREMESSA")});
    EXPECT_EQ(dm->getSequencia_Cad_Basico(), QString());
    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, QStringLiteral("Atualizar as Definições de Tabela (TABDEF)"));
    EXPECT_EQ(calls[0].type, mtInformation);
}

// The basic registration runs only for a sequence the submissions table holds.
TEST_F(Confirmar, BasicRegistrationRunRefusesASequenceWithoutRows)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, SEQUENCIA) "
                                             "VALUES (1, 4)")});
    struct Caso {
        const char* sequencia;
        bool recusa;
    };
    for (const Caso c : {Caso{"5", true}, Caso{"4", false}}) {
        SCOPED_TRACE(c.sequencia);
        escolhe(7, 0, 4);
        g.checkTXT.adicionar(QStringLiteral("5.01 IDE - Identificação da Remessa"), true);
        g.checkTXT.adicionar(QStringLiteral("5.02 ITEM - Cadastro dos Itens"), true);
        dm->nroSeqRemessaCadBas = QString::fromLatin1(c.sequencia);
        EXPECT_TRUE(roda());
        EXPECT_EQ(dm->ArqZIP, QStringLiteral("BASICO_01338_02_2026"));
        EXPECT_EQ(dm->PathCSV, saida.path() + QStringLiteral("/CADASTRO_BASICO/"));
        bool recusou = false;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
            if (dm->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString() == QStringLiteral("Erro no Cadastro Básico!")) {
                recusou = true;
                EXPECT_EQ(dm->CdsLog.FieldByName(QStringLiteral("STATUS")).AsString(), QStringLiteral("ERRO"));
                EXPECT_EQ(dm->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                          QStringLiteral("Sequência 5 não existe para envio!"));
                EXPECT_EQ(dm->CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString(),
                          QStringLiteral("Verifique em Configurações/Fornecedores/Cad. Basico ou Compras/Licitação/"
                                         "Itens da Licit./Cad. Basico"));
            }
        EXPECT_EQ(recusou, c.recusa);
        if (c.recusa) {
            // No writer ran: the refusal is the run's only row and no file is there.
            EXPECT_EQ(dm->CdsLog.RecordCount(), 1);
            EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("IDE.CSV")));
            EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("ITEM.CSV")));
            continue;
        }
        // Sequence 4 holds no item: the items file is the empty record.
        QFile f(dm->PathCSV + QStringLiteral("ITEM.CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("99;\r\n"));
    }
}

// What earlier runs left: the log, a package and a loose file in the type's
// folder, a document of an earlier submission and the documents package of
// another entity's. A refused run touches none of it.
struct Anterior {
    QString log, pacote, solto, documento, pacoteDocumentos;
    std::map<QString, QByteArray> bytes;

    Anterior(const QString& saida, const char* pasta, bool comDocumentos = true)
        : log(TMotorGerador::Arquivo_Log()),
          pacote(saida + QLatin1Char('/') + QLatin1String(pasta) + QStringLiteral("/ANTERIOR.zip")),
          solto(saida + QLatin1Char('/') + QLatin1String(pasta) + QStringLiteral("/IDE.CSV")),
          documento(saida + QStringLiteral("/DOCUMENTOS_EDITAL/ATA_JULGAMENTO_01338_02_01.PDF")),
          pacoteDocumentos(saida + QStringLiteral("/DOCUMENTOS_EDITAL/EDITAL_ANEXO_01338_03_2026.zip"))
    {
        QStringList arquivos{log, pacote, solto};
        if (comDocumentos)
            arquivos << documento << pacoteDocumentos;
        for (const QString& c : arquivos) {
            QDir().mkpath(QFileInfo(c).absolutePath());
            QFile f(c);
            if (f.open(QIODevice::WriteOnly))
                f.write(("anterior " + QFileInfo(c).fileName()).toUtf8());
            bytes[c] = "anterior " + QFileInfo(c).fileName().toUtf8();
        }
    }
    // The files as they were, each named when it is not.
    QStringList Mudados() const
    {
        QStringList r;
        for (const auto& [c, b] : bytes) {
            QFile f(c);
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != b)
                r << c;
        }
        return r;
    }
};

qint64 MarcasAbertura()
{
    return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CONTROLE_EDITAL")).toInt64();
}

// No file ticked: refused before anything is deleted, whatever the type.
TEST_F(Confirmar, RunWithoutATickedFileIsRefusedBeforeAnythingIsTouched)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, EMPRESA, "
                                             "ARQUIVO) VALUES (1, 1, 'ABERLIC')")});
    const std::pair<int, const char*> casos[] = {
        {TdmGERA2026::tAM, "ACOMP_MENS"}, {TdmGERA2026::tEDITAL, "EDITAL"}, {TdmGERA2026::tOBRA, "OBRA"}};
    for (const auto& [tipo, pasta] : casos) {
        SCOPED_TRACE(pasta);
        const Anterior anterior(saida.path(), pasta);
        dialogos.Clear();
        escolhe(tipo, 0, 4);
        for (const QString& item : Perfil2026().tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, false);
        dm->nroSeqRemessaMes = QStringLiteral("1");
        EXPECT_FALSE(roda());
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Selecione pelo menos um arquivo a ser gerado.")});
        EXPECT_EQ(dm->ComponenteFocus, QStringLiteral("CheckTXT"));
        EXPECT_EQ(anterior.Mudados(), QStringList());
        EXPECT_EQ(MarcasAbertura(), 1);
        EXPECT_TRUE(g.btnConfirma.ativo);
    }
}

// A type's folder that cannot be made refuses the run, naming the folder,
// before anything is deleted (a file in its place fails even for root).
TEST_F(Confirmar, TypeFolderThatCannotBeMadeRefusesTheRun)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, EMPRESA, "
                                             "ARQUIVO) VALUES (1, 1, 'ABERLIC')")});
    struct Caso {
        int tipo;
        const char* ocupada;
    };
    const Caso casos[] = {{TdmGERA2026::tAM, "ACOMP_MENS"}, {TdmGERA2026::tEDITAL, "DOCUMENTOS_EDITAL"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ocupada);
        const QString ocupada = saida.path() + QLatin1Char('/') + QLatin1String(c.ocupada);
        QDir(ocupada).removeRecursively();
        {
            QFile f(ocupada);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const Anterior anterior(saida.path(), "OUTRA", false);
        dialogos.Clear();
        escolhe(c.tipo, 0, 4);
        marcaConsid(c.tipo);
        dm->nroSeqRemessaMes = QStringLiteral("1");
        EXPECT_FALSE(roda());
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foi possível criar a pasta ") + ocupada
                                           + QStringLiteral(": já existe um arquivo com esse nome.")});
        EXPECT_EQ(dm->ComponenteFocus, QStringLiteral("Edpasta"));
        EXPECT_EQ(anterior.Mudados(), QStringList());
        EXPECT_EQ(MarcasAbertura(), 1);
        EXPECT_TRUE(g.btnConfirma.ativo);
        QFile::remove(ocupada);
    }
}

// A procurement run leaves the documents and packages of other submissions
// in the documents folder, and a run of some files that saved no document
// leaves the documents package of its name as it is, whichever submission
// it holds.
TEST_F(Confirmar, ProcurementRunLeavesOtherSubmissionsDocuments)
{
    const Anterior anterior(saida.path(), "EDITAL");
    const QString proprio = saida.path() + QStringLiteral("/DOCUMENTOS_EDITAL/EDITAL_ANEXO_01338_02_2026.zip");
    {
        QFile f(proprio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("da remessa anterior");
    }
    escolhe(TdmGERA2026::tEDITAL, 0, 4);
    marcaConsid(TdmGERA2026::tEDITAL);
    dm->nroSeqRemessaMes = QStringLiteral("2");
    ASSERT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2026::tEDITAL, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(ZipLido::Nomes(r.pacote), QStringList{QStringLiteral("CONSID.CSV")});
    EXPECT_FALSE(r.documentosCriados);
    // Only the log is new: the older package and loose IDE.CSV of the type's
    // folder, the earlier document and the other entity's package are as
    // they were.
    EXPECT_EQ(anterior.Mudados(), QStringList{anterior.log});
    QFile f(proprio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("da remessa anterior"));
}

} // namespace ConfirmarTest_
