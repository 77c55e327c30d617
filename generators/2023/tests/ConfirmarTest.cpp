// The 2023 run: the selection's ten checks in their order (the entity among
// them), the period, the folders and packages of every type, the cash
// bulletin and the journal lock before the writers, the writers' rows in
// their call order.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace Confirmar2023Test_ {

using T = TdmGera2023::TTipo;

// The monthly package's call order: the procurement files inside it, the
// persons and items files after every other.
const char* const kOrdemAM[] = {
    "IDE",    "ORGAO",  "CONSOR", "PAREC",  "REC",      "ARC",    "LAO",       "AOC",      "REGLIC", "ABERLIC",
    "RESPLIC", "PARTLIC", "HABLIC", "JULGLIC", "HOMOLIC", "PARELIC", "REGADESAO", "DISPENSA", "CONTRATOS", "CONV",
    "CTB",    "CONCIBANC", "CAIXA", "CUTE",   "EMP",      "ANL",    "RSP",       "LQD",      "ALQ",    "EXT",
    "AEX",    "OPS",    "AOP",    "OBELAC", "AOB",      "NTF",    "CVC",       "DDC",      "PARPPS", "DCLRF",
    "CRONEM", "METAREAL", "IDERP", "CONGE", "TCE",      "DIPR",   "CONSID",    "PESSOA",   "ITEM"};

// A month combo whose text was typed: no item is chosen.
struct MesDigitado : TelaGravador_::Combo {
    QString digitado;
    QString texto() const override { return digitado; }
    int indice() const override { return -1; }
};

struct Confirmar2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2023, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGera2023> dm;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2023', 'MG', 7000)")});
        inst.CriaDM();
        dm = std::make_unique<TdmGera2023>();
        dm->tela = g.tela();
        dm->iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2023().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboMUN.itens = MunicipiosTCE();
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO", "06 - JUNHO",
                              "07 - JULHO", "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO",
                              "12 - DEZEMBRO", "13"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
        g.comboLRF.inserirItem(QStringLiteral("2 - NÃO SEMESTRAL"));
        g.edPasta.valor = saida.path();
        // As the window's entity lookup leaves them.
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        dm->tipoDCASP = QStringLiteral("ISOLADO");
        dm->nroSeqRemessaMes = QStringLiteral("1");
    }
    // The type, the first municipality, the month (index), every file ticked.
    void escolhe(int tipo, int mes)
    {
        g.comboTIPO.selecionar(tipo);
        g.comboMUN.selecionar(0);
        g.comboMES.selecionar(mes);
        g.comboLRF.selecionar(0);
        g.checkTXT = {};
        for (const QString& item : Perfil2023().tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, true);
    }
    bool roda(int entidade = 1) { return dm->confirmar(entidade); }
    void habitantes(int n)
    {
        inst.Executa(inst.Ano(), QStringLiteral("UPDATE CADCLI SET HABITANTES = :H"), {Variant(qint64(n))});
        dm->iniciaForm();
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    QString sessaoLog()
    {
        return DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE"))
            .toString();
    }
};

// The rows the monthly package's table has follow the call order, each
// under a title whose first four characters and code are its item's (the
// tab of some titles included).
TEST(Perfil2023, WritersInTheirCallOrder)
{
    const TPerfilAno& p = Perfil2023();
    ASSERT_EQ(p.tipos.size(), 7u);
    const TTipoGeracaoAno& am = p.tipos[T::tAM];
    EXPECT_EQ(am.itens.size(), 49);
    QStringList ordem;
    for (const char* c : kOrdemAM)
        ordem << QString::fromLatin1(c);
    int posicao = -1;
    for (const TEscritorAno& e : am.escritores) {
        SCOPED_TRACE(e.codigo.toStdString());
        const int i = int(ordem.indexOf(e.codigo));
        EXPECT_GT(i, posicao);
        posicao = std::max(posicao, i);
        EXPECT_EQ(TTituloLayout(e.titulo).CodigoArquivo(), e.codigo);
        bool temItem = false;
        for (const QString& item : am.itens)
            temItem = temItem || (item.left(4) == e.titulo.left(4) && TTituloLayout(item).CodigoArquivo() == e.codigo);
        EXPECT_TRUE(temItem) << e.titulo.toStdString();
    }
}

