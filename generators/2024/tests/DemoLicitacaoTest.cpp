// The demo's exercise 2024: the city hall's monthly package of May 2024 with
// its procurement files (and the identification, persons and items they
// feed) gives each file its records and an empty log.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/TTituloLayout.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/RegistrosArquivo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <gtest/gtest.h>

namespace DemoLicitacaoTest2024_ {

using RegistrosArquivo::Registros;
using RegistrosArquivo::TRegistros;

// The files of the run, with what the demo's procurement rows of May give
// them by the layout's record tables of 2024.
const std::map<QString, TRegistros> kArquivos{
    {QStringLiteral("IDE"), {{"", 8}}},
    // Decree 21/2024 regulating the auction ratified in May.
    {QStringLiteral("REGLIC"), {{"10", 6}}},
    // The auction's notice, its two items with their quotation and the
    // office supplies' appropriation.
    {QStringLiteral("ABERLIC"), {{"10", 42}, {"12", 7}, {"14", 12}, {"16", 14}}},
    // The responsibles of phases 1 to 8 and the auctioneer and member of
    // the commission.
    {QStringLiteral("RESPLIC"), {{"10", 7}, {"20", 15}}},
    {QStringLiteral("PARTLIC"), {{"10", 7}}},
    // The winner with its activity and certificates, its two partners.
    {QStringLiteral("HABLIC"), {{"10", 27}, {"11", 9}}},
    // The winner's final prices of both items and the session's judgement.
    {QStringLiteral("JULGLIC"), {{"10", 11}, {"40", 8}}},
    {QStringLiteral("HOMOLIC"), {{"10", 11}, {"40", 7}}},
    {QStringLiteral("PARELIC"), {{"10", 8}}},
    // The adhesion to the lamps' registry: its item, quotation and supplier.
    {QStringLiteral("REGADESAO"), {{"10", 23}, {"12", 7}, {"14", 10}, {"20", 12}}},
    // The waiver for the booklets: item, responsible, quotation,
    // appropriation and the supplier with its three certificates.
    {QStringLiteral("DISPENSA"), {{"10", 18}, {"12", 8}, {"14", 8}, {"15", 10}, {"16", 15}, {"17", 23}}},
    // Contract 0005/24 with its items, appropriation and representative,
    // and its amendment of 28 May.
    {QStringLiteral("CONTRATOS"), {{"10", 37}, {"11", 11}, {"12", 11}, {"13", 6}, {"20", 21}}},
    // The companies and partners registered in May and the waiver's
    // supplier, registered in June but cited by the waiver.
    {QStringLiteral("PESSOA"), {{"10", 6}}},
    // The lamp and the printing registered in May; paper and pens went in
    // March's package.
    {QStringLiteral("ITEM"), {{"10", 6}}},
};

struct DemoLicitacaoMaio2024 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2024"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2024, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2024> dm;

    void SetUp() override
    {
        DemoAno2024::Carrega(inst);
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        g.EscolhasDeMaio(Perfil2024(), TdmGERA2024::tAM, saida.path());
        // The city hall as the window's lookup binds it.
        const auto e = TMotorGerador::Buscar_Entidade(QStringLiteral("1"));
        ASSERT_TRUE(e.has_value());
        dm->CodigoSicom = e->codigoSicom;
        dm->CodOrgao_Resplic = e->orgaoResplic;
        dm->CodUnid_Resplic = e->unidResplic;
        dm->tipoOrgao = QStringLiteral("02");
        for (const QString& item : Perfil2024().tipos[TdmGERA2024::tAM].itens)
            g.checkTXT.adicionar(item, kArquivos.count(TTituloLayout(item).CodigoArquivo()) > 0);
    }

    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

TEST_F(DemoLicitacaoMaio2024, EveryProcurementFileHoldsRecordsWithAnEmptyLog)
{
    ASSERT_TRUE(dm->confirmar(1)) << mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QString::fromUtf8(ExecucaoAno::Texto_Log(*dm)), QString());
    std::map<QString, QByteArrayList> linhas;
    for (const auto& [codigo, registros] : kArquivos) {
        SCOPED_TRACE(codigo.toStdString());
        QFile f(dm->PathCSV + codigo + QStringLiteral(".CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(Registros(bytes, codigo == QLatin1String("IDE")), registros) << bytes.toStdString();
        for (const QByteArray& linha : bytes.split('\n'))
            if (!linha.isEmpty())
                linhas[codigo] << linha.chopped(1);
    }
    // The auction's ratification of 20 May after its adjudication of the
    // 17th, under the city hall's body 02 and unit 02001.
    EXPECT_TRUE(linhas[QStringLiteral("HOMOLIC")].contains("40;02;02001;2024;21;20052024;17052024;"));
    // The first amendment of contract 05/2024, signed on 28 May without
    // value (kind of change 3), extending it (kind 07) to 20 August 2025,
    // published on the 29th; the managing unit stands for the previous one.
    EXPECT_TRUE(linhas[QStringLiteral("CONTRATOS")].contains(
        "20;1;02;02001;02001;5;2024;1;28052024;3;07; ;20082025; ; ; ; ; ;0,00;29052024;DIARIO OFICIAL DO MUNICIPIO;"));
    // The waiver's supplier, a company registered after May, goes to the
    // persons of the package because the waiver cites it.
    EXPECT_TRUE(linhas[QStringLiteral("PESSOA")].contains("10;2;74567890000154;GRAFICA E EDITORA ACACIAS LTDA;1; ;"));
}

} // namespace DemoLicitacaoTest2024_
