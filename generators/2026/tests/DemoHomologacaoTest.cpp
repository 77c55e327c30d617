// The demo's reverse auction homologated on 25 May: the procurement
// submission 2 of May carries only its homologation package, as the
// submission-control window saves it, and the run writes the homologated
// items, the date and the homologation's responsible person, and the
// winning companies' qualification with their partners.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <map>
#include <optional>
#include <gtest/gtest.h>

namespace DemoHomologacaoTest_ {

class DemoHomologacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
        // Submission 2 of May: the auction's homologation package only.
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, NUMERO, "
                                           "AMBIENTE) VALUES (2002, 1, 1, 2, 'PRODUCAO')"));
        DM->Conexao.ExecSQL(QStringLiteral(
            "INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, PACOTE, "
            "FASE_PACOTE, REABERTURA_FASE, DATA_PACOTE, CADLIC_NUMLIC, CADLIC_PROCLIC, CADLIC_SEQUENCIAFASES_TCE, "
            "CADLIC_COMP, CADLIC_HOUVE_RETIF, PUBLICLIC_CODPUBL, CADLIC_DTHOM) "
            "VALUES (2003, 2002, 1, 'EDITAL', 3, 'HOMOLOGACAO', 'N', '2026-05-25', 2001, '000012/26', "
            "'1 – Julgamento antes da habilitação', '3', 'N', 2001, '2026-05-25')"));
        m_dm.emplace();
        TdmGERA2026& dm = *m_dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2026().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboTIPO.selecionar(TdmGERA2026::tEDITAL);
        g.comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        g.comboMUN.selecionar(0);
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboMES.selecionar(4);
        g.edPasta.valor = saida.path();
        g.chkRemoverArq.estado = true;
        // The entity and its responsible body and unit, as the window's lookups bind them.
        dm.CodigoSicom = QStringLiteral("02");
        dm.tipoOrgao = QStringLiteral("02");
        dm.CodOrgao_Resplic = QStringLiteral("02");
        dm.CodUnid_Resplic = QStringLiteral("02001");
        dm.linkEdital = QStringLiteral("https://valedasacacias.mg.gov.br/licitacoes");
    }

    // Every file of the package ticked; the run of submission 2 packaged.
    void Gerar()
    {
        TdmGERA2026& dm = *m_dm;
        g.checkTXT = {};
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tEDITAL].itens) {
            g.checkTXT.adicionar(item, true);
            nomes << TTituloLayout(item).CodigoArquivo() + QStringLiteral(".CSV");
        }
        nomes.sort();
        dm.nroSeqRemessaMes = QStringLiteral("2");
        const bool ok = dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
        QStringList mensagens;
        for (const auto& m : dialogos.Calls())
            mensagens << m.text;
        ASSERT_TRUE(ok) << mensagens.join(QLatin1Char('\n')).toStdString();
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next()) {
            const auto texto = [&](const char* nome) {
                return dm.CdsLog.FieldByName(QLatin1String(nome)).AsString().trimmed();
            };
            log << texto("STATUS") + QStringLiteral(" | ") + texto("ARQUIVO") + QStringLiteral(" | ")
                       + texto("TIPOARQUIVO") + QStringLiteral(" | ") + texto("DESCRICAO");
        }
        ASSERT_EQ(dm.ArqZIP, QStringLiteral("EDITAL_01338_02_2026"));
        const TPosExecucao::TResultado r =
            TPosExecucao(dm, TdmGERA2026::tEDITAL, QStringLiteral("2")).Executar();
        ASSERT_TRUE(r.pacoteCriado);
        EXPECT_EQ(ZipLido::Nomes(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip")), nomes);
        conteudo = ZipLido::Conteudo(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip"));
        ASSERT_TRUE(conteudo.has_value());
    }

    QByteArray Arquivo(const char* nome) const
    {
        const QString n = QString::fromLatin1(nome) + QStringLiteral(".CSV");
        return conteudo && conteudo->count(n) ? conteudo->at(n) : QByteArray();
    }

    // The log rows of one file.
    QStringList LogDe(const char* arquivo) const
    {
        QStringList r;
        for (const QString& l : log)
            if (l.section(QStringLiteral(" | "), 1, 1) == QLatin1String(arquivo))
                r << l;
        return r;
    }

    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2026> m_dm;
    QStringList nomes;
    QStringList log;
    std::optional<std::map<QString, QByteArray>> conteudo;
};

TEST_F(DemoHomologacao, HomologationPackageCarriesTheWinnersAndTheResponsible)
{
    Gerar();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(LogDe("HOMOLIC").isEmpty()) << LogDe("HOMOLIC").join(QLatin1Char('\n')).toStdString();
    // Items by item code: each company's (document type 2) won item, its
    // quantity and unit price with four decimals; a price registration sends
    // no adjudication date; the homologation (kind 6) is responsible type 01.
    EXPECT_EQ(Arquivo("HOMOLIC"),
              QByteArray("10;1;002;02001; ;2026;12;2;21543876000154; ; ;186001001;300,0000;26,9000;\r\n"
                         "10;1;002;02001; ;2026;12;2;33000167000101; ; ;186001002;30,0000;39,8000;\r\n"
                         "50;1;002;02001; ;2026;12;25052026; ;\r\n"
                         "60;1;002;02001; ;2026;12;6;01;11144477735;\r\n"));
}

TEST_F(DemoHomologacao, OtherFilesCarryOnlyWhatTheHomologationBrings)
{
    Gerar();
    if (HasFatalFailure())
        return;
    // Nothing published, judged, adhered to, exempted or reported as an event
    // in this submission; the opinion goes with the publication.
    for (const char* f : {"ABERLIC", "RESPLIC", "PARTLIC", "JULGLIC", "PARELIC", "REGADESAO", "DISPENSA", "EVIC"}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Arquivo(f), QByteArray("99;\r\n"));
    }
    // Judged before qualification: the winners' qualification comes with the
    // homologation, dated by the session's closing. Each company: its social
    // object (the stationer's activities in name order, the distributor's
    // notes), the commercial board (1) with its partners' registration date
    // and number, its state registration and no certificate stored; then its
    // partners by code, individuals (1) with their CPF, the legal
    // representative (1) and the other member (2).
    EXPECT_EQ(Arquivo("HABLIC"),
              QByteArray("10;1;002;02001; ;2026;12;2;21543876000154; ;COMERCIO VAREJISTA DE ARTIGOS DE PAPELARIA. "
                         "COMERCIO VAREJISTA DE SUPRIMENTOS DE INFORMATICA;1; ;15032011;31205678901; ; ;0012345670081;"
                         "MG; ; ; ; ; ; ; ; ; ;19052026; ; ;\r\n"
                         "11;002;02001; ;2026;12;21543876000154;1;46813579282; ;1;\r\n"
                         "11;002;02001; ;2026;12;21543876000154;1;57381629437; ;2;\r\n"
                         "10;1;002;02001; ;2026;12;2;33000167000101; ;COMERCIO ATACADISTA DE ARTIGOS DE ESCRITORIO E "
                         "PAPELARIA;1; ;02092008;31206543210; ; ;0023456780099;MG; ; ; ; ; ; ; ; ; ;19052026; ; ;\r\n"
                         "11;002;02001; ;2026;12;33000167000101;1;61528734955; ;1;\r\n"
                         "11;002;02001; ;2026;12;33000167000101;1;73294158637; ;2;\r\n"));
    EXPECT_TRUE(Arquivo("IDE").startsWith("01338;11222333000181;002;02;2026;03062026;")) << Arquivo("IDE").data();
    // The companies' registration and partners are complete: the run logs
    // no error and no warning.
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
}

} // namespace DemoHomologacaoTest_