// The year's titles that differ from their items (a tab after the number,
// a dash before the code) open the file of their item: only the first four
// characters must match.
TEST_F(Confirmar2023, TitlesMatchTheirItemsByTheirFirstFourCharacters)
{
    const struct {
        int tipo;
        const char* titulo;
        const char* codigo;
    } casos[] = {
        {T::tIP, "4.01 - IDE - Identificação da Remessa", "IDE"},
        {T::tAM, "5.14\tPARTLIC - Participantes da Licitação", "PARTLIC"},
        {T::tAM, "5.43\tCRONEM – Cronograma de Execução Mensal de Desembolso", "CRONEM"},
        {T::tAM, "5.44\tMETAREAL – Metas Físicas Realizadas", "METAREAL"},
        {T::tAM, "5.48\tDIPR – Demonstrativo de Informações Previdenciárias e Repasses", "DIPR"},
        {T::tBALANCETE, "5.02\tFUNDOS – Cadastro dos Fundos Municipais", "FUNDOS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        escolhe(c.tipo, 4);
        dm->PathCSV = saida.path() + QLatin1Char('/');
        dm->Iniciar_Log_Execucao();
        ASSERT_TRUE(dm->Abrir_Arquivo(QString::fromUtf8(c.titulo)));
        EXPECT_EQ(dm->NomeARQ, QLatin1String(c.codigo));
        dm->Fechar_Arquivo();
        EXPECT_TRUE(QFile::exists(saida.path() + QLatin1Char('/') + QLatin1String(c.codigo) + QStringLiteral(".CSV")));
    }
}

// The ten checks in their order, each with its message and the control it
// focuses; the entity is asked in the run, after the folder.
TEST_F(Confirmar2023, ValidationStopsInOrderWithFocus)
{
    struct Caso {
        int tipo, municipio, mes, lrf, habitantes, entidade;
        const char* pasta; // "ok", "falta" or the text itself
        const char* sequencia;
        const char* mesDigitado; // a typed month: no item chosen
        const char* mensagem;
        const char* foco;
    };
    const Caso casos[] = {
        {-1, -1, -1, -1, 0, 0, "", "", nullptr, "Selecione pelo menos um Tipo de Geração.", "ComboTipo"},
        {T::tAM, -1, -1, -1, 0, 0, "", "", nullptr, "Escolha o Município!", "ComboMUN"},
        {T::tEDITAL, 0, -1, -1, 0, 0, "", " ", nullptr,
         "Informe o número sequencial da remessa no mês de referência!", "edtSequencia"},
        {T::tAM, 0, -1, -1, 0, 0, "  ", "", nullptr, "Escolha o local onde será gravados os arquivos!", "Edpasta"},
        {T::tAM, 0, -1, -1, 0, 0, "falta", "", nullptr, "Local onde o Arquivo será gerado Inexistente!", "Edpasta"},
        {T::tAM, 0, -1, -1, 0, 0, "ok", "", nullptr, "Escolha uma Entidade Contábil!", "EdEmpresa"},
        {T::tEDITAL, 0, 4, 0, 12000, 0, "ok", "1", nullptr, "Escolha uma Entidade Contábil!", "EdEmpresa"},
        {T::tIP, 0, -1, -1, 0, 1, "ok", "", nullptr,
         "Informe o nº de Habitantes do Município em Configurações / Entidades", ""},
        {T::tDCASP, 0, -1, -1, 49999, 1, "ok", "", nullptr, "Selecione o Relatório LRF", "ComboLRF"},
        {T::tAM, 0, -1, -1, 0, 1, "ok", "", nullptr, "Escolha o Mês de Referência!", "ComboMes"},
        {T::tEDITAL, 0, -1, 0, 12000, 1, "ok", "1", nullptr, "Escolha o Mês de Referência!", "ComboMes"},
        {T::tOBRA, 0, -1, 0, 12000, 1, "ok", "", "05", "Escolha o Mes!", "ComboMes"},
        {T::tAIP, 0, -1, 0, 12000, 1, "ok", "", "05 - MAIO", "Escolha o Mes!", "ComboMes"},
        {T::tBALANCETE, 0, -1, 0, 12000, 1, "ok", "", "13", "Escolha o Mes!", "ComboMes"},
    };
    MesDigitado digitado;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        dialogos.Clear();
        habitantes(c.habitantes);
        if (c.tipo >= 0)
            escolhe(c.tipo, c.mes);
        else
            g.comboTIPO.selecionar(-1);
        g.comboMUN.selecionar(c.municipio);
        g.comboLRF.selecionar(c.lrf);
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
        EXPECT_FALSE(roda(c.entidade));
        EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        ASSERT_EQ(dialogos.Calls().size(), 1u);
        EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
        EXPECT_EQ(dm->ComponenteFocus, QLatin1String(c.foco));
    }
}

