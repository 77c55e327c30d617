// The court's tables that every layout year gives its data module as data,
// through the one lookup of the base: each year's table (named by its last
// two digits, as the planning notes name them) and the answers its own
// layout text gives for it.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/tests/AnosPerfil.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDQuery.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>
#include <ibase.h>
#include <memory>
#include <vector>

namespace ModuloGeradorTest_ {

using namespace AnosPerfil;

const QString kLegenda = QStringLiteral("TIPO DO ORGÃO");
const QString kDescricao = QStringLiteral("NÃO INFORMADO.");
const QString kResolver = QStringLiteral(
    "INFORMAR NO MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS DA ENTIDADE. ENTIDADE:  ");

// The body-type table of a year: 26 and 25 map the consortium, 24 maps
// neither it nor type 10, 23 and before map type 10 and log what they lack.
TTipoOrgaoAno tipoOrgao(const char* ano)
{
    TTipoOrgaoAno t;
    t.codigos = {{1, QStringLiteral("02")}, {2, QStringLiteral("01")}, {3, QStringLiteral("02")},
                 {4, QStringLiteral("04")}, {5, QStringLiteral("03")}, {6, QStringLiteral("04")},
                 {7, QStringLiteral("08")}, {8, QStringLiteral("05")}, {9, QStringLiteral("09")}};
    if (em(ano, {"26", "25"}))
        t.codigos.push_back({11, QStringLiteral("51")});
    if (em(ano, {"26", "25", "24"})) {
        t.outro = QStringLiteral("08");
        return t;
    }
    t.codigos.push_back({10, QStringLiteral("07")});
    t.outro = QStringLiteral("00");
    t.legendaOutro = kLegenda;
    t.descricaoOutro = kDescricao;
    t.resolverOutro = kResolver;
    return t;
}

TEST(TipoOrgaoAnos, EachYearsTableGivesItsCodes)
{
    struct Caso {
        int tipo;
        const char* em26e25;
        const char* em24;
        const char* ate23;
    };
    const Caso casos[] = {
        {1, "02", "02", "02"}, {2, "01", "01", "01"}, {7, "08", "08", "08"},
        {10, "08", "08", "07"}, {11, "51", "08", "00"}, {0, "08", "08", "00"},
    };
    for (const char* ano : kAnos)
        for (const Caso& c : casos) {
            const char* esperado = em(ano, {"26", "25"}) ? c.em26e25 : em(ano, {"24"}) ? c.em24 : c.ate23;
            EXPECT_EQ(TModuloGerador::PegaTipoOrgao(c.tipo, tipoOrgao(ano)), QLatin1String(esperado))
                << ano << " tipo " << c.tipo;
        }
}

struct Modulo : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    TPerfilAno perfil;
    std::unique_ptr<TModuloGerador> m;

    void cria(const char* ano)
    {
        perfil.tipoOrgao = tipoOrgao(ano);
        m = std::make_unique<TModuloGerador>(perfil);
        m->tela = g.tela();
        m->Reiniciar_Contadores();
        // The entity row the lookup has open.
        m->CdsAux.AddField(QStringLiteral("NOME"), TFieldType::ftString, 60);
        m->CdsAux.CreateDataSet();
        m->CdsAux.Append();
        m->CdsAux.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("CÂMARA MUNICIPAL"));
        m->CdsAux.Post();
    }
};

TEST_F(Modulo, UnmappedTypeLogsTheEntityOnlyWhereTheYearSaysSo)
{
    cria("23");
    EXPECT_EQ(m->PegaTipoOrgao(11), QStringLiteral("00"));
    ASSERT_EQ(m->CdsLog.RecordCount(), 1);
    m->CdsLog.First();
    EXPECT_EQ(m->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed(), kLegenda);
    EXPECT_EQ(m->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed(), kDescricao);
    EXPECT_EQ(m->CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString().trimmed(),
              kResolver + QStringLiteral("CÂMARA MUNICIPAL"));
    EXPECT_EQ(m->PegaTipoOrgao(10), QStringLiteral("07"));
    EXPECT_EQ(m->CdsLog.RecordCount(), 1);

    cria("24");
    EXPECT_EQ(m->PegaTipoOrgao(11), QStringLiteral("08"));
    EXPECT_EQ(m->CdsLog.RecordCount(), 0);
}

