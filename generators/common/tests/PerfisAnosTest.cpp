// Every layout year's differences in the engine, run through the engine's
// rules: one compact table per difference, its value for each of the nine
// years (named by their last two digits, newest first, as the planning notes
// name them), put into a profile and checked by what a run does with it.
#include "generators/common/tests/AnosPerfil.h"
#include "generators/common/motor/TAuditoriaExecucao.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/tests/AmbienteMotor.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "log/TLogDB.h"
#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace PerfisAnosTest_ {

using namespace AnosPerfil;

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

struct PerfisAnos : ::testing::Test, AmbienteMotor {
    std::unique_ptr<TMotorGerador> m;

    void SetUp() override
    {
        // Two client bases in one database (of a version that has them); the
        // session's is the first.
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"),
                      QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER, EST) VALUES (1, 1, 'M', '2031', 'MG')"),
                      QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER, EST) VALUES (2, 2, 'N', '2031', 'MG')"),
                      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO, TRAVADIARIO) "
                                     "VALUES (1, 1, 'PREFEITURA', 1, '2031-01-31')")});
        DM->CadCli->refreshConnection(1);
        ASSERT_EQ(DM->CadCli->DB(), 1);
        g.checkTXT.adicionar(QStringLiteral("5.01 IDE - Identificação da Remessa"), true);
        g.checkTXT.adicionar(QStringLiteral("5.02 ORGAO - Órgão"), true);
        g.chkRemoverArq.estado = true;
    }
    // A profile of eight types whose only differences are the row's.
    static TPerfilAno perfil()
    {
        TPerfilAno p;
        p.tipos.resize(8);
        return p;
    }
    // A new run of `tipo` on an engine of profile `p`, the month of May.
    void executa(const TPerfilAno& p, int tipo = tAM)
    {
        dialogos.Clear();
        m = std::make_unique<TMotorGerador>(p);
        m->tela = g.tela();
        m->PathCSV = saida.path() + QStringLiteral("/T") + QString::number(tipo) + QLatin1Char('/');
        m->ArqZIP = QStringLiteral("PACOTE");
        m->mesAtu = QStringLiteral("05");
        m->DataFIM = QStringLiteral("31.05.2031");
        m->Reiniciar_Contadores();
        m->Iniciar_Log_Execucao();
    }
    void escreve(const char* titulo, bool erro = false)
    {
        ASSERT_TRUE(m->Abrir_Arquivo(QString::fromUtf8(titulo)));
        if (erro)
            m->Gravar_Log({QStringLiteral("CAMPO"), QStringLiteral("NÃO INFORMADO."), QStringLiteral("Informar."), false});
        m->Gravar_Linha(QStringLiteral("10;X;"));
        m->Fechar_Arquivo();
    }
    QString ultimaMensagem() const
    {
        const auto c = dialogos.Calls();
        return c.empty() ? QString() : c.back().text;
    }
    static Variant valor(const char* sql) { return DM->Conexao.ExecSQLScalar(QString::fromLatin1(sql)); }
};

// Encoding: ANSI re-encoded to ISO-8859-1 at closing (26, 25), system ANSI
// (24, 22 to 18), Windows-1252 named as such (23). The ANSI page is the
// database's CP1252 whatever the machine's locale; without re-encoding each
// line ends as the writer ended it.
TEST_F(PerfisAnos, OutputEncoding)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        TPerfilAno p = perfil();
        p.codificacao = em(ano, {"26", "25"}) ? TCodificacaoSaida::AnsiEntaoIso88591
                        : em(ano, {"23"})     ? TCodificacaoSaida::Cp1252
                                              : TCodificacaoSaida::AnsiSistema;
        executa(p);
        ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
        m->Gravar_Linha(QStringLiteral("10;;Ação–€;"));
        m->Gravar_Linha(QStringLiteral("11;X;"), false);
        m->Fechar_Arquivo();
        EXPECT_EQ(ler(m->PathCSV + QStringLiteral("IDE.CSV")),
                  em(ano, {"26", "25"}) ? QByteArray("10; ;A\xe7\xe3o-E;\r\n11;X;\r\n")
                                        : QByteArray("10; ;A\xe7\xe3o\x96\x80;\r\n11;X;"));
    }
}

