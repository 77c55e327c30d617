/*
 * Drives the generator's data module through a screen object and scripted dialogs, then checks
 * what the user would see or find afterwards: the warning about missing inhabitants, the
 * test-environment label and identities, and the emptied log of printing errors. The tests share
 * one fixture whose setup calls Cria(); each test changes rows, ini text or selections and then
 * calls the handler it is about. Results are read back from the module's own fields, the recorded
 * dialogs and the client dataset.
 */
#include "generators/2026/tests/MotorTeste.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "log/TdmLogErros.h"
#include "platform/dataset/TField.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TdmGERA2026TelaTest_ {

// Compared as a whole string, so a change of wording or accent in the module's warning fails the
// test.
const QString kSemHabitantes = QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades");

struct Motor : MotorTeste_::MotorTeste {
    void SetUp() override { Cria(); }
    // The text is appended, so the body has to open its own section. The folder and the name are
    // joined without a separator, which PastaPrograma() must therefore supply. Returning void is
    // what allows ASSERT_TRUE here.
    void escreveIni(const QByteArray& corpo)
    {
        QFile ini(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write(corpo);
    }
    // A monthly run that passes every check: 1338 - ABADIA DOS DOURADOS, 05 - MAIO.
    void preparaMensal()
    {
        Escolhas();
        g.comboTIPO.selecionar(TdmGERA2026::tAM);
        g.comboMUN.selecionar(0);
        // Items count from zero: index 4 is the fifth month.
        g.comboMES.selecionar(4);
        g.checkTXT.adicionar(QStringLiteral("5.37 CONSID – Considerações"), true);
    }
};

TEST_F(Motor, LrfChangeReadsTheClientAgainAndWarnsWithoutInhabitants)
{
    struct Caso {
        const char* habitantes;
        bool aviso;
    };
    // The limit lies between 0 and 1: a missing, zero or negative count warns, while a single
    // inhabitant is enough.
    const Caso casos[] = {{"NULL", true}, {"0", true}, {"-3", true}, {"1", false}, {"60000", false}};
    for (const Caso& c : casos) {
        // Changed after the window showed: only a fresh read sees it.
        const QString habitantes = QString::fromLatin1(c.habitantes);
        // The text NULL becomes an empty Variant and so a database null; the other texts are bound
        // as numbers, "-3" as -3.
        inst.Executa(inst.Ano(), QStringLiteral("UPDATE CADCLI SET HABITANTES = :H"),
                     {habitantes == QLatin1String("NULL") ? Variant() : Variant(qint64(habitantes.toLongLong()))});
        // Without this the warning of an earlier case would still be counted in the next one.
        dialogos.Clear();
        dm->mudaComboLRF();
        EXPECT_EQ(DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).AsString(),
                  QString::fromLatin1(c.habitantes) == QLatin1String("NULL") ? QString()
                                                                             : QString::fromLatin1(c.habitantes))
            << c.habitantes;
        if (c.aviso) {
            // Fatal on purpose: the two lines below index the first dialog, which exists only if
            // exactly this one message was shown.
            ASSERT_EQ(mensagens(), QStringList{kSemHabitantes}) << c.habitantes;
            EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
            EXPECT_EQ(dialogos.Calls()[0].buttons, (TMsgDlgButtons{mbOK}));
        } else {
            EXPECT_TRUE(mensagens().isEmpty()) << c.habitantes;
        }
        // The client record stays open for the run.
        EXPECT_TRUE(DM->CdsCliente.Active());
    }
}