// The chosen month; February of 2023 has 28 days, month 13 has 31; the
// planning and statements runs without a month have none.
TEST_F(Confirmar2023, PeriodOfTheRun)
{
    struct Caso {
        int tipo, mes;
        const char* mesAtu;
        const char* inicio;
        const char* fim;
    };
    const Caso casos[] = {
        {T::tAM, 1, "02", "01.02.2023", "28.02.2023"},   {T::tAIP, 3, "04", "01.04.2023", "30.04.2023"},
        {T::tBALANCETE, 12, "13", "01.13.2023", "31.13.2023"}, {T::tEDITAL, 5, "06", "01.06.2023", "30.06.2023"},
        {T::tDCASP, -1, "", "01..2023", "31..2023"},      {T::tIP, -1, "", "01..2023", "31..2023"},
    };
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVA) "
                                             "VALUES (1, 'PREFEITURA', 1, '2023-12-31')")});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.mesAtu);
        escolhe(c.tipo, c.mes);
        EXPECT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dm->mesAtu, QLatin1String(c.mesAtu));
        EXPECT_EQ(dm->AnoAtu, QStringLiteral("2023"));
        EXPECT_EQ(dm->DataINI, QLatin1String(c.inicio));
        EXPECT_EQ(dm->DataFIM, QLatin1String(c.fim));
        EXPECT_EQ(dm->DataATU, QStringLiteral("03062023"));
        EXPECT_TRUE(dm->FazPrefeitura);
    }
}

// Folder and package names of every type; the one municipality of three
// digits keeps its blank in the names.
TEST_F(Confirmar2023, FoldersAndPackagesOfTheTypes)
{
    struct Caso {
        int tipo;
        const char* municipio;
        const char* pasta;
        const char* pacote;
        const char* documentos; // folder, empty: none
        const char* pacoteDocumentos;
    };
    const Caso casos[] = {
        {T::tIP, "1338", "INSTR_PLAN", "IP_01338_2023", "", ""},
        {T::tAIP, "1338", "INCL_PROG", "AIP_01338_2023", "", ""},
        {T::tAM, "1338", "ACOMP_MENS", "AM_01338_02_05_2023", "", ""},
        // The one court code of three digits, padded as the others.
        {T::tAM, "814", "ACOMP_MENS", "AM_00814_02_05_2023", "", ""},
        {T::tBALANCETE, "1338", "BALANCETE", "BALANCETE_01338_02_05_2023", "", ""},
        {T::tDCASP, "1338", "DEMO_CONTABEIS", "DCASP_ISOLADO_01338_02_2023", "", ""},
        {T::tEDITAL, "1338", "EDITAL", "EDITAL_01338_02_05_2023", "DOCUMENTOS_EDITAL", "EDITAL_TERMO_01338_02_05_2023"},
        {T::tEDITAL, "814", "EDITAL", "EDITAL_00814_02_05_2023", "DOCUMENTOS_EDITAL",
         "EDITAL_TERMO_00814_02_05_2023"},
        {T::tOBRA, "1338", "OBRA", "OBRA_01338_02_05_2023", "DOCUMENTOS_OBRA", "FOTO_MEDICAO_01338_02_05_2023"},
    };
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVA) "
                                             "VALUES (1, 'PREFEITURA', 1, '2023-12-31')")});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pacote);
        escolhe(c.tipo, 4);
        int indice = -1;
        for (int i = 0; i < g.comboMUN.itens.size() && indice < 0; ++i)
            if (g.comboMUN.itens[i].startsWith(QString::fromUtf8(c.municipio).trimmed() + QStringLiteral(" - ")))
                indice = i;
        ASSERT_GE(indice, 0);
        g.comboMUN.selecionar(indice);
        EXPECT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dm->PathCSV, saida.path() + QLatin1Char('/') + QLatin1String(c.pasta) + QLatin1Char('/'));
        EXPECT_EQ(dm->ArqZIP, QLatin1String(c.pacote));
        EXPECT_EQ(dm->CodMunENT, QString::fromLatin1(c.municipio).rightJustified(5, QLatin1Char('0')));
        EXPECT_EQ(dm->ArqZipDOCS, QLatin1String(c.pacoteDocumentos));
        if (*c.documentos) {
            EXPECT_EQ(dm->PathDOCS,
                      saida.path() + QLatin1Char('/') + QLatin1String(c.documentos) + QLatin1Char('/'));
            EXPECT_TRUE(QDir(dm->PathDOCS).exists());
        } else {
            EXPECT_EQ(dm->PathDOCS, QString());
        }
    }
    // The audit log was never switched off.
    EXPECT_NE(sessaoLog(), QStringLiteral("N"));
}

