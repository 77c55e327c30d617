// The 2025 run: its validation (message and focus), its period, the
// pre-checks, the folders and package names of each type, the audit log at
// every way out, and the developer's copy of the run behind its setting.
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/Configuracao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "reports/TDmBoletAnalise.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace ConfirmarTest_ {

using T = TdmGERA2025::TTipo;

// A month combo whose text was typed: no item is chosen.
struct MesDigitado : TelaGravador_::Combo {
    QString digitado;
    QString texto() const override { return digitado; }
    int indice() const override { return -1; }
};

struct Confirmar2025 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2025, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2025> dm;

    void SetUp() override { Cria(); }

    // The client record of 2025 with `habitantes` and `linhas`, then the
    // module as the window shows it, with its choices.
    void Cria(int habitantes = 12000, const QStringList& linhas = {})
    {
        QStringList c{QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                     "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2025', 'MG', %1)")
                          .arg(habitantes)};
        c << linhas;
        inst.Executa(inst.Ano(), c);
        inst.CriaDM();
        dm = std::make_unique<TdmGERA2025>();
        dm->tela = g.tela();
        dm->iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2025().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboMUN.itens = MunicipiosTCE();
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO", "06 - JUNHO",
                              "07 - JULHO", "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO",
                              "12 - DEZEMBRO", "13"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
        g.comboLRF.inserirItem(QStringLiteral("2 - NÃO SEMESTRAL"));
        g.edPasta.valor = saida.path();
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        dm->tipoDCASP = QStringLiteral("ISOLADO");
        dm->nroSeqRemessaMes = QStringLiteral("1");
        dm->nroSeqRemessaCadBas = QStringLiteral("1");
    }
    // The type, the first municipality, the month (index), every file of the
    // type listed and its first one ticked.
    void escolhe(int tipo, int mes, int lrf = 0)
    {
        g.comboTIPO.selecionar(tipo);
        g.comboMUN.selecionar(0);
        g.comboMES.selecionar(mes);
        g.comboLRF.selecionar(lrf);
        g.checkTXT = {};
        if (tipo < 0)
            return;
        const QStringList itens = Perfil2025().tipos[size_t(tipo)].itens;
        for (const QString& item : itens)
            g.checkTXT.adicionar(item, item == itens.first());
    }
    bool roda() { return dm->confirmar(1, false, QStringLiteral("PRODUCAO"), QString(), 0); }
    void habitantes(int n)
    {
        inst.Executa(inst.Ano(), QStringLiteral("UPDATE CADCLI SET HABITANTES = :H"), {Variant(qint64(n))});
        dm->iniciaForm();
    }
    // The audit switch of the run's connection ("S" on, "N" off).
    QString sessaoLog()
    {
        return DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE"))
            .toString();
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    // Status | file | line | heading | description | advice of each row.
    QStringList log()
    {
        QStringList linhas;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            QStringList campos;
            for (const char* n : {"STATUS", "ARQUIVO", "REGISTRO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                campos << dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString().trimmed();
            linhas << campos.join(QStringLiteral(" | "));
        }
        return linhas;
    }
};

TEST_F(Confirmar2025, ValidationStopsInOrderWithFocus)
{
    struct Caso {
        int tipo, municipio, mes, lrf, habitantes;
        const char* pasta; // "ok", "falta" or the text itself
        const char* sequencia;
        const char* mesDigitado; // a typed month: no item chosen
        const char* mensagem;
        const char* foco;
    };
    const Caso casos[] = {
        {-1, 0, 4, 0, 12000, "ok", "1", nullptr, "Selecione pelo menos um Tipo de Geração.", "ComboTipo"},
        {T::tAM, -1, 4, 0, 12000, "ok", "1", nullptr, "Escolha o Município!", "ComboMUN"},
        // The blank sequence of a procurement run is reported before the folder.
        {T::tEDITAL, 0, 4, 0, 12000, "", " ", nullptr, "Informe o número sequencial da remessa no mês de referência!",
         "edtSequencia"},
        {T::tAM, 0, 4, 0, 12000, "  ", "1", nullptr, "Escolha o local onde será gravados os arquivos!", "Edpasta"},
        {T::tAM, 0, 4, 0, 12000, "falta", "1", nullptr, "Local onde o Arquivo será gerado Inexistente!", "Edpasta"},
        {T::tAM, 0, -1, 0, 12000, "ok", "1", nullptr, "Escolha o Mês de Referência!", "ComboMes"},
        {T::tBALANCETE, 0, -1, 0, 12000, "ok", "1", nullptr, "Escolha o Mês de Referência!", "ComboMes"},
        {T::tOBRA, 0, -1, 0, 12000, "ok", "1", "05", "Escolha o Mes!", "ComboMes"},
        {T::tAIP, 0, -1, 0, 12000, "ok", "1", "05 - MAIO", "Escolha o Mes!", "ComboMes"},
        {T::tIP, 0, -1, 0, 0, "ok", "1", nullptr, "Informe o nº de Habitantes do Município em Configurações / Entidades",
         ""},
        {T::tDCASP, 0, -1, 0, 0, "ok", "1", nullptr,
         "Informe o nº de Habitantes do Município em Configurações / Entidades", ""},
        {T::tDCASP, 0, -1, -1, 49999, "ok", "1", nullptr, "Selecione o Relatório LRF", "ComboLRF"},
        {T::tIP, 0, -1, -1, 12000, "ok", "1", nullptr, "Selecione o Relatório LRF", "ComboLRF"},
    };
    MesDigitado digitado;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        dialogos.Clear();
        habitantes(c.habitantes);
        escolhe(c.tipo, c.mes, c.lrf);
        g.comboMUN.selecionar(c.municipio);
        dm->tela.comboMES = &g.comboMES;
        if (c.mesDigitado) {
            digitado.digitado = QString::fromUtf8(c.mesDigitado);
            dm->tela.comboMES = &digitado;
        }
        const QString pasta = QString::fromLatin1(c.pasta);
        g.edPasta.valor = pasta == QLatin1String("ok")      ? saida.path()
                          : pasta == QLatin1String("falta") ? saida.path() + QStringLiteral("/nao-existe")
                                                            : pasta;
        dm->nroSeqRemessaMes = QString::fromLatin1(c.sequencia);
        EXPECT_FALSE(roda());
        EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        ASSERT_EQ(dialogos.Calls().size(), 1u);
        EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
        EXPECT_EQ(dm->ComponenteFocus, QLatin1String(c.foco));
        // The audit log is back on after every early stop.
        EXPECT_EQ(sessaoLog(), QStringLiteral("S"));
    }
}