// The CO tables of the years that carry the CO beside a seven-digit source:
// 24 and 23 share one and fall back to 3110 and 3210 for two sources; 25
// adds a source to its third row and falls back to "0000". Every one of
// them finds a code anywhere in a list's text.
TCOFonteAno coFonte(const char* ano)
{
    TCOFonteAno t;
    t.contemNoTexto = true;
    const auto r = [](const char* fontes, const char* cos) {
        return TRegraCOFonte{QString::fromLatin1(fontes), QString::fromLatin1(cos)};
    };
    t.regras = {
        r("500000,502000", "0000,1001,1002,1111,1121,2111,2121"),
        r("501000,802000", "0000,1111,1121,2111,2121"),
        r("540000,541000,542000", "0000,1070"),
        r("543000,550000,572000,573000,574000,575000,599000,599003,604000,622000,633000,634000,635000,636000,"
          "659000,659002",
          "0000"),
        r("662000,669000,702000,703000,704000,705000,707000,708000,709000,710010,711000,712000,714000,715000,"
          "716000,717000,718000",
          "0000"),
        r("719000,749000,749012,750000,751000,752000,753000,754000,755000,756000,758000,759005,759000,761000,"
          "799000,799006,862000",
          "0000"),
        r("869000,898000,899000,899004,899006", "0000"),
        r("551000,552000,553000,569000,570000,600000,601000,602000,603000,631000,660000,700000,700007,700014,"
          "749014,759014",
          "0000,3110,3120,7000"),
        r("571000,576000,576001,621000,632000,661000,701000,701015,749015,759015", "0000,3210,3220,7001"),
        r("665000", "0000,3110,3120,3210,3220,7000,7001"),
        r("706000", "3110"),
        r("710000", "3210,3220"),
        r("800000", "0000,1111,1121"),
        r("801000", "0000,2111,2121"),
    };
    if (em(ano, {"25"})) {
        t.regras[2].fontes += QStringLiteral(",546000");
        return t;
    }
    t.semRegra = {{QStringLiteral("706000"), QStringLiteral("3110")}, {QStringLiteral("710000"), QStringLiteral("3210")}};
    return t;
}

TEST(COFonteAnos, EachYearsTableGivesTheCodesItsLayoutNames)
{
    struct Caso {
        const char* ano;
        const char* fonte;
        const char* co;
        const char* esperado;
    };
    const Caso casos[] = {
        {"25", "1500000", "1001", "1001"}, {"25", "1500000", "3110", "0000"},
        {"25", "1706000", "0000", "0000"}, {"25", "1706000", "3110", "3110"},
        // The short key of a five-digit source occurs in the first row's text.
        {"25", "15000", "1001", "1001"},   {"25", "1500000", "1.001", "1001"},
        {"25", "", "12", "12"},
        {"24", "1500000", "1001", "1001"}, {"24", "1500000", "3110", "0000"},
        {"24", "1706000", "0000", "3110"}, {"24", "1710000", "3220", "3220"},
        {"24", "", "12", "12"},
        {"23", "1706000", "3120", "3110"}, {"23", "1710000", "0000", "3210"},
        {"23", "1500000", "1", "0000"},    {"23", "1500000", "1001", "1001"},
        {"23", "", "x1", "x1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TModuloGerador::Validar_CO_Fonte(QString::fromLatin1(c.fonte), QString::fromLatin1(c.co),
                                                   coFonte(c.ano)),
                  QLatin1String(c.esperado))
            << c.ano << " " << c.fonte << " " << c.co;
}

// A year whose lists hold whole entries only: a short key matches none.
TEST(COFonteAnos, WholeEntriesOnlyKeepAShortKeyOut)
{
    TCOFonteAno t = coFonte("25");
    t.contemNoTexto = false;
    EXPECT_EQ(TModuloGerador::Validar_CO_Fonte(QStringLiteral("15000"), QStringLiteral("1001"), t),
              QStringLiteral("0000"));
    EXPECT_EQ(TModuloGerador::Validar_CO_Fonte(QStringLiteral("1500000"), QStringLiteral("1001"), t),
              QStringLiteral("1001"));
}