// The cash bulletin refuses a monthly run, the log alone included; the
// journal lock a trial balance of a later month (month 13 passes with a
// lock in December, an entity without a lock fails, none at all passes),
// but not a run of the log alone.
TEST_F(Confirmar2023, CashBulletinAndJournalLock)
{
    const QString boletim = QStringLiteral("Foram encontradas inconsistências no mês 05 - MAIO! \rVerifique no "
                                           "módulo CONTAS >> Relatórios >> Boletim Caixa >> Analisar Inconsistências");
    const auto diario = [](const char* mes) {
        return QStringLiteral("Não foram feitos os lançamentos do Diário referentes ao mês ") + QString::fromUtf8(mes)
               + QStringLiteral("! Efetuar o lançamento no módulo Diário / Razão!");
    };
    struct Caso {
        int tipo, mes;
        const char* trava; // "-": no entity row; null: the row without a lock
        bool apenasLog, caixa;
        QString recusa; // empty: the run goes on
    };
    const Caso casos[] = {
        {T::tAM, 4, "2023-12-31", false, true, boletim},
        {T::tAM, 4, "2023-12-31", true, true, boletim},
        {T::tAM, 4, "2023-12-31", false, false, QString()},
        {T::tBALANCETE, 12, "2023-12-31", false, false, QString()},
        {T::tBALANCETE, 12, "2023-11-30", false, false, diario("13")},
        {T::tBALANCETE, 11, "2023-12-31", false, false, QString()},
        {T::tBALANCETE, 11, "2023-11-30", false, false, diario("12 - DEZEMBRO")},
        {T::tBALANCETE, 4, "2023-05-31", false, false, QString()},
        {T::tBALANCETE, 4, "2023-03-31", false, false, diario("05 - MAIO")},
        {T::tBALANCETE, 4, "2023-03-31", true, false, QString()},
        {T::tBALANCETE, 4, nullptr, false, false, diario("05 - MAIO")},
        {T::tBALANCETE, 4, "-", false, false, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.mes) + " " + (c.trava ? c.trava : "sem trava")
                     + (c.apenasLog ? " log" : ""));
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM TABEMPRESA"), QStringLiteral("DELETE FROM ORDCAI"),
                                  QStringLiteral("DELETE FROM DESCON")});
        if (!c.trava || QLatin1String(c.trava) != QLatin1String("-"))
            inst.Executa(inst.Ano(),
                         QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVA) VALUES (1, 'PREFEITURA', 1, :T)"),
                         {c.trava ? Variant(QString::fromLatin1(c.trava)) : Variant()});
        if (c.caixa)
            // A withdrawal of May 12 with nothing behind it.
            inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
                                      QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                                     "VALUES (1, 1, '2023-05-12', 100, 0)")});
        dialogos.Clear();
        escolhe(c.tipo, c.mes);
        dm->Apenas_Log = c.apenasLog;
        EXPECT_EQ(roda(), c.recusa.isEmpty());
        EXPECT_EQ(mensagens(), c.recusa.isEmpty() ? QStringList() : QStringList{c.recusa});
        if (!c.recusa.isEmpty())
            EXPECT_EQ(dm->ComponenteFocus, QString());
    }
}

