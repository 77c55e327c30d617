// The 2024 run: the monthly package's writers in their call order (the
// persons and items files last), an empty month run through confirmar, and
// a month whose files cite persons and products registered later.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace Confirmar2024Test_ {

using T = TdmGERA2024::TTipo;

// The monthly package's call order: the procurement files inside it, the
// persons and items files after every other.
const char* const kOrdemAM[] = {
    "IDE",    "ORGAO",  "CONSOR", "PAREC",  "REC",      "ARC",    "LAO",       "AOC",      "REGLIC", "ABERLIC",
    "RESPLIC", "PARTLIC", "HABLIC", "JULGLIC", "HOMOLIC", "PARELIC", "REGADESAO", "DISPENSA", "CONTRATOS", "CONV",
    "CTB",    "CONCIBANC", "CAIXA", "CUTE",   "EMP",      "ANL",    "RSP",       "LQD",      "ALQ",    "EXT",
    "AEX",    "OPS",    "AOP",    "OBELAC", "AOB",      "NTF",    "CVC",       "DDC",      "PARPPS", "DCLRF",
    "CRONEM", "METAREAL", "IDERP", "CONGE", "TCE",      "DIPR",   "CONSID",    "PESSOA",   "ITEM"};

// The window as the run finds it: the types, municipalities, months and
// fiscal-report options listed, the folder typed; the module's fields the
// entity sets.
std::unique_ptr<TdmGERA2024> Modulo(TelaGravador& g, const QString& pasta)
{
    auto dm = std::make_unique<TdmGERA2024>();
    dm->tela = g.tela();
    dm->iniciaForm();
    for (const TTipoGeracaoAno& tipo : Perfil2024().tipos)
        g.comboTIPO.inserirItem(tipo.nome);
    g.comboMUN.itens = MunicipiosTCE();
    for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO", "06 - JUNHO",
                          "07 - JULHO", "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO", "12 - DEZEMBRO",
                          "13"})
        g.comboMES.inserirItem(QString::fromUtf8(m));
    g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
    g.comboLRF.inserirItem(QStringLiteral("2 - NÃO SEMESTRAL"));
    g.edPasta.valor = pasta;
    dm->CodigoSicom = QStringLiteral("02");
    dm->tipoOrgao = QStringLiteral("02");
    dm->tipoDCASP = QStringLiteral("ISOLADO");
    dm->nroSeqRemessaMes = QStringLiteral("1");
    return dm;
}

// The type, the first municipality, the month (index), the files of the
// type ticked (every one, or those of `codigos`).
void Escolhe(TelaGravador& g, int tipo, int mes, const QStringList& codigos = {})
{
    g.comboTIPO.selecionar(tipo);
    g.comboMUN.selecionar(0);
    g.comboMES.selecionar(mes);
    g.comboLRF.selecionar(0);
    g.checkTXT = {};
    for (const QString& item : Perfil2024().tipos[size_t(tipo)].itens)
        g.checkTXT.adicionar(item, codigos.isEmpty() || codigos.contains(TTituloLayout(item).CodigoArquivo()));
}

struct Confirmar2024 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2024")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2024, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2024> dm;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2024', 'MG', 7000)")});
        inst.CriaDM();
        dm = Modulo(g, saida.path());
    }
    void escolhe(int tipo, int mes) { Escolhe(g, tipo, mes); }
    bool roda() { return dm->confirmar(1); }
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
    QString sessaoLog()
    {
        return DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE"))
            .toString();
    }
};

