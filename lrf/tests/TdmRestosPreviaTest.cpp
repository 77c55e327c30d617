// Record 10 of RSP: the preview of this year's court rows from the entity's
// commitments of earlier exercises, with and without last year's rows, and
// the update of the commitments' link group and code.
#include "lrf/tests/FixturaRestos.h"

#include "core/FuncoesMensagens.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace TdmRestosPreviaTest_ {

using FixturaRestos::Restos;

// The visible rows of a table dataset, one text per row: type, entity,
// commitment, exercise, date, unit, unit of origin, court number, allocation,
// the three values, creditor kind and document.
QStringList Linhas(TClientDataSet& cds)
{
    QStringList r;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        QStringList c;
        for (const char* t : {"TIPO_REGISTRO", "ENTIDADE", "NRO_EMP_KWIM", "EXERCICIO_EMP", "DATA_EMP", "UNIDADE_TCE",
                              "UNIDADE_ORIGEM_TCE", "NRO_EMP_TCE", "DOTACAO_ORIGEM"})
            c << cds.FieldByName(QString::fromLatin1(t)).AsString();
        for (const char* v : {"VALOR_ORIGEM_EMP", "SALDO_ANT_PROC", "SALDO_ANT_NPROC"})
            c << cds.FieldByName(QString::fromLatin1(v)).AsBCD().toString();
        for (const char* t : {"TIPODOC_CREDOR", "NRODOC_CREDOR"})
            c << cds.FieldByName(QString::fromLatin1(t)).AsString();
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

const QString k7 = QStringLiteral(
    "10|1|7|2012|01/06/2012|03002|03002|000007|103010001200133903000|800.00|0.00|300.00|2|52998224725");
const QString k45 =
    QStringLiteral("10|1|45|2024|10/03/2024|02001|02001|000045||12000.51|1500.00|2500.25|1|44555666000177");

struct Previa : ::testing::Test {
    Restos r;
    void SetUp() override { r.Carrega(QStringLiteral("previa.sql")); }
    bool gera(int resposta, const QString& entidade = QStringLiteral("1"), int tamanho = 6)
    {
        r.dialogos.Answer(resposta);
        r.dm->filtraEntidade(entidade, false);
        return r.dm->geraPrevia(entidade, tamanho);
    }
};

TEST_F(Previa, LastYearsUnitsAndNumberAreTakenOverAndALongNumberIsKept)
{
    r.CriaAnterior(QStringLiteral("previa_2025.sql"));
    r.Abre();
    ASSERT_TRUE(r.dm->cdsRestosAnt.Active());
    ASSERT_TRUE(gera(mrYes));
    EXPECT_EQ(Linhas(r.dm->cdsRestos),
              (QStringList{k7, k45,
                           QStringLiteral("10|1|123|2025|20/08/2025|04001|04002|2025000123||200.00|99.99|0.00|3|77")}));
    const auto calls = r.dialogos.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, QStringLiteral("As alterações feitas manualmente serão perdidas. Deseja continuar?"));
    EXPECT_EQ(calls[0].buttons, mbYesNo);
    EXPECT_EQ(calls[1].text, QStringLiteral("Dados gerados/atualizados com sucesso!"));
    EXPECT_EQ(calls[1].type, mtInformation);
    // Only the dataset changed: the table is written by the save.
    EXPECT_EQ(r.Conta(QStringLiteral("SELECT COUNT(*) FROM TCE_RESTOS")), 0);
}

TEST_F(Previa, WithoutLastYearsDatabaseNothingIsTakenOver)
{
    r.Abre();
    EXPECT_FALSE(r.dm->cdsRestosAnt.Active());
    ASSERT_TRUE(gera(mrYes));
    const QStringList linhas = Linhas(r.dm->cdsRestos);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[2], QStringLiteral("10|1|123|2025|20/08/2025|||000123||200.00|99.99|0.00|3|77"));
}

// Rows of the city hall typed by hand (45 and 999) and one of the chamber.
const QStringList kManuais = {
    QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                   "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, NRO_EMP_TCE, VALOR_ORIGEM_EMP, SALDO_ANT_PROC, SALDO_ANT_NPROC, "
                   "TIPODOC_CREDOR, NRODOC_CREDOR) VALUES (1, '10', 1, 45, 2024, '2024-03-10', '09001', '09002', "
                   "'X45', 1, 1, 1, '1', '44555666000177')"),
    QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                   "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) VALUES (2, '10', 1, 999, 2020, '2020-01-01', "
                   "'01001', '01001', '999')"),
    QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                   "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) VALUES (3, '10', 2, 52, 2024, '2024-01-05', "
                   "'01001', '01001', '52')"),
};