// The preparation runs before the selection is checked, so a refused run
// has prepared the base too: the four kinds of certificate after the
// highest code, and the items of one unit sharing a description each with
// its own; a second run changes nothing more.
TEST_F(Confirmar2023, ThePreparationRunsBeforeTheChecks)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DESFORCRC_PADRAO (CODIGO, DESCR) VALUES (7, 'ALVARÁ')"),
                              QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('001.001.001', "
                                             "'CANETA “AZUL” – ESFERA', 'UN')"),
                              QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('001.001.002', "
                                             "'CANETA “AZUL” – ESFERA', 'UN')"),
                              QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('001.001.003', "
                                             "'CANETA “AZUL” – ESFERA', 'CX')")});
    escolhe(T::tAM, 4);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dialogos.Clear();
        EXPECT_FALSE(roda(0));
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Escolha uma Entidade Contábil!")});
        EXPECT_EQ(DM->Conexao
                      .ExecSQLScalar(QStringLiteral("SELECT LIST(CODIGO || '=' || DESCR, '; ') FROM "
                                                    "(SELECT CODIGO, DESCR FROM DESFORCRC_PADRAO ORDER BY CODIGO)"))
                      .toString(),
                  QStringLiteral("7=ALVARÁ; 8=CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS (CNDT); 9=COMISSÃO DE VALORES "
                                 "MOBILIÁRIOS (CVM); 10=CERTIDÃO DE REGULARIDADE DO INSS (INSS); 11=CERTIDÃO DE "
                                 "REGULARIDADE DO FGTS (FGTS)"));
        EXPECT_EQ(DM->Conexao
                      .ExecSQLScalar(QStringLiteral("SELECT LIST(DISC1, '; ') FROM "
                                                    "(SELECT DISC1 FROM CADEST ORDER BY CADPRO)"))
                      .toString(),
                  QStringLiteral("CANETA “AZUL” – ESFERA - 001.001.001; CANETA “AZUL” – ESFERA - 001.001.002; "
                                 "CANETA “AZUL” – ESFERA"));
    }
}

// Items without a unit that share a description keep it: they are looked
// up by their unit, which a missing one never equals; a pair of one unit
// beside them is still told apart.
TEST_F(Confirmar2023, ThePreparationLeavesItemsWithoutAUnitAlone)
{
    const struct {
        const char* cadpro;
        const char* unidade; // null: none
        const char* depois;
    } casos[] = {
        {"001.002.001", nullptr, "LÁPIS"},
        {"001.002.002", nullptr, "LÁPIS"},
        {"001.002.003", "UN", "LÁPIS - 001.002.003"},
        {"001.002.004", "UN", "LÁPIS - 001.002.004"},
    };
    for (const auto& c : casos)
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES (:C, 'LÁPIS', :U)"),
                     {Variant(QString::fromLatin1(c.cadpro)),
                      c.unidade ? Variant(QString::fromLatin1(c.unidade)) : Variant()});
    escolhe(T::tAM, 4);
    EXPECT_FALSE(roda(0));
    for (const auto& c : casos)
        EXPECT_EQ(DM->Conexao
                      .ExecSQLScalar(QStringLiteral("SELECT DISC1 FROM CADEST WHERE CADPRO = :C"),
                                     {Variant(QString::fromLatin1(c.cadpro))})
                      .toString(),
                  QString::fromUtf8(c.depois))
            << c.cadpro;
}

// The fiscal-report option's check warns of the missing inhabitants and
// leaves the client record open: the next run still reads its exercise.
TEST_F(Confirmar2023, TheLRFOptionsCheckKeepsTheClientRecordOpen)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVA) "
                                             "VALUES (1, 'PREFEITURA', 1, '2023-12-31')")});
    habitantes(0);
    dialogos.Clear();
    dm->mudaComboLRF();
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades")});
    dialogos.Clear();
    escolhe(T::tAM, 4);
    EXPECT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dm->AnoAtu, QStringLiteral("2023"));
    EXPECT_EQ(dm->DataFIM, QStringLiteral("31.05.2023"));
    EXPECT_EQ(dm->NomeENT, QStringLiteral("MUNICÍPIO DE ABADIA DOS DOURADOS"));
}

// No developer's copy in 2023: the checks run whatever the module was told.
TEST_F(Confirmar2023, NoDeveloperCopy)
{
    EXPECT_FALSE(Perfil2023().modoDesenvolvedor);
    EXPECT_FALSE(Perfil2023().auditoriaDesligada);
    EXPECT_EQ(Perfil2023().codificacao, TCodificacaoSaida::Cp1252);
    EXPECT_EQ(Perfil2023().extensaoPacote, QStringLiteral(".ZIP"));
    EXPECT_FALSE(dm->ModoDesenvolvedor);
}

} // namespace Confirmar2023Test_