// Every type's writers: the monthly package in its call order, each under a
// title whose number is its item's; the other types in their lists' order.
TEST(Perfil2024, WritersInTheirCallOrder)
{
    const TPerfilAno& p = Perfil2024();
    ASSERT_EQ(p.tipos.size(), 7u);
    const TTipoGeracaoAno& am = p.tipos[T::tAM];
    EXPECT_EQ(am.itens.size(), 49);
    QStringList ordem;
    for (const char* c : kOrdemAM)
        ordem << QString::fromLatin1(c);
    QStringList escritores;
    for (const TEscritorAno& e : am.escritores) {
        escritores << e.codigo;
        const TTituloLayout titulo(e.titulo);
        EXPECT_EQ(titulo.CodigoArquivo(), e.codigo);
        bool temItem = false;
        for (const QString& item : am.itens)
            temItem = temItem || (item.left(4) == e.titulo.left(4) && TTituloLayout(item).CodigoArquivo() == e.codigo);
        EXPECT_TRUE(temItem) << e.titulo.toStdString();
    }
    EXPECT_EQ(escritores, ordem);
    for (const int tipo : {T::tIP, T::tAIP, T::tBALANCETE, T::tDCASP, T::tEDITAL, T::tOBRA}) {
        QStringList itens, codigos;
        for (const QString& item : p.tipos[size_t(tipo)].itens)
            itens << TTituloLayout(item).CodigoArquivo();
        for (const TEscritorAno& e : p.tipos[size_t(tipo)].escritores)
            codigos << e.codigo;
        EXPECT_EQ(codigos, itens) << tipo;
    }
}

// May without a movement: the run reaches its writers, names the package,
// touches the files in their call order and leaves the run lists empty and
// the audit log as it was.
TEST_F(Confirmar2024, AnEmptyMonthReachesItsWriters)
{
    escolhe(T::tAM, 4);
    ASSERT_TRUE(roda()) << dialogos.Calls().size();
    EXPECT_EQ(dm->PathCSV, saida.path() + QStringLiteral("/ACOMP_MENS/"));
    EXPECT_EQ(dm->ArqZIP, QStringLiteral("AM_01338_02_05_2024"));
    EXPECT_EQ(dm->DataINI, QStringLiteral("01.05.2024"));
    EXPECT_EQ(dm->DataFIM, QStringLiteral("31.05.2024"));
    // The files the run reached follow the call order: those it wrote in
    // the order of the file list, those with log rows (the ones not written
    // yet among them) in the order of their rows.
    QStringList escritos, registrados;
    for (const auto& linha : g.LstArqs.linhas)
        escritos << linha.legenda.chopped(4);
    for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
        const QString arquivo = dm->CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed();
        if (!arquivo.isEmpty() && !registrados.contains(arquivo))
            registrados << arquivo;
    }
    EXPECT_FALSE(escritos.isEmpty() && registrados.isEmpty());
    QStringList ordem;
    for (const char* c : kOrdemAM)
        ordem << QString::fromLatin1(c);
    for (const QStringList& vistos : {escritos, registrados}) {
        int posicao = -1;
        for (const QString& arquivo : vistos) {
            const int i = int(ordem.indexOf(arquivo));
            EXPECT_GE(i, 0) << arquivo.toStdString();
            EXPECT_GT(i, posicao) << arquivo.toStdString();
            posicao = std::max(posicao, i);
        }
    }
    EXPECT_TRUE(dm->listaFornRemessa.isEmpty());
    EXPECT_TRUE(dm->listaItensRemessa.isEmpty());
    // The audit log was never switched off.
    EXPECT_NE(sessaoLog(), QStringLiteral("N"));
}

// A month combo whose text was typed: no item is chosen.
struct MesDigitado : TelaGravador_::Combo {
    QString digitado;
    QString texto() const override { return digitado; }
    int indice() const override { return -1; }
};

TEST_F(Confirmar2024, ValidationStopsInOrderWithFocus)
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
        {T::tEDITAL, 0, 4, 0, 12000, "", " ", nullptr, "Informe o número sequencial da remessa no mês de referência!",
         "edtSequencia"},
        {T::tAM, 0, 4, 0, 12000, "  ", "1", nullptr, "Escolha o local onde será gravados os arquivos!", "Edpasta"},
        {T::tAM, 0, 4, 0, 12000, "falta", "1", nullptr, "Local onde o Arquivo será gerado Inexistente!", "Edpasta"},
        {T::tIP, 0, -1, 0, 0, "ok", "1", nullptr, "Informe o nº de Habitantes do Município em Configurações / Entidades",
         ""},
        {T::tDCASP, 0, -1, -1, 49999, "ok", "1", nullptr, "Selecione o Relatório LRF", "ComboLRF"},
        {T::tAM, 0, -1, 0, 12000, "ok", "1", nullptr, "Escolha o Mês de Referência!", "ComboMes"},
        {T::tEDITAL, 0, -1, 0, 12000, "ok", "1", nullptr, "Escolha o Mês de Referência!", "ComboMes"},
        {T::tOBRA, 0, -1, 0, 12000, "ok", "1", "05", "Escolha o Mes!", "ComboMes"},
        {T::tAIP, 0, -1, 0, 12000, "ok", "1", "05 - MAIO", "Escolha o Mes!", "ComboMes"},
        {T::tBALANCETE, 0, -1, 0, 12000, "ok", "1", "13", "Escolha o Mes!", "ComboMes"},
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
        EXPECT_FALSE(roda());
        EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        ASSERT_EQ(dialogos.Calls().size(), 1u);
        EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
        EXPECT_EQ(dm->ComponenteFocus, QLatin1String(c.foco));
    }
}