// The inhabitants decide the LRF option of the planning and statements runs.
TEST_F(Confirmar2025, InhabitantsAndLrfOption)
{
    struct Caso {
        int tipo, habitantes, lrf;
        bool fazLRF;
        int opcao;
    };
    const Caso casos[] = {
        {T::tIP, 49999, 0, true, 1},      {T::tIP, 49999, 1, true, 2},
        {T::tDCASP, 12000, 0, true, 1},   {T::tDCASP, 50000, -1, false, 2},
        {T::tIP, 120000, 0, false, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        habitantes(c.habitantes);
        escolhe(c.tipo, 4, c.lrf);
        EXPECT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dm->FazLRF, c.fazLRF);
        EXPECT_EQ(dm->OpcaoSemestral, c.opcao);
    }
}

// The chosen month wins; without one the procurement and basic-registration
// runs take today's month, the planning and statements runs keep the last
// run's.
TEST_F(Confirmar2025, PeriodOfTheRun)
{
    struct Caso {
        int tipo, mes;
        const char* antes;
        const char* mesAtu;
        const char* inicio;
        const char* fim;
    };
    const Caso casos[] = {
        {T::tAM, 1, "", "02", "01.02.2025", "28.02.2025"},
        {T::tAIP, 3, "", "04", "01.04.2025", "30.04.2025"},
        {T::tBALANCETE, 12, "", "13", "01.13.2025", "31.13.2025"},
        {T::tEDITAL, -1, "03", "06", "01.06.2025", "30.06.2025"},
        {T::tBASICO, -1, "03", "06", "01.06.2025", "30.06.2025"},
        {T::tDCASP, -1, "03", "03", "01.03.2025", "31.03.2025"},
        {T::tIP, -1, "11", "11", "01.11.2025", "30.11.2025"},
        {T::tDCASP, 4, "03", "05", "01.05.2025", "31.05.2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.mesAtu);
        escolhe(c.tipo, c.mes);
        dm->mesAtu = QString::fromLatin1(c.antes);
        EXPECT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dm->mesAtu, QLatin1String(c.mesAtu));
        EXPECT_EQ(dm->AnoAtu, QStringLiteral("2025"));
        EXPECT_EQ(dm->DataINI, QLatin1String(c.inicio));
        EXPECT_EQ(dm->DataFIM, QLatin1String(c.fim));
        EXPECT_EQ(dm->DataATU, QStringLiteral("03062025"));
    }
}