TEST_F(Motor, TestEnvironmentSwitchShowsTheLabelAndTakesTheConfiguredIdentities)
{
    escreveIni("[GERADOR_TESTE]\r\nCodigoMunicipio=09999\r\nCnpjMunicipio=11222333000144\r\nCpf=12345678909\r\n"
               "CodOrgao1=01\r\nTipoOrgao1=02\r\nCodOrgao2=03\r\nTipoOrgao2=01\r\nCodUnidade=01001\r\n");
    EXPECT_FALSE(dm->VbGerarEmAmbienteTeste);
    // Starting hidden proves that the click itself shows the label.
    g.lblAmbTeste.visivel = false; // as the window shows
    dm->ckAmbienteTesteClick(true);
    EXPECT_TRUE(dm->VbGerarEmAmbienteTeste);
    EXPECT_TRUE(g.lblAmbTeste.visivel);
    const QStringList identidades = {dm->VsCodigoMunicioParaTeste, dm->VsCnpjMunicipioParaTeste, dm->VsCpfParaTeste,
                                     dm->VsCodOrgao1ParaTeste,     dm->VsTipoOrgao1ParaTeste,    dm->VsCodOrgao2ParaTeste,
                                     dm->VsTipoOrgao2ParaTeste,    dm->VsCodUnidadeParaTeste};
    // Same order as the list above, with the leading zeros kept: the identities are texts, not
    // numbers.
    const QStringList esperadas = {"09999", "11222333000144", "12345678909", "01", "02", "03", "01", "01001"};
    EXPECT_EQ(identidades, esperadas);

    // Unticked: the label goes, the identities stay as they were.
    dm->ckAmbienteTesteClick(false);
    EXPECT_FALSE(dm->VbGerarEmAmbienteTeste);
    EXPECT_FALSE(g.lblAmbTeste.visivel);
    EXPECT_EQ(dm->VsCodigoMunicioParaTeste, QStringLiteral("09999"));
    EXPECT_EQ(dm->VsCodUnidadeParaTeste, QStringLiteral("01001"));

    // The window showing again starts outside the test environment.
    dm->ckAmbienteTesteClick(true);
    // The tick just before leaves the flag true, so the false below can only come from
    // iniciaForm().
    dm->iniciaForm();
    EXPECT_FALSE(dm->VbGerarEmAmbienteTeste);
}

TEST_F(Motor, TestIdentitiesAreEmptyWhenNotConfigured)
{
    // A leftover value shows that ticking overwrites the field with an empty text when the ini
    // file has no entry for it.
    dm->VsCpfParaTeste = QStringLiteral("antigo");
    g.lblAmbTeste.visivel = false;
    dm->ckAmbienteTesteClick(true);
    EXPECT_TRUE(dm->VbGerarEmAmbienteTeste);
    EXPECT_TRUE(g.lblAmbTeste.visivel);
    for (const QString* v : {&dm->VsCodigoMunicioParaTeste, &dm->VsCnpjMunicipioParaTeste, &dm->VsCpfParaTeste,
                             &dm->VsCodOrgao1ParaTeste, &dm->VsTipoOrgao1ParaTeste, &dm->VsCodOrgao2ParaTeste,
                             &dm->VsTipoOrgao2ParaTeste, &dm->VsCodUnidadeParaTeste})
        EXPECT_TRUE(v->isEmpty()) << v->toStdString();
}

TEST_F(Motor, EveryRunEmptiesThePrintingModulesLog)
{
    TdmLogErros impressao;
    // The module is given only the address, so the local log has to live through both runs.
    dm->dmLogErros = &impressao;
    preparaMensal();
    struct Caso {
        const char* nome;
        int municipio; // -1: the run stops at its validation
        bool resultado;
    };
    // Index -1 leaves no municipality selected, which makes confirmar() return false; the log must
    // be emptied on that path too.
    const Caso casos[] = {{"completed run", 0, true}, {"run stopped by validation", -1, false}};
    for (const Caso& c : casos) {
        TClientDataSet& log = impressao.CdsLogErros;
        // Rebuilt for each case, so both runs start from exactly two rows whatever the one before
        // left.
        log.Close();
        log.CreateDataSet();
        for (const char* arquivo : {"EMP", "LQD"}) {
            log.Append();
            log.FieldByName(QStringLiteral("STATUS")).setAsString(QStringLiteral("ERRO"));
            log.FieldByName(QStringLiteral("ARQUIVO")).setAsString(QString::fromLatin1(arquivo));
            log.FieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("NÃO INFORMADO."));
            log.Post();
        }
        ASSERT_EQ(log.RecordCount(), 2);
        g.comboMUN.selecionar(c.municipio);
        EXPECT_EQ(dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")), c.resultado) << c.nome;
        // Emptied is not closed: the dataset must stay open with no rows.
        EXPECT_TRUE(log.Active()) << c.nome;
        EXPECT_EQ(log.RecordCount(), 0) << c.nome;
        // Still the log's columns, for the next load or report.
        EXPECT_NE(log.FindField(QStringLiteral("RESOLVER")), nullptr) << c.nome;
    }
}

} // namespace TdmGERA2026TelaTest_