// The chosen month; the planning and statements runs without one have none.
TEST_F(Confirmar2024, PeriodOfTheRun)
{
    struct Caso {
        int tipo, mes;
        const char* antes;
        const char* mesAtu;
        const char* inicio;
        const char* fim;
    };
    const Caso casos[] = {
        {T::tAM, 1, "", "02", "01.02.2024", "29.02.2024"},
        {T::tAIP, 3, "", "04", "01.04.2024", "30.04.2024"},
        {T::tBALANCETE, 12, "", "13", "01.13.2024", "31.13.2024"},
        {T::tEDITAL, 5, "03", "06", "01.06.2024", "30.06.2024"},
        {T::tDCASP, -1, "03", "", "01..2024", "31..2024"},
        {T::tIP, -1, "11", "", "01..2024", "31..2024"},
        {T::tDCASP, 4, "03", "05", "01.05.2024", "31.05.2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.mesAtu);
        escolhe(c.tipo, c.mes);
        dm->mesAtu = QString::fromLatin1(c.antes);
        EXPECT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dm->mesAtu, QLatin1String(c.mesAtu));
        EXPECT_EQ(dm->AnoAtu, QStringLiteral("2024"));
        EXPECT_EQ(dm->DataINI, QLatin1String(c.inicio));
        EXPECT_EQ(dm->DataFIM, QLatin1String(c.fim));
        EXPECT_EQ(dm->DataATU, QStringLiteral("03062024"));
    }
}

// Folder and package names of every type: the procurement notices and the
// works with their month and documents.
TEST_F(Confirmar2024, FoldersAndPackagesOfTheTypes)
{
    struct Caso {
        int tipo;
        const char* pasta;
        const char* pacote;
        const char* documentos; // folder, empty: none
        const char* pacoteDocumentos;
    };
    const Caso casos[] = {
        {T::tIP, "INSTR_PLAN", "IP_01338_2024", "", ""},
        {T::tAIP, "INCL_PROG", "AIP_01338_2024", "", ""},
        {T::tAM, "ACOMP_MENS", "AM_01338_02_05_2024", "", ""},
        {T::tBALANCETE, "BALANCETE", "BALANCETE_01338_02_05_2024", "", ""},
        {T::tDCASP, "DEMO_CONTABEIS", "DCASP_ISOLADO_01338_02_2024", "", ""},
        {T::tEDITAL, "EDITAL", "EDITAL_01338_02_05_2024", "DOCUMENTOS_EDITAL", "EDITAL_TERMO_01338_02_05_2024"},
        {T::tOBRA, "OBRA", "OBRA_01338_02_05_2024", "DOCUMENTOS_OBRA", "FOTO_MEDICAO_01338_02_05_2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pacote);
        escolhe(c.tipo, 4);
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

// The journal lock and the cash bulletin refuse the run, each with its text;
// the developer's copy goes without them and says so, in production.
TEST_F(Confirmar2024, PreChecksAndTheDeveloperCopy)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVA) "
                                             "VALUES (1, 'PREFEITURA', 1, '2024-04-30')"),
                              QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
                              // A withdrawal of May 12 with nothing behind it.
                              QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                             "VALUES (1, 1, '2024-05-12', 100, 0)")});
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
    const QString aviso = QStringLiteral("ADVERTENCIA |  | 0 | MODO DE DESENVOLVIMENTO | Remessa gerada em modo "
                                         "de desenvolvimento: sem as verificações prévias e sem as travas. | Para a "
                                         "remessa de produção, desligar ModoDesenvolvedor em GAVRO.INI [GERADOR].");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + (c.apenasLog ? " log" : "") + (c.desenvolvedor ? " dev" : ""));
        dialogos.Clear();
        escolhe(c.tipo, c.mes);
        dm->Apenas_Log = c.apenasLog;
        dm->ModoDesenvolvedor = c.desenvolvedor;
        EXPECT_EQ(roda(), c.recusa.isEmpty());
        EXPECT_EQ(mensagens(), c.recusa.isEmpty() ? QStringList() : QStringList{c.recusa});
        if (c.recusa.isEmpty())
            EXPECT_EQ(log().contains(aviso), c.desenvolvedor);
        EXPECT_EQ(dm->FAmbienteEdital, QStringLiteral("PRODUCAO"));
    }
}