TEST(PreviaManual, YesReplacesTheEntitysRowsNoUpdatesThemInPlace)
{
    struct Caso {
        const char* nome;
        int resposta;
        QStringList linhas;
    };
    const std::vector<Caso> casos = {
        {"sim", mrYes, {k7, k45, QStringLiteral("10|1|123|2025|20/08/2025|||000123||200.00|99.99|0.00|3|77")}},
        // The existing row keeps its units and gets the number and the values.
        {"não",
         mrNo,
         {QStringLiteral("10|1|45|2024|10/03/2024|09001|09002|000045||12000.51|1500.00|2500.25|1|44555666000177"),
          QStringLiteral("10|1|999|2020|01/01/2020|01001|01001|999||0.00|0.00|0.00||"), k7,
          QStringLiteral("10|1|123|2025|20/08/2025|||000123||200.00|99.99|0.00|3|77")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Restos r2;
        r2.Carrega(QStringLiteral("previa.sql"));
        r2.Executa(kManuais);
        r2.Abre();
        r2.dialogos.Answer(c.resposta);
        r2.dm->filtraEntidade(QStringLiteral("1"), false);
        ASSERT_TRUE(r2.dm->geraPrevia(QStringLiteral("1"), 6));
        QStringList obtidas = Linhas(r2.dm->cdsRestos);
        QStringList esperadas = c.linhas;
        obtidas.sort();
        esperadas.sort();
        EXPECT_EQ(obtidas, esperadas);
        // The chamber's row is not touched either way.
        r2.dm->filtraEntidade(QStringLiteral("2"), false);
        EXPECT_EQ(r2.dm->cdsRestos.RecordCount(), 1);
        EXPECT_EQ(r2.dm->cdsRestos.ChangeCount(), c.resposta == mrYes ? 5 : 3);
    }
}

TEST_F(Previa, AnEntityWithoutCommitmentsLosesItsRowsAfterYes)
{
    r.Executa({QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'FUNDO')"),
               QStringLiteral("INSERT INTO TCE_RESTOS (ID, ENTIDADE, NRO_EMP_KWIM, UNIDADE_TCE, UNIDADE_ORIGEM_TCE) "
                              "VALUES (1, 3, 8, '02001', '02001')")});
    r.Abre();
    EXPECT_FALSE(gera(mrYes, QStringLiteral("3")));
    EXPECT_EQ(r.dm->MsgErro, QStringLiteral("Não foram encontrados registros de Restos a Pagar para esta Entidade!"));
    EXPECT_EQ(r.dm->ComponenteFocus, QString());
    EXPECT_EQ(r.dm->cdsRestos.RecordCount(), 0);
    // Saving then removes them from the table.
    r.Mensagens();
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(false);
    EXPECT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    EXPECT_EQ(r.Conta(QStringLiteral("SELECT COUNT(*) FROM TCE_RESTOS")), 0);
}

TEST_F(Previa, AnEntityIsRequired)
{
    r.Abre();
    for (const char* entidade : {"", "  ", "abc"}) {
        SCOPED_TRACE(entidade);
        EXPECT_FALSE(r.dm->geraPrevia(QString::fromLatin1(entidade), 0));
        EXPECT_EQ(r.dm->MsgErro, QStringLiteral("Informe a entidade!"));
        EXPECT_EQ(r.dm->ComponenteFocus, QStringLiteral("edEmpresa"));
    }
    EXPECT_TRUE(r.dialogos.Calls().empty());
}

TEST_F(Previa, TheCommitmentsTakeTheLinkOfTheirSourceSplit)
{
    r.Abre();
    ASSERT_TRUE(gera(mrYes));
    auto vinculo = [&](int pkemp) {
        return r.Valor(QStringLiteral("SELECT COALESCE(VINGRUPO, '-') || '/' || COALESCE(VINCODIGO, '-') FROM DESPES "
                                      "WHERE PKEMP = %1")
                           .arg(pkemp))
            .toString();
    };
    EXPECT_EQ(vinculo(700), QStringLiteral("100/0001"));
    EXPECT_EQ(vinculo(701), QStringLiteral("200/0002"));
    // No source split: left as it was.
    EXPECT_EQ(vinculo(702), QStringLiteral("999/-"));
}

TEST_F(Previa, AFailedLinkUpdateIsReportedAndLeavesTheCommitments)
{
    r.Executa({QStringLiteral("CREATE EXCEPTION E_TESTE_DESPES 'despesa bloqueada'"),
               QStringLiteral("CREATE TRIGGER T_TESTE_DESPES FOR DESPES BEFORE UPDATE AS BEGIN "
                              "IF (NEW.PKEMP = 701) THEN EXCEPTION E_TESTE_DESPES; END")});
    r.Abre();
    EXPECT_FALSE(gera(mrYes));
    EXPECT_TRUE(r.dm->MsgErro.startsWith(QStringLiteral("A prévia foi gerada, mas o vínculo (VINGRUPO e VINCODIGO) "
                                                        "dos empenhos não pôde ser atualizado")))
        << r.dm->MsgErro.toStdString();
    EXPECT_TRUE(r.dm->MsgErro.contains(QStringLiteral("E_TESTE_DESPES"))) << r.dm->MsgErro.toStdString();
    // No success message, the preview rows are there, no commitment changed.
    EXPECT_EQ(r.Mensagens(), QStringList{TdmRestos::PerguntaAlteracoesManuais()});
    EXPECT_EQ(r.dm->cdsRestos.RecordCount(), 3);
    EXPECT_EQ(r.Conta(QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE VINGRUPO = '900'")), 2);
    EXPECT_FALSE(DM->Conexao.InTransaction());
}

// A value a row refuses (here a court number longer than its 22 characters)
// cancels that row, new or existing, and stops the preview naming the
// commitment and the field: nothing half filled is left for the save.
TEST(PreviaRecusada, ARefusedValueCancelsItsRowAndStopsThePreview)
{
    const QString motivo = QStringLiteral("Empenho 7 de 2012: O campo NRO_EMP_TCE aceita no máximo 22 caracteres; o "
                                          "texto informado tem 23.")
                           + Quebra_Linha()
                           + QStringLiteral("A prévia parou neste empenho; os empenhos anteriores a ele foram "
                                            "gerados.");
    const struct {
        const char* nome;
        int resposta;
        QStringList manuais;
        QStringList linhas; // afterwards, in the dataset and in the table
    } casos[] = {
        {"linha nova", mrYes, {}, {}},
        {"linha existente",
         mrNo,
         {QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, "
                         "DATA_EMP, UNIDADE_TCE, UNIDADE_ORIGEM_TCE, NRO_EMP_TCE, TIPODOC_CREDOR, NRODOC_CREDOR) "
                         "VALUES (1, '10', 1, 7, 2012, '2012-06-01', '03002', '03002', 'X7', '2', '52998224725')")},
         {QStringLiteral("10|1|7|2012|01/06/2012|03002|03002|X7||0.00|0.00|0.00|2|52998224725")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Restos r;
        r.Carrega(QStringLiteral("previa.sql"));
        r.Executa(c.manuais);
        r.Abre();
        r.dialogos.Answer(c.resposta);
        r.dm->filtraEntidade(QStringLiteral("1"), false);
        EXPECT_FALSE(r.dm->geraPrevia(QStringLiteral("1"), 23));
        EXPECT_EQ(r.dm->MsgErro, motivo);
        EXPECT_EQ(r.dm->cdsRestos.State(), TDataSetState::dsBrowse);
        EXPECT_EQ(Linhas(r.dm->cdsRestos), c.linhas);
        EXPECT_EQ(r.dm->cdsRestos.ChangeCount(), 0);
        // The commitments' links are not touched by a preview that stopped.
        EXPECT_EQ(r.Conta(QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE VINGRUPO = '900'")), 2);
        r.Mensagens();
        r.dialogos.Answer(mrYes);
        r.dm->salvarGeral(false);
        EXPECT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
        r.Abre();
        r.dm->filtraEntidade(QStringLiteral("1"), false);
        EXPECT_EQ(Linhas(r.dm->cdsRestos), c.linhas);
    }
}

} // namespace TdmRestosPreviaTest_
