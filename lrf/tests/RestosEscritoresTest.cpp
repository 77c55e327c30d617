// What the unpaid-commitments window stores is what the 2026 writers read:
// the inscription calculated and saved gives IDERP of December, the preview
// saved (with a unit typed in) gives RSP of January, each against its golden
// file (lrf/tests/golden/<file>/<case>.CSV, the log rows beside it).
#include "lrf/tests/FixturaRestos.h"

#include "core/FuncoesMensagens.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/common/tests/TelaGravador.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace RestosEscritoresTest_ {

using FixturaRestos::Restos;

// The writers' base municipality plus the case's rows, the window's data
// module on it, then the 2026 data module prepared as a run of the month.
struct Escritores : ::testing::Test {
    Restos r;
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> gera;

    void base(const QString& caso)
    {
        FixturaAM::Carrega(r.inst, QStringLiteral("base.sql"));
        r.Carrega(caso);
    }
    TdmGERA2026& escritor(const QString& mes, int tamanhoEmp)
    {
        gera = std::make_unique<TdmGERA2026>();
        gera->tela = g.tela();
        gera->iniciaForm();
        gera->CodEntidade = 1;
        gera->FazPrefeitura = true;
        gera->cgcEntidade = QStringLiteral("11.222.333/0001-81");
        gera->CodMunENT = QStringLiteral("01338");
        gera->CodigoSicom = QStringLiteral("02");
        gera->tipoOrgao = QStringLiteral("02");
        gera->AnoAtu = QStringLiteral("2026");
        gera->mesAtu = mes;
        gera->DataINI = QStringLiteral("01.") + mes + QStringLiteral(".2026");
        gera->DataFIM = QString::number(TdmGERA2026::Ultimo_Dia_Mes(gera->DataINI)) + gera->DataINI.mid(2);
        gera->tamanhoEmp = tamanhoEmp;
        gera->PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAM].itens)
            g.checkTXT.adicionar(item, true);
        gera->Iniciar_Log_Execucao();
        return *gera;
    }
    void compara(const QString& arquivo, const QString& caso)
    {
        const QString golden = GoldenFile::SourcePath(QStringLiteral("lrf/tests/golden/") + arquivo + QLatin1Char('/')
                                                      + caso);
        EXPECT_GOLDEN(gera->PathCSV + arquivo + QStringLiteral(".CSV"), golden + QStringLiteral(".CSV"));
        EXPECT_TRUE(GoldenFile::CompareBytes(FixturaPacote::Texto_Log(*gera), golden + QStringLiteral(".log")));
    }
};

TEST_F(Escritores, TheCalculatedInscriptionIsTheDecemberIDERP)
{
    base(QStringLiteral("iderp_janela.sql"));
    TdmRestos& dm = r.Abre();
    dm.carregaXML_IDERP(QStringLiteral("1"));
    r.dialogos.Answer(mrYes);
    dm.calculaDisponibCaixa(QStringLiteral("1"));
    r.dialogos.Answer(mrYes);
    dm.salvarGeral(true);
    ASSERT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    r.dm.reset();

    escritor(QStringLiteral("12"), 6).GeraAM_IDERP();
    compara(QStringLiteral("IDERP"), QStringLiteral("calculado"));
}

TEST_F(Escritores, TheSavedPreviewIsTheJanuaryRSP)
{
    base(QStringLiteral("rsp_janela.sql"));
    r.CriaAnterior(QStringLiteral("rsp_janela_2025.sql"));
    TdmRestos& dm = r.Abre();
    dm.filtraEntidade(QStringLiteral("1"), false);
    r.dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.geraPrevia(QStringLiteral("1"), 6));
    // The commitment without a unit gets the one the user types.
    ASSERT_TRUE(dm.cdsRestos.Locate(QStringLiteral("NRO_EMP_KWIM"), Variant(qint64(9))));
    dm.cdsRestos.Edit();
    dm.cdsRestos.FieldByName(QStringLiteral("UNIDADE_TCE")).setAsString(QStringLiteral("05001"));
    dm.cdsRestos.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE")).setAsString(QStringLiteral("05001"));
    dm.cdsRestos.Post();
    r.dialogos.Answer(mrYes);
    dm.salvarGeral(false);
    ASSERT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    r.dm.reset();

    escritor(QStringLiteral("01"), 6).GeraAM_RSP();
    compara(QStringLiteral("RSP"), QStringLiteral("previa"));
}

} // namespace RestosEscritoresTest_