// A file with errors of a login refused such files: emptied, with its row,
// and no package (26 to 23); kept whole and packaged with its errors (22 to 18).
TEST_F(PerfisAnos, FileWithErrorsOfARefusedLogin)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME) VALUES ('X9', 'MARIA', 'M')"),
                              QStringLiteral("INSERT INTO PERMISSAO (CODIGO, MODULO, OPCAO, CAD) "
                                             "VALUES ('X9', 'GAVRO', 'actArqErro', 'N')")});
    TDM::TSessao s = inst.dm().Sessao();
    s.Login = QStringLiteral("MARIA");
    inst.dm().setSessao(s);
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        const bool esvazia = em(ano, {"26", "25", "24", "23"});
        TPerfilAno p = perfil();
        p.esvaziarComErros = esvazia;
        executa(p);
        escreve("5.01 IDE - Identificação da Remessa", true);
        const QString arquivo = m->Caminho_Escrita(QStringLiteral("IDE.CSV"));
        EXPECT_EQ(QFileInfo(arquivo).size(), esvazia ? 0 : 7);
        EXPECT_EQ(m->arquivo_com_erro, esvazia);
        EXPECT_EQ(m->Total_Linhas(), esvazia ? 2 : 1);
        const TPosExecucao::TResultado r = TPosExecucao(*m, tAM, QStringLiteral("1")).Executar();
        EXPECT_EQ(r.pacoteCriado, !esvazia);
        EXPECT_EQ(r.mensagem, esvazia ? QStringLiteral("Existem Erros!") : QStringLiteral("Existem Arquivos Gerados com Erro!"));
        // The loose file goes with the package, or with the emptying.
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        EXPECT_FALSE(QFileInfo::exists(m->PathCSV + QStringLiteral("IDE.CSV")));
    }
}

// The repeated row: the line is part of its key in every year but 18; the
// mute flag Para silences the log in 22 and 20.
TEST_F(PerfisAnos, RepeatedLogRowAndMuteFlag)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        TPerfilAno p = perfil();
        p.logChaveComLinha = !em(ano, {"18"});
        p.logMudoPorPara = em(ano, {"22", "20"});
        executa(p);
        ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
        const TLinhaLog linha{QStringLiteral("CAMPO"), QStringLiteral("NÃO INFORMADO."), QStringLiteral("Informar."), false};
        m->Gravar_Log(linha);
        m->Gravar_Linha(QStringLiteral("10;X;"));
        m->Gravar_Log(linha);
        m->Gravar_Log(linha);
        EXPECT_EQ(m->Total_Linhas(), p.logChaveComLinha ? 2 : 1);
        EXPECT_EQ(m->ErrosGeral, p.logChaveComLinha ? 2 : 1);
        m->Para = 1;
        m->Gravar_Log({QStringLiteral("OUTRO"), QStringLiteral("NÃO INFORMADO."), QString(), true});
        EXPECT_EQ(m->Total_Linhas(), (p.logChaveComLinha ? 2 : 1) + (p.logMudoPorPara ? 0 : 1));
        m->Fechar_Arquivo();
    }
}

