#include "documents/fluxo/TFilter.h"
#include "documents/fluxo/TGUIDUtils.h"
#include "documents/fluxo/TPelunaroFilesArquivo.h"
#include "documents/fluxo/TPelunaroFilesCadastro.h"
#include "documents/fluxo/TPelunaroFilesPasta.h"
#include "documents/tests/PelunaroTestUtil.h"
#include "platform/testkit/Printers.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace PelunaroRecordsTest_ {

QByteArray json(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

TEST(PelunaroRecords, NewFileRecordCarriesItsDefaultsUnderTheWireKeys)
{
    const TPelunaroFilesArquivo a;
    EXPECT_EQ(json(a.ToJson()),
              PelunaroJsonNormal(R"({"download_arq":"S","alterar_arq":"S","excluir_arq":"S","status_arq":0,
                  "content_type_arq":"application/pdf","cod_pas_arq":0,"descricao_arq":"","ocerizar_arq":"S",
                  "assinar_arq":"N","id_arq":0})"));
}

TEST(PelunaroRecords, LocalPathSetsTheContentTypeAndStaysOutOfTheJson)
{
    struct Caso {
        const char* caminho;
        const char* tipo;
    };
    const Caso casos[] = {
        {"/tmp/obra/Planilha Orçamentária.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"C:/anexos/contrato.PDF", "application/pdf"},
        {"foto.jpg", "image/jpeg"},
        {"sem_extensao", "application/octet-stream"},
    };
    for (const Caso& c : casos) {
        TPelunaroFilesArquivo a;
        a.SetArquivo(QString::fromUtf8(c.caminho));
        a.SetId(9007199254740993LL); // beyond a double's exact integers
        const QJsonObject o = a.ToJson();
        EXPECT_EQ(o.value("content_type_arq").toString(), QString::fromUtf8(c.tipo)) << c.caminho;
        EXPECT_EQ(o.value("id_arq").toInteger(), 9007199254740993LL);
        EXPECT_FALSE(json(o).contains(QFileInfo(QString::fromUtf8(c.caminho)).fileName().toUtf8())) << c.caminho;
        EXPECT_EQ(o.size(), 10);
    }
}

TEST(PelunaroRecords, NewFolderHasRightsOnNotRootAndTodaysDescription)
{
    QDateTime antes = QDateTime::currentDateTime();
    antes = antes.addMSecs(-antes.time().msec());
    const TPelunaroFilesPasta p;
    const QDateTime depois = QDateTime::currentDateTime();

    const QJsonObject o = p.ToJson();
    EXPECT_EQ(o.value("raiz_pas").toString(), "N");
    for (const char* chave : {"alterar_pas", "excluir_pas", "abrir_pas", "criar_pas", "upload_pas"})
        EXPECT_EQ(o.value(chave).toString(), "S") << chave;
    EXPECT_EQ(o.value("cod_cad_pas").toInteger(-1), 0);
    EXPECT_EQ(o.size(), 8);

    const QString descr = o.value("descr_pas").toString();
    ASSERT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d:\\d\\d$").match(descr).hasMatch()) << descr.toStdString();
    const QDateTime lida = QDateTime::fromString(descr, "dd/MM/yyyy - hh:mm:ss");
    EXPECT_TRUE(lida >= antes && lida <= depois) << descr.toStdString();
}

TEST(PelunaroRecords, RegistrationIdIsNeverSent)
{
    TPelunaroFilesCadastro c;
    EXPECT_EQ(c.Sistema(), "ZUJ");
    c.SetId(55);
    c.SetTabela("DG_DOCASSINADO_CANCEL");
    c.SetOrigem("LOG_CANCEL_ARQ_ASSINADOS");
    c.SetSistema("KWIM");
    EXPECT_EQ(json(c.ToJson()),
              PelunaroJsonNormal(R"({"tabela_cad":"DG_DOCASSINADO_CANCEL","sistema_cad":"KWIM",
                  "origem_cad":"LOG_CANCEL_ARQ_ASSINADOS"})"));
}

TEST(PelunaroRecords, FilterConditionTexts)
{
    struct Caso {
        TFilter filtro;
        const char* esperado;
    };
    const Caso casos[] = {
        {TFilter::New("descr_pas", TCondicaoFiltro::IGUAL, QStringLiteral("Notas")), "descr_pas,eq,Notas"},
        {TFilter::New("nome_pes", TCondicaoFiltro::NAO_NULO), "nome_pes,nnull"},
        {TFilter::New("ID_FXO", TCondicaoFiltro::MAIOR_IGUAL, 10), "id_fxo,ge,10"},
        {TFilter::New("dta", TCondicaoFiltro::INTERVALO, QStringList{"2026-01-01", "2026-01-31"}), "dta,gap,2026-01-01,2026-01-31"},
        {TFilter::New("fields", "nome", TCondicaoFiltro::COMECE_NAO), "nome,nbegin"},
        {TFilter::New("outro", "nome", QStringLiteral("a"), TCondicaoFiltro::TERMINE_NAO), "nome,neeq,a"},
        {TFilter::New("nome", TCondicaoFiltro::CONTENHA).AddValue("x").AddValue("y"), "nome,c,x,y"},
        // A command is named by its numeric id, not by its text.
        {TFilter::NewCommand("ordenar", TCondicaoFiltro::SEQUENCIA, {"1"}), "0,seq,1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.filtro.ToParams(), QString::fromUtf8(c.esperado));

    TFilter cmd = TFilter::NewCommand("ordenar", TCondicaoFiltro::SEQUENCIA_NAO, {});
    cmd.SetFieldId(12);
    EXPECT_EQ(cmd.ParamName(), "commands");
    EXPECT_EQ(cmd.ToParams(), "12,nseq");
    EXPECT_EQ(TFilter::New("v", TCondicaoFiltro::IGUAL, QStringList{"a", "b"}).GetValues(), "a, b");

    // Every operator has its own code.
    const QStringList codigos{"eq", "gt", "ge", "lt", "le", "ne", "gap", "begin", "c", "eeq", "nnull",
                              "null", "seq", "ngap", "nbegin", "nc", "neeq", "nseq", "meq", "yeq"};
    for (int i = 0; i < codigos.size(); ++i)
        EXPECT_EQ(TFilter::CodigoCondicao(TCondicaoFiltro(i)), codigos[i]);
}

TEST(PelunaroRecords, FiltersOfOneParameterJoinWithSemicolonAndIgnoredFieldsAreLeftOut)
{
    const QList<TFilter> filtros{
        TFilter::New("origem_cad", TCondicaoFiltro::IGUAL, QStringLiteral("1")),
        TFilter::New("Tabela_Cad", TCondicaoFiltro::IGUAL, QStringLiteral("T")),
        TFilter::NewCommand("limite", TCondicaoFiltro::IGUAL, {"5"}),
        TFilter::New("sistema_cad", TCondicaoFiltro::IGUAL, QStringLiteral("KWIM")),
    };
    const QMap<QString, QString> todos = TFilter::FiltrosParaParametros(filtros);
    ASSERT_EQ(todos.size(), 2);
    EXPECT_EQ(todos.value("fields"), "origem_cad,eq,1;tabela_cad,eq,T;sistema_cad,eq,KWIM");
    EXPECT_EQ(todos.value("commands"), "0,eq,5");

    const QMap<QString, QString> sem = TFilter::FiltrosParaParametros(filtros, {"TABELA_CAD", "limite"});
    ASSERT_EQ(sem.size(), 1);
    EXPECT_EQ(sem.value("fields"), "origem_cad,eq,1;sistema_cad,eq,KWIM");
}

TEST(PelunaroRecords, GuidTextsAreHexadecimalOfFixedLength)
{
    const QRegularExpression hex32("^[0-9A-F]{32}$");
    const QRegularExpression hex16("^[0-9A-F]{16}$");
    QSet<QString> vistos;
    for (int i = 0; i < 50; ++i) {
        const QString guid = TGUIDUtils::GetNewGUID();
        EXPECT_TRUE(hex32.match(guid).hasMatch()) << guid.toStdString();
        const QString codigo = TGUIDUtils::GetAuthenticityCode();
        EXPECT_TRUE(hex16.match(codigo).hasMatch()) << codigo.toStdString();
        vistos.insert(codigo);
    }
    EXPECT_EQ(vistos.size(), 50);
}

} // namespace PelunaroRecordsTest_
