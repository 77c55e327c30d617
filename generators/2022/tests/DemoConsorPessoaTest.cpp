// The demo's exercise 2022 (scripts/demo --ano 2022): the city hall's
// consortia and persons files of May are written from the demo's rows with
// records of the month and without a log row.
#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/2022/tests/DemoAno2022.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace DemoConsorPessoaTest2022_ {

struct Demo2022 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2022"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2022, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGera2022> dm;
    QString orgao;

    // The exercise as scripts/demo makes it: schema/demo/2022 alone.
    void SetUp() override
    {
        DemoAno2022::Carrega(inst);
    }

    // The city hall's monthly package of May, these files written in order.
    void Executa(std::initializer_list<const char*> arquivos)
    {
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        g.EscolhasDeMaio(Perfil2022(), TdmGera2022::tAM, saida.path());
        for (const QString& item : Perfil2022().tipos[TdmGera2022::tAM].itens)
            g.checkTXT.adicionar(item, true);
        const auto e = TMotorGerador::Buscar_Entidade(QStringLiteral("1"), Perfil2022().orgaoResponsavel);
        ASSERT_TRUE(e.has_value());
        orgao = e->codigoSicom;
        dm->CodigoSicom = orgao;
        dm->CodEntidade = 1;
        dm->FazPrefeitura = true;
        dm->CodMunENT = QStringLiteral("01338");
        dm->tipoOrgao = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2022");
        dm->mesAtu = QStringLiteral("05");
        dm->DataINI = QStringLiteral("01.05.2022");
        dm->DataFIM = QStringLiteral("31.05.2022");
        dm->DataATU = Relogio::hoje().toString(QStringLiteral("ddMMyyyy"));
        dm->PathCSV = saida.path() + QLatin1Char('/');
        dm->Iniciar_Log_Execucao();
        for (const char* arquivo : arquivos)
            ASSERT_TRUE(dm->Escrever_Arquivo(TdmGera2022::tAM, QString::fromLatin1(arquivo))) << arquivo;
    }

    QStringList Log()
    {
        QStringList log;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
            log << dm->CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(" | ")
                       + dm->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        return log;
    }

    // The file's lines, without their CR LF.
    QByteArrayList Linhas(const char* nome) const
    {
        QByteArrayList linhas = FixturaDemo::Arquivo(dm->PathCSV, nome).split('\n');
        linhas.removeAll(QByteArray());
        for (QByteArray& l : linhas)
            l.chop(l.endsWith('\r') ? 1 : 0);
        return linhas;
    }
};

TEST_F(Demo2022, MaysConsortiumAndPersonsAreWrittenWithoutALogRow)
{
    Executa({"CONSOR", "PESSOA"});
    const QStringList log = Log();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    const QByteArray o = (orgao.isEmpty() ? QStringLiteral(" ") : orgao).toLatin1();
    // The consortium joined in May, its transfer of May in source 102 and
    // its accountability of May in the line's source 102.
    EXPECT_EQ(Linhas("CONSOR"),
              (QByteArrayList{"10;" + o + ";12345678000195;99;SAUDE REGIONAL - ATENCAO ESPECIALIZADA;",
                              "20;" + o + ";12345678000195;102;5000,00;1;",
                              "30;12345678000195;05;10;302;339030;00;102;4200,00;0,00;3900,00;0,00;3500,00;0,00;"}));
    // The consortium and the natural person registered in May, the company
    // changed after its January send.
    EXPECT_EQ(Linhas("PESSOA"),
              (QByteArrayList{"10;2;12345678000195;CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE;1; ;",
                              "10;2;33444555000181;PAPELARIA \"CENTRAL\" LTDA;2;ATUALIZACAO;",
                              "10;1;39053344705;MARCIA CORTES;1; ;",
                              "10;2;45612378000184;LIVRARIA ESCOLAR DO VALE LTDA;1; ;"}));
}

} // namespace DemoConsorPessoaTest2022_