// The file filter takes the first 600 files in 22, 500 in the other years;
// the detailed description puts a carriage return between the description
// and the advice in 22, 21 and 20, nothing elsewhere (23, 19 and 18 do not
// say: nothing, as the years beside them that say).
TEST_F(PerfisAnos, FileFilterSlotsAndDetailSeparator)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        TPerfilAno p = perfil();
        p.logMaxArquivos = em(ano, {"22"}) ? 600 : 500;
        p.logSeparadorDetalhe = em(ano, {"22", "21", "20"}) ? QStringLiteral("\r") : QString();
        executa(p);
        for (int i = 0; i < 650; ++i) {
            m->NomeARQ = QStringLiteral("A%1").arg(i);
            m->Gravar_Log({QStringLiteral("CAMPO"), QStringLiteral("DESCR"), QStringLiteral("RESOLVER"), true});
        }
        EXPECT_EQ(m->ErrosTabelas.size(), p.logMaxArquivos);
        EXPECT_EQ(g.comboXML.itens.size(), p.logMaxArquivos + 1);
        m->CdsLog.First();
        EXPECT_EQ(m->CdsLog.FieldByName(QStringLiteral("DESCR_DETALHADA")).AsString(),
                  QStringLiteral("A0 --> CAMPO --> DESCR") + p.logSeparadorDetalhe + QStringLiteral("RESOLVER"));
    }
}

// The database audit log is off while a run writes in 26, 25 and 24, and on
// again at every way out of the run, an exception included; the other years
// leave it alone.
TEST_F(PerfisAnos, AuditLogDuringTheRun)
{
    const auto sessao = [] {
        return valor("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE").toString();
    };
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        const bool desliga = em(ano, {"26", "25", "24"});
        NewLogDB(&DM->Conexao)->logLigado();
        {
            const TAuditoriaExecucao auditoria(desliga);
            EXPECT_EQ(sessao(), desliga ? QStringLiteral("N") : QStringLiteral("S"));
        }
        EXPECT_EQ(sessao(), QStringLiteral("S"));
        try {
            const TAuditoriaExecucao auditoria(desliga);
            throw std::runtime_error("falha do escritor");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(sessao(), QStringLiteral("S"));
    }
}