// Folder and package names of every type; a consortium's procurement
// package carries its municipality code and its body code of three digits.
TEST_F(Confirmar2025, FoldersAndPackagesOfTheTypes)
{
    struct Caso {
        int tipo;
        const char* tipoOrgao;
        const char* codigo;
        const char* pasta;
        const char* pacote;
        const char* documentos; // folder and package, empty: none
        const char* pacoteDocumentos;
    };
    const Caso casos[] = {
        {T::tIP, "02", "02", "INSTR_PLAN", "IP_01338_2025", "", ""},
        {T::tAIP, "02", "02", "INCL_PROG", "AIP_01338_2025", "", ""},
        {T::tAM, "02", "02", "ACOMP_MENS", "AM_01338_02_05_2025", "", ""},
        {T::tAM, "51", "03", "ACOMP_MENS", "AM_01338_03_05_2025", "", ""},
        {T::tBALANCETE, "02", "02", "BALANCETE", "BALANCETE_01338_02_05_2025", "", ""},
        {T::tDCASP, "02", "02", "DEMO_CONTABEIS", "DCASP_ISOLADO_01338_02_2025", "", ""},
        {T::tEDITAL, "02", "02", "EDITAL", "EDITAL_01338_02_2025", "DOCUMENTOS_EDITAL", "EDITAL_ANEXO_01338_02_2025"},
        {T::tEDITAL, "51", "03", "EDITAL", "EDITAL_99999_003_2025", "DOCUMENTOS_EDITAL",
         "EDITAL_ANEXO_99999_003_2025"},
        {T::tOBRA, "02", "02", "OBRA", "OBRA_01338_02_05_2025", "DOCUMENTOS_OBRA", "FOTO_MEDICAO_01338_02_05_2025"},
        {T::tOBRA, "51", "03", "OBRA", "OBRA_99999_03_05_2025", "DOCUMENTOS_OBRA", "FOTO_MEDICAO_99999_03_05_2025"},
        {T::tBASICO, "02", "02", "CADASTRO_BASICO", "BASICO_01338_02_2025", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pacote);
        escolhe(c.tipo, 4);
        dm->tipoOrgao = QLatin1String(c.tipoOrgao);
        dm->CodigoSicom = QLatin1String(c.codigo);
        EXPECT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dm->PathCSV, saida.path() + QLatin1Char('/') + QLatin1String(c.pasta) + QLatin1Char('/'));
        EXPECT_EQ(dm->ArqZIP, QLatin1String(c.pacote));
        EXPECT_EQ(dm->ArqZipDOCS, QLatin1String(c.pacoteDocumentos));
        if (*c.documentos) {
            EXPECT_EQ(dm->PathDOCS,
                      saida.path() + QLatin1Char('/') + QLatin1String(c.documentos) + QLatin1Char('/'));
            EXPECT_TRUE(QDir(dm->PathDOCS).exists());
        } else {
            EXPECT_EQ(dm->PathDOCS, QString());
        }
    }
}