// Whole entries as the lists spell them: blanks around an entry do not
// count, a code inside a longer entry is none.
TEST(COFonteAnos, WholeEntriesAmongBlanksAndLongerEntries)
{
    TCOFonteAno t;
    t.regras = {{QStringLiteral("5000001, 500000 "), QStringLiteral("10010,  1001 ,2111")}};
    const auto co = [&t](const char* fonte, const char* codigo) {
        return TModuloGerador::Validar_CO_Fonte(QString::fromLatin1(fonte), QString::fromLatin1(codigo), t);
    };
    EXPECT_EQ(co("1500000", "1001"), QStringLiteral("1001"));
    EXPECT_EQ(co("1500000", "2111"), QStringLiteral("2111"));
    EXPECT_EQ(co("1500000", "0010"), QStringLiteral("0000"));
    EXPECT_EQ(co("1000000", "1001"), QStringLiteral("0000"));
}

// An outer join on the key condition pairs the rows plain equality pairs: a
// null key finds nothing, not even a null, and the value a null is looked
// up as finds nothing for it, though a row holds that value.
TEST(IgualChave, PairsTheRowsEqualityPairs)
{
    TestInstalacao inst;
    const auto linhas = [](const char* a, const char* b, const char* c) {
        return QStringLiteral("(SELECT CAST(NULL AS INTEGER) AS K, 1 AS N FROM RDB$DATABASE "
                              "UNION ALL SELECT %1, 2 FROM RDB$DATABASE UNION ALL SELECT %2, 3 FROM RDB$DATABASE "
                              "UNION ALL SELECT %3, 4 FROM RDB$DATABASE)")
            .arg(QLatin1String(a), QLatin1String(b), QLatin1String(c));
    };
    const QString fora = linhas("5", "-2147483648", "9");
    const QString dentro = linhas("5", "-2147483648", "7");
    const auto pares = [&](const QString& condicao) {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT E.N AS FORA, R.N AS DENTRO FROM ") + fora + QStringLiteral(" E LEFT JOIN ") + dentro
                 + QStringLiteral(" R ON ") + condicao + QStringLiteral(" ORDER BY 1, 2"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields()[0].AsString() + QLatin1Char(':')
                     + (q.Fields()[1].IsNull() ? QStringLiteral("-") : q.Fields()[1].AsString());
        return r.join(QLatin1Char(' '));
    };
    EXPECT_EQ(pares(QStringLiteral("R.K = E.K")), QStringLiteral("1:- 2:2 3:3 4:-"));
    EXPECT_EQ(pares(TModuloGerador::SQL_Igual_Chave(QStringLiteral("R.K"), QStringLiteral("E.K"))),
              QStringLiteral("1:- 2:2 3:3 4:-"));
}

// The database's reason of a write the run goes on without: what its codes
// mean in Portuguese, then the engine's own lines on one line.
TEST(MotivoFalha, TheEnginesCodesInPortugueseThenItsText)
{
    const struct {
        const char* nome;
        std::vector<long> codigos;
        const char* mensagem;
        const char* esperado;
    } casos[] = {
        {"no rights", {isc_no_priv}, "no permission for ALTER access to TABLE CONTRATOS",
         "Motivo: o usuário não tem permissão para esta operação no banco de dados. Mensagem do banco de dados: no "
         "permission for ALTER access to TABLE CONTRATOS"},
        {"unknown table", {isc_dsql_error, isc_sqlerr, isc_dsql_relation_err},
         "Dynamic SQL Error\nSQL error code = -204\nTable unknown\nXYZ\nAt line 1, column 15",
         "Motivo: tabela, coluna ou outro objeto que não existe no banco de dados (Atualizar as Definições de Tabela - "
         "TABDEF). Mensagem do banco de dados: Dynamic SQL Error; SQL error code = -204; Table unknown; XYZ; At line 1, "
         "column 15"},
        {"locked", {isc_lock_conflict}, "lock conflict on no wait transaction",
         "Motivo: registro em uso por outro usuário ou processo. Mensagem do banco de dados: lock conflict on no wait "
         "transaction"},
        {"a user exception", {isc_except}, "exception 1\nE_RECUSA\nrecusada",
         "Mensagem do banco de dados: exception 1; E_RECUSA; recusada"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TModuloGerador::Motivo_Falha(
                      EFDDBEngineException(QString::fromLatin1(c.mensagem), c.codigos, 0, QString())),
                  QString::fromUtf8(c.esperado))
            << c.nome;
    EXPECT_EQ(TModuloGerador::Motivo_Falha(EDatabaseError(QStringLiteral("Field 'X' not found"))),
              QStringLiteral("Mensagem do banco de dados: Field 'X' not found"));
}

} // namespace ModuloGeradorTest_