// The locks of a clean run. Movement lock of AM (month 13 never): the client
// base's row (26 to 22, 20), every CADCLI row (21), none (19, 18). Journal
// lock of BALANCETE: after a carriage return (26 to 20), after a blank (19),
// none (18). Purchases lock before the writers, on every row: BALANCETE (19),
// AM and BALANCETE (18).
TEST_F(PerfisAnos, LocksOfTheRun)
{
    struct Ano {
        const char* ano;
        TTravaMovimento movimento;
        bool diario;
        const char* juntor;
        std::set<int> compras;
    };
    const TTravaMovimento linha = TTravaMovimento::LinhaDaBase;
    const Ano anos[] = {
        {"26", linha, true, "\r", {}},
        {"25", linha, true, "\r", {}},
        {"24", linha, true, "\r", {}},
        {"23", linha, true, "\r", {}},
        {"22", linha, true, "\r", {}},
        {"21", TTravaMovimento::TodasAsLinhas, true, "\r", {}},
        {"20", linha, true, "\r", {}},
        {"19", TTravaMovimento::Nenhuma, true, " ", {tBALANCETE}},
        {"18", TTravaMovimento::Nenhuma, false, "\r", {tAM, tBALANCETE}},
    };
    const QString textoMovimento = QStringLiteral("As movimentações retroativas dos Módulos Contas e Compras até a data "
                                                  "'{data}' serão bloqueadas.\rEsse bloqueio pode ser alterado em: "
                                                  "Módulo Contas > Parâmetros > Sistema > Informações da Entidade.");
    const QString textoCompras = QStringLiteral("As movimentações retroativas do Módulo Compras a partir da data {data} "
                                                "serão bloqueadas.\rCaso deseje retirar a trava posteriormente, acesse "
                                                "o menu \"09.02 - Bloquear\" do Módulo Compras.");
    for (const Ano& a : anos) {
        SCOPED_TRACE(a.ano);
        inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET BLOQUEIO = NULL, BLOQUEIOC = NULL"),
                                  QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = '2031-01-31'")});
        // The suite reads the entities' lock dates again.
        DM->CdsTravaEntidade.Close();
        TPerfilAno p = perfil();
        p.travas.movimento = a.movimento;
        p.travas.tiposMovimento = {tAM};
        p.travas.textoMovimento = textoMovimento;
        p.travas.tiposDiario = a.diario ? std::set<int>{tBALANCETE} : std::set<int>{};
        p.travas.textoDiario = QStringLiteral("Trava do Diário atualizada para '{data}!'");
        p.travas.juntorTravas = QString::fromLatin1(a.juntor);
        p.travas.comprasAntes = a.compras;
        p.travas.textoCompras = textoCompras;

        // Before the writers: the purchases lock, with its message.
        for (int tipo : {tAM, tBALANCETE}) {
            executa(p, tipo);
            m->Travar_Compras(tipo);
            const bool trava = a.compras.count(tipo) > 0;
            EXPECT_EQ(ultimaMensagem(), trava ? QString(textoCompras).replace(QLatin1String("{data}"),
                                                                              QLatin1String("31.05.2031"))
                                              : QString());
            EXPECT_EQ(valor("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC = '2031-05-31'").toInt64(), trava ? 2 : 0);
            inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET BLOQUEIOC = NULL")});
        }
        // Month 13 never sets the purchases lock.
        executa(p, tBALANCETE);
        m->mesAtu = QStringLiteral("13");
        m->DataFIM = QStringLiteral("31.13.2031");
        m->Travar_Compras(tBALANCETE);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC IS NOT NULL").toInt64(), 0);

        executa(p, tAM);
        escreve("5.01 IDE - Identificação da Remessa");
        TPosExecucao::TResultado r = TPosExecucao(*m, tAM, QStringLiteral("1")).Executar();
        const int bloqueadas = valor("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIO = '2031-05-31'").toInt64();
        EXPECT_EQ(bloqueadas, a.movimento == TTravaMovimento::Nenhuma ? 0
                              : a.movimento == linha                  ? 1
                                                                      : 2);
        if (a.movimento == linha) {
            EXPECT_EQ(valor("SELECT BLOQUEIO FROM CADCLI WHERE DB = 1").toDate(), QDate(2031, 5, 31));
        }
        EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!")
                                  + (a.movimento == TTravaMovimento::Nenhuma
                                         ? QString()
                                         : QString::fromLatin1(a.juntor)
                                               + QString(textoMovimento).replace(QLatin1String("{data}"),
                                                                                 QLatin1String("31/05/2031"))));

        executa(p, tBALANCETE);
        escreve("5.01 IDE - Identificação da Remessa");
        r = TPosExecucao(*m, tBALANCETE, QStringLiteral("1")).Executar();
        EXPECT_EQ(valor("SELECT TRAVADIARIO FROM TABEMPRESA").toDate(), a.diario ? QDate(2031, 5, 31) : QDate(2031, 1, 31));
        EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!")
                                  + (a.diario ? QString::fromLatin1(a.juntor)
                                                    + QStringLiteral("Trava do Diário atualizada para '31/05/2031!'")
                                              : QString()));
        // The movement lock is only for the monthly package.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIO IS NOT NULL").toInt64(), bloqueadas);
    }
}

// The package's extension: ".zip" (26, 25), ".ZIP" (24 to 18); the file on
// the disk is named with it.
TEST_F(PerfisAnos, PackageExtension)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        TPerfilAno p = perfil();
        p.extensaoPacote = em(ano, {"26", "25"}) ? QStringLiteral(".zip") : QStringLiteral(".ZIP");
        executa(p, tIP);
        m->PathCSV = saida.path() + QLatin1Char('/') + QLatin1String(ano) + QLatin1Char('/');
        escreve("5.01 IDE - Identificação da Remessa");
        const TPosExecucao::TResultado r = TPosExecucao(*m, tIP, QStringLiteral("1")).Executar();
        ASSERT_TRUE(r.pacoteCriado);
        EXPECT_EQ(r.pacote, m->PathCSV + QStringLiteral("PACOTE") + p.extensaoPacote);
        EXPECT_EQ(QDir(m->PathCSV).entryList({QStringLiteral("PACOTE.*")}, QDir::Files | QDir::CaseSensitive),
                  QStringList{QStringLiteral("PACOTE") + p.extensaoPacote});
    }
}