// Items of one unit sharing a description (in its first 250 characters)
// each get their own, once: a second run finds nothing more to change.
TEST_F(Confirmar2024, ThePreparationGivesItemsOfOneUnitTheirOwnDescription)
{
    const QString longa = QString(250, QLatin1Char('L'));
    const struct {
        const char* cadpro;
        QString descricao;
        const char* unidade; // null: none
        QString depois;
    } casos[] = {
        {"001.001.001", QStringLiteral("CANETA AZUL"), "UN", QStringLiteral("CANETA AZUL - 001.001.001")},
        {"001.001.002", QStringLiteral("CANETA AZUL"), "UN", QStringLiteral("CANETA AZUL - 001.001.002")},
        {"001.001.003", QStringLiteral("CANETA AZUL"), "CX", QStringLiteral("CANETA AZUL")},
        {"001.001.004", QStringLiteral("LÁPIS"), nullptr, QStringLiteral("LÁPIS - 001.001.004")},
        {"001.001.005", QStringLiteral("LÁPIS"), nullptr, QStringLiteral("LÁPIS - 001.001.005")},
        {"001.001.006", longa + QStringLiteral("A"), "UN", longa + QStringLiteral(" - 001.001.006")},
        {"001.001.007", longa + QStringLiteral("B"), "UN", longa + QStringLiteral(" - 001.001.007")},
        {"001.001.008", QStringLiteral("BORRACHA"), "UN", QStringLiteral("BORRACHA")},
    };
    for (const auto& c : casos)
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES (:C, :D, :U)"),
                     {Variant(QString::fromLatin1(c.cadpro)), Variant(c.descricao),
                      c.unidade ? Variant(QString::fromLatin1(c.unidade)) : Variant()});
    // Each changed row records whether the audit log was on when written.
    inst.Executa(inst.Ano(), {QStringLiteral("ALTER TABLE CADEST ADD AUDITADA VARCHAR(1)"),
                              QStringLiteral("CREATE TRIGGER CADEST_AUD FOR CADEST BEFORE UPDATE AS BEGIN "
                                             "NEW.AUDITADA = COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), "
                                             "'S'); END")});
    escolhe(T::tAM, 4);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_TRUE(roda());
        for (const auto& c : casos)
            EXPECT_EQ(DM->Conexao
                          .ExecSQLScalar(QStringLiteral("SELECT DISC1 FROM CADEST WHERE CADPRO = :C"),
                                         {Variant(QString::fromLatin1(c.cadpro))})
                          .toString(),
                      c.depois)
                << c.cadpro;
        // The renames were written with the audit log on.
        EXPECT_EQ(DM->Conexao
                      .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADEST WHERE AUDITADA IS DISTINCT FROM 'S' "
                                                    "AND DISC1 CONTAINING ' - 001.001.'"))
                      .toInt64(),
                  0);
        EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADEST WHERE AUDITADA = 'S'")).toInt64(),
                  6);
    }
}

