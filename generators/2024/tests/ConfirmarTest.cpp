// The 2024 run: the monthly package's writers in their call order (the
// persons and items files last) and an empty month run through confirmar.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/MunicipiosTCE.h"
#include "generators/common/TTituloLayout.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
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
        dm = std::make_unique<TdmGERA2024>();
        dm->tela = g.tela();
        dm->iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2024().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboMUN.itens = MunicipiosTCE();
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO", "06 - JUNHO",
                              "07 - JULHO", "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO",
                              "12 - DEZEMBRO"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
        g.comboLRF.inserirItem(QStringLiteral("2 - NÃO SEMESTRAL"));
        g.edPasta.valor = saida.path();
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        dm->tipoDCASP = QStringLiteral("ISOLADO");
        dm->nroSeqRemessaMes = QStringLiteral("1");
    }
    // The type, the first municipality, the month (index), every file of the type ticked.
    void escolhe(int tipo, int mes)
    {
        g.comboTIPO.selecionar(tipo);
        g.comboMUN.selecionar(0);
        g.comboMES.selecionar(mes);
        g.comboLRF.selecionar(0);
        g.checkTXT = {};
        for (const QString& item : Perfil2024().tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, true);
    }
    bool roda() { return dm->confirmar(1); }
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
    // The files the run reached, in the order it reached them, follow the call order.
    QStringList vistos;
    for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
        const QString arquivo = dm->CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed();
        if (!arquivo.isEmpty() && !vistos.contains(arquivo))
            vistos << arquivo;
    }
    for (const QString& arquivo : QDir(dm->PathCSV).entryList({QStringLiteral("*.CSV")}, QDir::Files))
        if (!vistos.contains(arquivo.chopped(4)))
            vistos << arquivo.chopped(4);
    EXPECT_FALSE(vistos.isEmpty());
    int posicao = -1;
    QStringList ordem;
    for (const char* c : kOrdemAM)
        ordem << QString::fromLatin1(c);
    for (const QString& arquivo : vistos) {
        const int i = int(ordem.indexOf(arquivo));
        EXPECT_GE(i, 0) << arquivo.toStdString();
        EXPECT_GT(i, posicao) << arquivo.toStdString();
        posicao = std::max(posicao, i);
    }
    EXPECT_TRUE(dm->listaFornRemessa.isEmpty());
    EXPECT_TRUE(dm->listaItensRemessa.isEmpty());
    // The audit log was never switched off.
    EXPECT_NE(sessaoLog(), QStringLiteral("N"));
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

} // namespace Confirmar2024Test_