// Folders and names of the procurement and works packages: without month
// from 25 on, with the consortium's municipality code; the documents folder
// inside the type's folder in 20; none in 19 and 18, which have no such
// types. The test environment's identities name the packages in 22, 21, 19
// and 18.
TEST_F(PerfisAnos, PackageNamesAndDocumentFolders)
{
    struct Ano {
        const char* ano;
        TPacoteTipo edital, obra;
        const char* arqEdital;
        const char* docsEdital;
        const char* arqObra;
        const char* docsObra;
    };
    const TPacoteTipo editalNovo{QStringLiteral("EDITAL/"), QStringLiteral("DOCUMENTOS_EDITAL/"),
                                 QStringLiteral("EDITAL_{codMunicipio}_{orgao}_{ano}"), QString(),
                                 QStringLiteral("EDITAL_ANEXO_{codMunicipio}_{orgao}_{ano}")};
    const TPacoteTipo editalMensal{QStringLiteral("EDITAL/"), QStringLiteral("DOCUMENTOS_EDITAL/"),
                                   QStringLiteral("EDITAL_{municipio}_{orgao}_{mes}_{ano}"), QString(),
                                   QStringLiteral("EDITAL_TERMO_{municipio}_{orgao}_{mes}_{ano}")};
    const auto obra = [](const char* docs, const char* pasta) {
        return TPacoteTipo{QStringLiteral("OBRA/"), QString::fromLatin1(pasta),
                           QStringLiteral("OBRA_{codMunicipio}_{orgao}_{mes}_{ano}"), QString(),
                           QString::fromLatin1(docs) + QStringLiteral("_{codMunicipio}_{orgao}_{mes}_{ano}")};
    };
    TPacoteTipo editalDe20 = editalMensal;
    editalDe20.pastaDocumentos = QStringLiteral("EDITAL/DOCUMENTOS/");
    const Ano anos[] = {
        {"26", editalNovo, obra("OBRA_ANEXOS", "DOCUMENTOS_OBRA/"), "EDITAL_99999_005_2031", "EDITAL_ANEXO_99999_005_2031",
         "OBRA_99999_05_05_2031", "OBRA_ANEXOS_99999_05_05_2031"},
        {"25", editalNovo, obra("FOTO_MEDICAO", "DOCUMENTOS_OBRA/"), "EDITAL_99999_005_2031",
         "EDITAL_ANEXO_99999_005_2031", "OBRA_99999_05_05_2031", "FOTO_MEDICAO_99999_05_05_2031"},
        {"24", editalMensal, obra("FOTO_MEDICAO", "DOCUMENTOS_OBRA/"), "EDITAL_01338_05_05_2031",
         "EDITAL_TERMO_01338_05_05_2031", "OBRA_01338_05_05_2031", "FOTO_MEDICAO_01338_05_05_2031"},
        {"20", editalDe20, obra("FOTO_MEDICAO", "OBRA/DOCUMENTOS/"), "EDITAL_01338_05_05_2031",
         "EDITAL_TERMO_01338_05_05_2031", "OBRA_01338_05_05_2031", "FOTO_MEDICAO_01338_05_05_2031"},
    };
    for (const Ano& a : anos) {
        SCOPED_TRACE(a.ano);
        // The consortium's municipality code and three-digit court code of
        // 26 and 25 are theirs to give; the other years give the client's.
        const bool consorcio = em(a.ano, {"26", "25"});
        TPerfilAno p = perfil();
        p.tipos[tEDITAL].pacote = a.edital;
        p.tipos[tOBRA].pacote = a.obra;
        const auto partes = [&](int tipo) {
            return TMotorGerador::TPartes{
                {QStringLiteral("municipio"), QStringLiteral("01338")},
                {QStringLiteral("codMunicipio"), consorcio ? QStringLiteral("99999") : QStringLiteral("01338")},
                {QStringLiteral("orgao"), consorcio && tipo == tEDITAL ? QStringLiteral("005") : QStringLiteral("05")},
                {QStringLiteral("mes"), QStringLiteral("05")},
                {QStringLiteral("ano"), QStringLiteral("2031")}};
        };
        executa(p, tEDITAL);
        g.edPasta.valor = saida.path();
        m->Definir_Pacote(tEDITAL, partes(tEDITAL));
        EXPECT_EQ(m->PathCSV, saida.path() + QStringLiteral("/EDITAL/"));
        EXPECT_EQ(m->PathDOCS, saida.path() + QLatin1Char('/') + a.edital.pastaDocumentos);
        EXPECT_EQ(m->ArqZIP, QString::fromLatin1(a.arqEdital));
        EXPECT_EQ(m->ArqZipDOCS, QString::fromLatin1(a.docsEdital));
        m->Definir_Pacote(tOBRA, partes(tOBRA));
        EXPECT_EQ(m->PathDOCS, saida.path() + QLatin1Char('/') + a.obra.pastaDocumentos);
        EXPECT_EQ(m->ArqZIP, QString::fromLatin1(a.arqObra));
        EXPECT_EQ(m->ArqZipDOCS, QString::fromLatin1(a.docsObra));
    }
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        TPerfilAno p = perfil();
        p.tipos[tAM].pacote = {QStringLiteral("ACOMP_MENS/"), QString(), QStringLiteral("AM_{municipio}_{orgao}_{mes}_{ano}"),
                               em(ano, {"22", "21", "19", "18"})
                                   ? QStringLiteral("AM_{municipioTeste}_{orgaoTeste}_{mes}_{ano}")
                                   : QString(),
                               QString()};
        executa(p);
        m->Definir_Pacote(tAM,
                          {{QStringLiteral("municipio"), QStringLiteral("01338")},
                           {QStringLiteral("orgao"), QStringLiteral("02")},
                           {QStringLiteral("mes"), QStringLiteral("05")},
                           {QStringLiteral("ano"), QStringLiteral("2031")},
                           {QStringLiteral("municipioTeste"), QStringLiteral("R0043")},
                           {QStringLiteral("orgaoTeste"), QStringLiteral("01")}},
                          true);
        EXPECT_EQ(m->ArqZIP, em(ano, {"22", "21", "19", "18"}) ? QStringLiteral("AM_R0043_01_05_2031")
                                                               : QStringLiteral("AM_01338_02_05_2031"));
        EXPECT_TRUE(m->ArqZipDOCS.isEmpty());
        // The procurement notices of a test name go without their documents' package.
        const bool teste = em(ano, {"22", "21"});
        p.tipos[tEDITAL].pacote = {QStringLiteral("EDITAL/"), QStringLiteral("DOCUMENTOS_EDITAL/"),
                                   QStringLiteral("EDITAL_{municipio}_{orgao}_{mes}_{ano}"),
                                   teste ? QStringLiteral("EDITAL_{municipioTeste}_{orgaoTeste}_{mes}_{ano}") : QString(),
                                   QStringLiteral("EDITAL_TERMO_{municipio}_{orgao}_{mes}_{ano}")};
        executa(p, tEDITAL);
        m->ArqZipDOCS.clear();
        m->Definir_Pacote(tEDITAL,
                          {{QStringLiteral("municipio"), QStringLiteral("01338")},
                           {QStringLiteral("orgao"), QStringLiteral("02")},
                           {QStringLiteral("mes"), QStringLiteral("05")},
                           {QStringLiteral("ano"), QStringLiteral("2031")},
                           {QStringLiteral("municipioTeste"), QStringLiteral("R0043")},
                           {QStringLiteral("orgaoTeste"), QStringLiteral("01")}},
                          true);
        EXPECT_EQ(m->ArqZIP, teste ? QStringLiteral("EDITAL_R0043_01_05_2031") : QStringLiteral("EDITAL_01338_02_05_2031"));
        EXPECT_EQ(m->ArqZipDOCS, teste ? QString() : QStringLiteral("EDITAL_TERMO_01338_02_05_2031"));
    }
    // A part the run does not give is the profile's fault; a value is taken as it is.
    EXPECT_THROW(TMotorGerador::Expandir_Nome(QStringLiteral("AM_{orgao}"), {}), Exception);
    EXPECT_EQ(TMotorGerador::Expandir_Nome(QStringLiteral("AM_{orgao}_{mes}"),
                                           {{QStringLiteral("orgao"), QStringLiteral("{mes}")},
                                            {QStringLiteral("mes"), QStringLiteral("05")}}),
              QStringLiteral("AM_{mes}_05"));
}