// The files each type offers and the writer titles they are written under:
// twelve procurement files (no EVIC, considerations 5.12), the basic
// registration's persons before its items.
TEST_F(Confirmar2025, FilesOfTheProcurementAndBasicRegistrationPackages)
{
    const TTipoGeracaoAno& edital = Perfil2025().tipos[T::tEDITAL];
    ASSERT_EQ(edital.itens.size(), 12);
    EXPECT_EQ(edital.itens.last(), QStringLiteral("5.12 CONSID - Considerações"));
    EXPECT_EQ(Perfil2025().Titulo_Escritor(T::tEDITAL, QStringLiteral("CONSID")),
              QStringLiteral("5.12 CONSID – Considerações"));
    EXPECT_EQ(Perfil2025().Titulo_Escritor(T::tEDITAL, QStringLiteral("EVIC")), QString());
    EXPECT_EQ(Perfil2025().tipos[T::tBASICO].itens,
              (QStringList{QStringLiteral("5.01 IDE - Identificação da Remessa"),
                           QStringLiteral("5.02 PESSOA - Pessoas Físicas e Jurídicas"),
                           QStringLiteral("5.03 ITEM - Cadastro dos Itens")}));
    EXPECT_EQ(Perfil2025().Titulo_Escritor(T::tBASICO, QStringLiteral("PESSOA")),
              QStringLiteral("5.02 PESSOA – Pessoas Físicas e Jurídicas"));
    EXPECT_EQ(Perfil2025().Titulo_Escritor(T::tBASICO, QStringLiteral("ITEM")),
              QStringLiteral("5.03 ITEM – Cadastro dos Itens"));
}

// A basic registration whose sequence has no submission rows writes no file
// and logs the refusal; the run still ends as reached.
TEST_F(Confirmar2025, BasicRegistrationWithoutItsSequence)
{
    escolhe(T::tBASICO, -1);
    dm->nroSeqRemessaCadBas = QStringLiteral("5");
    EXPECT_TRUE(roda());
    EXPECT_EQ(log(), QStringList{QStringLiteral(
                         "ERRO |  | 1 | Erro no Cadastro Básico! | Sequência 5 não existe para envio! | Verifique em "
                         "Configurações/Fornecedores/Cad. Basico ou Compras/Licitação/Itens da Licit./Cad. Basico")});
    EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_EQ(sessaoLog(), QStringLiteral("S"));
}

// A run that fails (a consortium's court code of digits too many to be a
// number) leaves the audit log on too.
TEST_F(Confirmar2025, AuditLogOnAfterAFailedRun)
{
    escolhe(T::tEDITAL, 4);
    dm->tipoOrgao = QStringLiteral("51");
    dm->CodigoSicom = QStringLiteral("99999999999");
    EXPECT_THROW(roda(), Exception);
    EXPECT_EQ(sessaoLog(), QStringLiteral("S"));
}

// The journal lock and the cash bulletin refuse the run, each with its text;
// the developer's copy goes without them.
TEST_F(Confirmar2025, PreChecksAndTheDeveloperCopy)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVA) "
                                             "VALUES (1, 'PREFEITURA', 1, '2025-04-30')"),
                              QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
                              // A withdrawal of May 12 with nothing behind it.
                              QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                             "VALUES (1, 1, '2025-05-12', 100, 0)")});
    const QString diario = QStringLiteral("Não foram feitos os lançamentos do Diário referentes ao mês 05 - MAIO! "
                                          "Efetuar o lançamento no módulo Diário / Razão!");
    const QString boletim = QStringLiteral("Foram encontradas inconsistências no mês 05 - MAIO! \rVerifique no "
                                           "módulo CONTAS >> Relatórios >> Boletim Caixa >> Analisar Inconsistências");
    struct Caso {
        int tipo, mes;
        bool apenasLog, desenvolvedor;
        QString recusa; // empty: the run goes on
    };
    const Caso casos[] = {
        {T::tBALANCETE, 4, false, false, diario},   {T::tBALANCETE, 3, false, false, QString()},
        {T::tBALANCETE, 4, true, false, QString()}, {T::tBALANCETE, 4, false, true, QString()},
        {T::tAM, 4, false, false, boletim},         {T::tAM, 4, true, false, boletim},
        {T::tAM, 4, false, true, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + (c.apenasLog ? " log" : "") + (c.desenvolvedor ? " dev" : ""));
        dialogos.Clear();
        escolhe(c.tipo, c.mes);
        dm->Apenas_Log = c.apenasLog;
        dm->ModoDesenvolvedor = c.desenvolvedor;
        EXPECT_EQ(roda(), c.recusa.isEmpty());
        EXPECT_EQ(mensagens(), c.recusa.isEmpty() ? QStringList() : QStringList{c.recusa});
        EXPECT_EQ(sessaoLog(), QStringLiteral("S"));
        // The developer's copy says so in its log, before any file.
        const QString aviso = QStringLiteral("ADVERTENCIA |  | 0 | MODO DE DESENVOLVIMENTO | Remessa gerada em modo "
                                             "de desenvolvimento: ambiente TESTE, sem as verificações prévias e sem "
                                             "as travas. | Para a remessa de produção, desligar ModoDesenvolvedor "
                                             "em GAVRO.INI [GERADOR].");
        if (c.recusa.isEmpty())
            EXPECT_EQ(log().contains(aviso), c.desenvolvedor);
    }
}