// The budget alterations are not checked for their import into the
// multi-year plan in 2024.
TEST_F(Confirmar2024, NoCheckOfTheAlterationsImportIntoThePlan)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (1, 1)"),
                              QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, IE) VALUES (1, 1, '2024-05-02', 1)")});
    dm->CodEntidade = 1;
    dm->mesAtu = QStringLiteral("05");
    dm->Iniciar_Log_Execucao();
    dm->Verificar_Importacao_PPA();
    EXPECT_EQ(dm->CdsLog.RecordCount(), 0);
}

// May's run with the commitments', contracts', persons' and items' files
// ticked: the commitment's bookshop and the contract's two products,
// registered in June, go in May's persons and items files as new and get
// May's first day as their send date; what May's files do not cite waits
// for its month, and what was sent before keeps its date. A run of the log
// alone sets no date, yet checks the same.
struct PessoasItensDoConfirmar2024 : ::testing::TestWithParam<bool> {};

TEST_P(PessoasItensDoConfirmar2024, TheRunSendsWhatItsFilesCite)
{
    const bool apenasLog = GetParam();
    TestInstalacao inst{QStringLiteral("2024"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2024::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;
    const QString fixturas = Ano2024::kAno.pasta + QStringLiteral("fixtures/AM/");
    FixturaSQL::Carrega(inst, fixturas, QStringLiteral("base.sql"));
    FixturaSQL::Carrega(inst, fixturas, QStringLiteral("PESSOA/da_execucao.sql"));
    inst.CriaDM();
    const std::unique_ptr<TdmGERA2024> dm = Modulo(g, saida.path());
    Escolhe(g, T::tAM, 4, {QStringLiteral("EMP"), QStringLiteral("CONTRATOS"), QStringLiteral("PESSOA"), QStringLiteral("ITEM")});
    dm->Apenas_Log = apenasLog;
    ASSERT_TRUE(dm->confirmar(1)) << (dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString());

    for (const char* codigo : {"PESSOA", "ITEM"}) {
        SCOPED_TRACE(codigo);
        const QString golden = ExecucaoAno::Golden(Ano2024::kAno, {"AM", codigo, "da_execucao", "05"});
        QFile f(dm->PathCSV + QString::fromLatin1(codigo) + QStringLiteral(".CSV"));
        if (!apenasLog) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(GoldenFile::CompareBytes(f.readAll(), golden + QStringLiteral(".CSV")));
        }
        // The file's own rows of the run's log.
        QByteArray log;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
            if (dm->CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed() == QLatin1String(codigo)) {
                QStringList campos;
                for (const char* n : {"STATUS", "ARQUIVO", "REGISTRO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                    campos << dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString();
                log += campos.join(QStringLiteral(" | ")).toUtf8() + '\n';
            }
        EXPECT_TRUE(GoldenFile::CompareBytes(log, golden + QStringLiteral(".log")));
    }
    const QString pessoa = QStringLiteral("SELECT DTENVIO_TCE FROM DESFOR WHERE CODIF = :C");
    const QString produto = QStringLiteral("SELECT CAST(ENVIADO_TCE AS DATE) FROM CADEST WHERE CADPRO = :C");
    const QDate maio = apenasLog ? QDate() : QDate(2024, 5, 1);
    const struct {
        const QString& sql;
        Variant chave;
        QDate envio; // null: not sent
    } envios[] = {
        {pessoa, Variant(qint64(130)), maio},
        {pessoa, Variant(qint64(131)), QDate()},
        {pessoa, Variant(qint64(50)), QDate(2023, 3, 1)},
        {produto, Variant(QStringLiteral("001.001")), maio},
        {produto, Variant(QStringLiteral("001.002")), maio},
        {produto, Variant(QStringLiteral("001.009")), QDate()},
    };
    for (const auto& e : envios) {
        const Variant v = DM->Conexao.ExecSQLScalar(e.sql, {e.chave});
        EXPECT_EQ(v.isNull() ? QDate() : v.toDate(), e.envio) << e.chave.toString().toStdString();
    }
    EXPECT_TRUE(dm->listaFornRemessa.isEmpty());
    EXPECT_TRUE(dm->listaItensRemessa.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AM, PessoasItensDoConfirmar2024, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "apenas_log" : "arquivos"; });

} // namespace Confirmar2024Test_