// GAVROPARAM.ini: 12 keys (26), 13 (25: GERAR_CTRL_NOVO), 11 (24 to 20), 9
// (19, 18), written in the year's order; a year reads only its own keys and
// leaves the others' values to the years that have them.
TEST_F(PerfisAnos, ChoicesFileKeys)
{
    using C = TChaveEscolha;
    const std::vector<C> de18 = {C::MUNICIPIO, C::CAMINHO,     C::ENTIDADE,    C::MES,        C::TIPODOC,
                                 C::TIPOLRF,   C::CHLICITACAO, C::TAMANHO_EMP, C::TAMANHO_LIQ};
    std::vector<C> de20 = de18;
    de20.insert(de20.end(), {C::SEQ_REMESSA_MES, C::LINK_EDITAL});
    std::vector<C> de25 = de18;
    de25.insert(de25.end(), {C::SEQ_REMESSA_MES, C::GERAR_CTRL_NOVO, C::SEQ_REMESSA_CADBAS, C::LINK_EDITAL});
    std::vector<C> de26 = de18;
    de26.insert(de26.end(), {C::SEQ_REMESSA_MES, C::SEQ_REMESSA_CADBAS, C::LINK_EDITAL});
    const QString arquivo = saida.path() + QStringLiteral("/GAVROPARAM.ini");
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        const std::vector<C>& chaves = em(ano, {"26"})   ? de26
                                       : em(ano, {"25"}) ? de25
                                       : em(ano, {"19", "18"}) ? de18
                                                                : de20;
        QFile::remove(arquivo);
        TParametrosGerador p;
        for (C c : de25)
            p.definir(c, TParametrosGerador::Tipo(c) == TParametrosGerador::TTipo::Texto ? QVariant(QStringLiteral("7"))
                                                                                          : QVariant(1));
        p.Gravar(chaves, arquivo);
        QStringList esperadas;
        for (C c : chaves)
            esperadas << TParametrosGerador::Nome(c);
        EXPECT_EQ(TIniFile(arquivo).ReadSection(QStringLiteral("GAVRO")), esperadas);
        // Another year's keys in the file stay out of this year's reading.
        TIniFile(arquivo).WriteString(QStringLiteral("GAVRO"), QStringLiteral("GERAR_CTRL_NOVO"), QStringLiteral("1"));
        const TParametrosGerador lido = TParametrosGerador::Ler(chaves, arquivo);
        const bool temCtrlNovo = em(ano, {"25"});
        EXPECT_EQ(lido.valor(C::GERAR_CTRL_NOVO).toBool(), temCtrlNovo);
        EXPECT_EQ(lido.valor(C::MES).toInt(), 1);
        EXPECT_EQ(lido.valor(C::LINK_EDITAL).toString(), em(ano, {"19", "18"}) ? QString() : QStringLiteral("7"));
    }
}