// Without an entity the cash bulletin is analysed for all entities, then
// for each entity of the expense allocations: one entity's failed day is
// found even where the sums of all of them balance.
TEST_F(Confirmar2025, CashBulletinWithoutAnEntity)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"),
                              QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA', 2)"),
                              QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
                              QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 2)"),
                              QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (30, 1)"),
                              QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (31, 2)")});
    const auto analisa = [&](const QString& entidade) {
        return dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2025"), QStringLiteral("31/05/2025"), entidade);
    };
    EXPECT_FALSE(analisa(QString()));
    // The city hall's withdrawal of May 12 without a payment, the chamber's
    // payment of that day without its withdrawal.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                             "VALUES (1, 1, '2025-05-12', 100, 0)"),
                              QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, SUBEM, VADEM, VAPAG, DTPAG) "
                                             "VALUES (1, 31, 0, 100, 100, '2025-05-12')")});
    EXPECT_FALSE(TDmBoletAnalise().Analisar(QStringLiteral("01/05/2025"), QStringLiteral("31/05/2025"), QString()));
    EXPECT_TRUE(analisa(QString()));
    EXPECT_TRUE(analisa(QStringLiteral("1")));
}

// The developer's copy is the setting's, and only a year that has one.
TEST_F(Confirmar2025, DeveloperCopyFollowsTheSetting)
{
    const QString ini = Arquivo_Configuracao(QStringLiteral("GAVRO.INI"));
    EXPECT_FALSE(TdmGERA2025().ModoDesenvolvedor);
    // A year whose profile has no developer's copy.
    const TPerfilAno semCopia;
    for (const char* valor : {"1", "0"}) {
        SCOPED_TRACE(valor);
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GERADOR]\r\nModoDesenvolvedor=" + QByteArray(valor) + "\r\n");
        f.close();
        EXPECT_EQ(TdmGERA2025().ModoDesenvolvedor, *valor == '1');
        EXPECT_FALSE(TModuloGerador(semCopia).ModoDesenvolvedor);
    }
}

// A clean monthly run moves the movement lock; the developer's copy moves none.
TEST_F(Confirmar2025, NoLockAfterTheDeveloperCopy)
{
    for (const bool desenvolvedor : {true, false}) {
        SCOPED_TRACE(desenvolvedor);
        inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET BLOQUEIO = NULL")});
        dialogos.Clear();
        // Every file of the month: a lock follows only a whole package.
        const QStringList itens = dm->perfil().tipo(T::tAM)->itens;
        g.checkTXT = {};
        for (const QString& item : itens)
            g.checkTXT.adicionar(item, true);
        dm->mesAtu = QStringLiteral("05");
        dm->DataFIM = QStringLiteral("31.05.2025");
        dm->PathCSV = saida.path() + QStringLiteral("/ACOMP_MENS/");
        dm->ArqZIP = QStringLiteral("AM_01338_02_05_2025");
        dm->Iniciar_Arquivos_Execucao();
        dm->Iniciar_Log_Execucao();
        for (const QString& item : itens) {
            ASSERT_TRUE(dm->Abrir_Arquivo(item));
            dm->Gravar_Arquivo_Vazio();
            dm->Fechar_Arquivo();
        }
        const TPosExecucao::TResultado r = TPosExecucao(*dm, T::tAM, QStringLiteral("1"), desenvolvedor).Executar();
        EXPECT_TRUE(r.pacoteCriado);
        EXPECT_EQ(r.travaGravada, !desenvolvedor);
        EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).isNull(), desenvolvedor);
        EXPECT_EQ(mensagens().value(0).section(QLatin1Char('\r'), 0, 0), QStringLiteral("Arquivos Gerados com Sucesso!"));
    }
}

