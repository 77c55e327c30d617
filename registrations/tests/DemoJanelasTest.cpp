// The demo database of scripts/demo opens the registration windows with rows
// a user can try: the agreement's share of the revenue forecast, submission 1
// with its declarant, period, situation and deadline, the two halves of the
// basic registration's sequence 1 and the pension fund's commitments.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "core/testkit/FixturaDemo.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmConvenios.h"
#include "registrations/TdmEmpRPPS.h"
#include "registrations/TdmFornecedor.h"
#include "registrations/TdmItens.h"
#include "registrations/TdmProcLic.h"

#include <gtest/gtest.h>

namespace DemoJanelasTest_ {

// The given columns of every row, "a|b" each.
QStringList linhas(TClientDataSet& c, const QStringList& campos)
{
    QStringList r;
    for (c.First(); !c.Eof(); c.Next()) {
        QStringList l;
        for (const QString& campo : campos)
            l << c.FieldByName(campo).AsString().trimmed();
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

struct DemoJanelas : ::testing::Test {
    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
    }
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
};

TEST_F(DemoJanelas, AgreementsForecastTabListsTheHealthAgreementsLineAndShare)
{
    TdmConvenios dm;
    dm.iniciaForm();
    EXPECT_EQ(linhas(dm.cdsRecorc, {"EMPRESA", "FICHA", "NATUREZARECEITA", "CODFONTRECURSOS", "VLPREVISAO"}),
              QStringList{"1|2221|17195101|1631000|250000"});
    EXPECT_EQ(linhas(dm.cdsRecorcConvenio, {"FICHA", "CONVENIO", "VALORPREV"}), QStringList{"2221|2026001|250000"});
    // Both agreements have their year and name.
    EXPECT_EQ(linhas(dm.cdsConvenio, {"CONVENIO", "ANO", "NOME"}),
              (QStringList{"2026001|2026|EQUIPAMENTOS UBS CENTRO",
                           "2026101|2026|APOIO AO ATENDIMENTO ESPECIALIZADO DA APAE"}));
}

TEST_F(DemoJanelas, SubmissionOneHasItsDeclarantPeriodSituationAndDeadline)
{
    TdmProcLic dm;
    TClientDataSet& lista = dm.GetCdsVisualizacaoRemessas(1, 1, QStringLiteral("PRODUCAO"));
    ASSERT_TRUE(lista.Active());
    EXPECT_EQ(linhas(lista, {"NUMERO", "SITUACAO", "PERIODO", "DECLARANTE_CNPJ", "DECLARANTE_RAZAO", "PACOTE",
                             "PROCESSOS"}),
              QStringList{QString::fromUtf8("1|Digitada|2026-05|11.222.333/0001-81|PREFEITURA MUNICIPAL DE VALE DAS "
                                            "ACÁCIAS|MISC|000012/26")});
    // Five working days after the packages of Thursday 21 May.
    lista.First();
    EXPECT_EQ(lista.FieldByName(QStringLiteral("PRAZO_ENVIO")).AsDate(), QDate(2026, 5, 28));
    // Its packages carry the phase captions the window colours.
    EXPECT_EQ(DM->Conexao
                  .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO "
                                                "WHERE FK_GAVRO_CTRL_REMESSA = 2001 AND FASE_PACOTE IN (:A, :B)"),
                                 {Variant(TdmProcLic::FasePacote1()), Variant(TdmProcLic::FasePacote2())})
                  .toInt64(),
              2);
}

TEST_F(DemoJanelas, SequenceOneListsItsItemsWithTheirCodesAndItsPersons)
{
    TdmItens itens;
    itens.iniciaForm();
    // As the window passes an empty item-code box.
    itens.Visualizar(QString(), QString(), QStringLiteral("   .   .   "), QString(), QString(), QString(), QString(), 1);
    EXPECT_EQ(linhas(itens.cds_GAVRO_cadbas, {"CADPRO", "DISC1", "DTTCE"}),
              (QStringList{QString::fromUtf8("002.001.001|SERVIÇOS DE LIMPEZA|29/05/2026"),
                           QStringLiteral("186.001.001|PAPEL SULFITE A4|29/05/2026")}));

    TdmFornecedor pessoas;
    pessoas.VisualizaCadBasico(QString(), QString(), QString(), QString(), 1);
    QStringList codigos = linhas(pessoas.cds_GAVRO_cadbas, {"CODIF"});
    EXPECT_FALSE(codigos.isEmpty());
    // The foreign supplier is there, the blocked company is not.
    EXPECT_TRUE(codigos.contains(QStringLiteral("2171")));
    EXPECT_FALSE(codigos.contains(QStringLiteral("2172")));
    EXPECT_EQ(codigos.size(), DM->Conexao
                                  .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESFOR "
                                                                "WHERE COALESCE(BLOQ_OPCAO, 'S') <> 'B'"))
                                  .toInt64());
}

TEST_F(DemoJanelas, PensionCommitmentsWindowListsTheFundsPayrollsWithoutAPower)
{
    TdmEmpRPPS dm;
    dm.iniciaForm();
    EXPECT_EQ(linhas(dm.cdsEmpRPPS, {"EMPRESA", "NEMPG", "CATEC", "VADEM", "TIPOEMP_RPPS"}),
              (QStringList{"7|31|3.1.90.01.01|41800|", "7|32|3.1.90.03.01|12600|"}));
}

} // namespace DemoJanelasTest_