// The monthly package's writers run in its check list's order in 26 and 25;
// up to 24 PESSOA and ITEM, second and tenth in the list, run last. Each
// writer's title finds its item by its first four characters, a writer's own
// dashes and tabs aside.
TEST_F(PerfisAnos, WriterCallOrderOfTheMonthlyPackage)
{
    const QStringList itens = {QStringLiteral("5.01 IDE - Identificação da Remessa"),
                               QStringLiteral("5.02 PESSOA – Pessoas Físicas e Jurídicas"),
                               QStringLiteral("5.03 ORGAO - Órgão"),
                               QStringLiteral("5.10 ITEM – Itens das Licitações"),
                               QStringLiteral("5.11 CRONEM – Cronograma de Execução Mensal de Desembolso")};
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        const bool ultimos = !em(ano, {"26", "25"});
        TPerfilAno p = perfil();
        p.tipos[tAM].itens = itens;
        const QStringList ordem = ultimos ? QStringList{QStringLiteral("IDE"), QStringLiteral("ORGAO"),
                                                        QStringLiteral("CRONEM"), QStringLiteral("PESSOA"),
                                                        QStringLiteral("ITEM")}
                                          : QStringList{QStringLiteral("IDE"), QStringLiteral("PESSOA"),
                                                        QStringLiteral("ORGAO"), QStringLiteral("ITEM"),
                                                        QStringLiteral("CRONEM")};
        // ORGAO has no writer in this year yet; every other opens its file
        // under its row's title, which the run sets.
        const TEscreveArquivo escreve = [](TModuloGerador&) {};
        for (const QString& codigo : ordem)
            p.tipos[tAM].escritores.push_back({codigo,
                                               codigo == QLatin1String("CRONEM")
                                                   ? QStringLiteral("5.11\tCRONEM – Cronograma")
                                                   : codigo == QLatin1String("IDE")
                                                       ? QStringLiteral("5.01 - IDE - Identificação")
                                                       : itens.filter(codigo).value(0),
                                               codigo == QLatin1String("ORGAO") ? TEscreveArquivo() : escreve});
        executa(p);
        g.checkTXT = {};
        for (const QString& item : itens)
            g.checkTXT.adicionar(item, true);
        QStringList chamados, descricoes;
        m->Escrever_Tipo(tAM, [&](const TEscritorAno& e) {
            if (!e.escreve)
                return false;
            chamados << e.codigo;
            if (m->Abrir_Arquivo())
                descricoes << m->DescrARQ;
            m->Gravar_Arquivo_Vazio();
            m->Fechar_Arquivo();
            return true;
        });
        EXPECT_EQ(m->Titulo_Escritor(), QString());
        QStringList esperados = ordem;
        esperados.removeAll(QStringLiteral("ORGAO"));
        EXPECT_EQ(chamados, esperados);
        QStringList itensEsperados;
        for (const QString& c : esperados)
            itensEsperados << itens.filter(QLatin1Char(' ') + c + QLatin1Char(' ')).value(0);
        EXPECT_EQ(descricoes, itensEsperados);
        ASSERT_EQ(m->Total_Linhas(), 1);
        m->CdsLog.First();
        EXPECT_EQ(m->CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed(), QStringLiteral("ORGAO"));
        EXPECT_EQ(m->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed(),
                  QStringLiteral("Arquivo ainda não disponível neste módulo."));
    }
}

// The month of a run whose month combo is blank: today's for DCASP, EDITAL
// and BASICO (26), EDITAL and BASICO (25), the window's previous one in the
// other years and types; a chosen month always wins.
TEST_F(PerfisAnos, MonthOfARunWithoutAChosenMonth)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        TPerfilAno p = perfil();
        if (em(ano, {"26"}))
            p.validacoes.mesDeHoje = {tDCASP, tEDITAL, tBASICO};
        else if (em(ano, {"25"}))
            p.validacoes.mesDeHoje = {tEDITAL, tBASICO};
        executa(p);
        for (int tipo = tIP; tipo <= tBASICO; ++tipo) {
            m->mesAtu = QStringLiteral("02");
            m->Definir_Mes(tipo, QStringLiteral("  "));
            EXPECT_EQ(m->mesAtu, p.validacoes.mesDeHoje.count(tipo) ? QStringLiteral("06") : QStringLiteral("02"))
                << tipo;
            m->Definir_Mes(tipo, QStringLiteral("11 - NOVEMBRO"));
            EXPECT_EQ(m->mesAtu, QStringLiteral("11"));
        }
    }
}

} // namespace PerfisAnosTest_