// The module of 2025 with an AM file open at line 1, for the checks.
struct Verificacoes2025 : Confirmar2025 {
    void Abre(const QStringList& linhas)
    {
        inst.Executa(inst.Ano(), linhas);
        dm->CodEntidade = 1;
        dm->mesAtu = QStringLiteral("05");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        g.checkTXT = {};
        g.checkTXT.adicionar(QStringLiteral("5.15 EMP - Detalhamento dos Empenhos do Mês"), true);
        dm->Iniciar_Log_Execucao();
        ASSERT_TRUE(dm->Abrir_Arquivo(QStringLiteral("5.15 EMP - Detalhamento dos Empenhos do Mês")));
    }
};

// The budget alterations of the month are checked for their import into
// the plan in 2025: one row however many are missing.
TEST_F(Verificacoes2025, AlterationsNotImportedIntoThePlan)
{
    Abre({QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (1, 1)"),
          QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, IE) VALUES (1, 1, '2025-05-02', 1)"),
          QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, IE) VALUES (2, 1, '2025-05-09', 9)"),
          QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, IE) VALUES (3, 1, '2025-05-09', 5)"),
          QStringLiteral("INSERT INTO MOVDESALD (NLANC, ANO) VALUES (3, 2025)")});
    dm->Verificar_Importacao_PPA();
    EXPECT_EQ(log(), QStringList{QStringLiteral("ERRO | EMP | 1 | Alterações Orçamentárias não importadas no PPA! | "
                                                "Dados das Alterações Orçamentárias não serão gerados | Verificar "
                                                "Alterações Orçamentárias não importadas no Módulo PPA!")});
}

// A competitive process without its sequence of phases is reported for a
// notice of the month and, in 2025, also for a rectification of the month.
TEST_F(Verificacoes2025, MissingSequenceOfPhasesOfARectifiedProcess)
{
    QStringList dados{
        QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMOD, DESCMODLEI) VALUES (1, 'PREGÃO ELETRÔNICO', 'PREGÃO')"),
        QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, EMPRESA, FK_MODLIC, ANOMOD, ULTNUMPRO) "
                       "VALUES (1, 1, 1, 2025, 9)")};
    const char* ins = "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, NUMERO, ANO, LICIT, FK_MODLICANO, "
                      "EXECUCAO_OBRA, DTRETIF) VALUES ";
    // 40: notice of May; 41: notice of March, rectified in May; 42: notice of
    // March, rectified in April; 43: rectified in May of 2024.
    for (const char* v : {"(40, 40, 1, '000040/25', '000040', '2025', 'PREGÃO', 1, '2', NULL)",
                          "(41, 41, 1, '000041/25', '000041', '2025', 'PREGÃO', 1, '2', '2025-05-20')",
                          "(42, 42, 1, '000042/25', '000042', '2025', 'PREGÃO', 1, '2', '2025-04-20')",
                          "(43, 43, 1, '000043/25', '000043', '2025', 'PREGÃO', 1, '2', '2024-05-20')"})
        dados << QString::fromLatin1(ins) + QString::fromUtf8(v);
    for (const char* v : {"(1, 40, 1, 'S', '2025-05-02')", "(2, 41, 1, 'S', '2025-03-02')",
                          "(3, 42, 1, 'S', '2025-03-02')", "(4, 43, 1, 'S', '2025-03-02')"})
        dados << QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, NUMLIC, CODPUBL, EDITAL, DATA) VALUES ")
                     + QString::fromLatin1(v);
    Abre(dados);
    dm->AnoAtu = QStringLiteral("2025");
    dm->Verificar_Processo_Licitatorio();
    QStringList fases;
    for (const QString& l : log())
        if (l.contains(QStringLiteral("Sequencia de fases")))
            fases << l;
    const QString resto = QStringLiteral(" | Sequencia de fases não informada(Inversão de fases) | Informe em COMPRAS "
                                         ">> LICITAÇÃO >> CAD.LICITAÇÃO >> TRIBUNAL DE CONTAS >> SEQUÊNCIA DE FASES");
    EXPECT_EQ(fases, (QStringList{QStringLiteral("ERRO | EMP | 1 | Proc. Licit: 000040/25 - PREGÃO") + resto,
                                  QStringLiteral("ERRO | EMP | 1 | Proc. Licit: 000041/25 - PREGÃO") + resto}));
}

} // namespace ConfirmarTest_
