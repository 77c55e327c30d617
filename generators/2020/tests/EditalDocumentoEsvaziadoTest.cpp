// A process's stored document whose contents were emptied since the month's
// earlier package: the 2020 notices' summaries delete the older document of
// its name and log it missing, so a run of that summary alone (a run of some
// of the package's files, which keeps the rest of the earlier packages)
// leaves it out of the documents package and the folder, and keeps the
// others. Each summary on its May, with the run's end.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/PacotesAnteriores.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>
#include <map>

namespace EditalDocumentoEsvaziado2020_ {

using PacotesAnteriores::TConteudo;

struct Caso {
    const char* nome;
    TCasoMes caso;
    // The stored document emptied since May's earlier run, and whether it
    // holds zero bytes now (else no contents at all).
    int esvaziado;
    bool semBytes;
    // Its name, and the name and new bytes of the process document the run
    // saves again.
    const char* removido;
    const char* salvo;
    const char* bytesSalvo;
    // The log row of the emptied document.
    const char* linhaLog;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";

// The annulled tender 204's term missing, as RALIC logs it.
const char* const kSemTermo204 =
    "ERRO | RALIC | 8 | (DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO | NÃO INFORMADO. PROCESSO: 000204/20 | INFORMAR "
    "EM MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS PERSONALIZADOS >> IMPRIMIR DOCUMENTOS PARA "
    "LICITAÇÃO";

const Caso kCasos[] = {
    // The annulled tender 204's term emptied; tender 31's notice saved.
    {"RALIC",
     {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05", .linkEdital = kLink},
     2002,
     false,
     "EDITAL_REVOGACAO_01338_02_02001_2020_000204.PDF",
     "EDITAL_01338_02_02003_2020_31.PDF",
     "EDITAL 31",
     kSemTermo204},
    // Unenforceability 51's term emptied; waiver 52's revocation saved.
    {"REDISPI",
     {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
     2101,
     false,
     "DISPENSA_01338_02_02001_2020_51_3.PDF",
     "DISPENSA_REVOGACAO_01338_02_02001_2020_52_1.PDF",
     "REVOGACAO 52",
     "ERRO | REDISPI | 4 | (DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE | NÃO INFORMADO. PROCESSO: 000051/20 | "
     "INFORMAR EM MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS PERSONALIZADOS >> IMPRIMIR DOCUMENTOS PARA "
     "LICITAÇÃO"},
    // The annulled tender 204's term stored with no bytes.
    {"RALIC_sem_bytes",
     {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05", .linkEdital = kLink},
     2002,
     true,
     "EDITAL_REVOGACAO_01338_02_02001_2020_000204.PDF",
     "EDITAL_01338_02_02003_2020_31.PDF",
     "EDITAL 31",
     kSemTermo204},
};

// A document of a process the month no longer gives, which the run leaves
// as May stored it.
const QString kOutro = QStringLiteral("EDITAL_01338_02_02003_2020_99.PDF");

// The case of the run under way and what it left.
const Caso* g_caso = nullptr;
PacotesAnteriores::TFim g_resultado;

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    g.edPasta.valor = saida;
    std::unique_ptr<TdmGera2020> dm = Ano2020::Modulo(g, c, exercicio, saida);
    // The entity's procurement body and unit, as the window reads them.
    dm->CodOrgao_Resplic = QStringLiteral("02");
    dm->CodUnid_Resplic = QStringLiteral("02003");
    // The summary runs as the window runs it over May's packages of
    // submission 1.
    const auto antes = [](TModuloGerador& dm, const PacotesAnteriores::TPacotes& p) {
        dm.RemessaPacote = QStringLiteral("1");
        TConteudo anterior;
        for (const char* arquivo : {"IDE.CSV", "RALIC.CSV", "REDISPI.CSV"})
            anterior[QLatin1String(arquivo)] = "10;MAIO;\r\n";
        PacotesAnteriores::Pacote(p.pacote, anterior, "REMESSA 1");
        PacotesAnteriores::Documentos(dm, p,
                                      {{QLatin1String(g_caso->removido), "%PDF removido maio"},
                                       {QLatin1String(g_caso->salvo), "%PDF salvo maio"},
                                       {kOutro, "%PDF outro maio"}},
                                      "REMESSA 1");
    };
    return std::make_unique<PacotesAnteriores::TModuloSobrePacotes>(
        std::make_unique<TModuloDoAno<TdmGera2020>>(std::move(dm), TdmGera2020::tEDITAL), TdmGera2020::tEDITAL, antes,
        g_resultado);
}

// The case's month with its document emptied and the rows of `mais`, run
// over May's packages; the run's log.
QByteArray Executa(const Caso& caso, const QStringList& mais = {})
{
    g_caso = &caso;
    g_resultado = {};
    const TAnoTeste ano{Ano2020::kAno.ano, Ano2020::kAno.pasta, Ano2020::kAno.agora, &Cria};
    const TCasoMes& c = g_caso->caso;
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(
        ano, ano, c, [&](TestInstalacao& inst, const QString& fixturas) {
            FixturaSQL::Carrega(inst, fixturas + QStringLiteral("EDITAL/"),
                                QLatin1String(c.arquivo) + QLatin1Char('/') + QLatin1String(c.caso)
                                    + QStringLiteral(".sql"));
            inst.Executa(inst.Ano(),
                         g_caso->semBytes
                             ? QStringLiteral("UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = '' WHERE PK_DOCUMENTOS_RTF = :PK")
                             : QStringLiteral("UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = NULL WHERE PK_DOCUMENTOS_RTF = :PK"),
                         {Variant(g_caso->esvaziado)});
            inst.Executa(inst.Ano(), mais);
        });
    g_caso = nullptr;
    return s.log;
}

struct DocumentoEsvaziado2020 : ::testing::TestWithParam<Caso> {};

// The emptied document leaves the documents package and the folder; the
// process document saved again is the run's, the other as May stored it.
TEST_P(DocumentoEsvaziado2020, AnEmptiedDocumentLeavesTheDocumentsPackage)
{
    const Caso& c = GetParam();
    Executa(c);
    ASSERT_TRUE(g_resultado.pacoteCriado);
    EXPECT_TRUE(g_resultado.documentosCriados);
    ASSERT_TRUE(g_resultado.documentos.has_value());
    const TConteudo esperado{{QLatin1String(c.salvo), c.bytesSalvo}, {kOutro, "%PDF outro maio"}};
    EXPECT_EQ(*g_resultado.documentos, esperado);
    EXPECT_EQ(g_resultado.pasta, esperado);
}

// It is logged as a missing document of its process.
TEST_P(DocumentoEsvaziado2020, AnEmptiedDocumentIsLoggedAsMissing)
{
    const QByteArrayList linhas = ExecucaoAno::Linhas(Executa(GetParam()));
    EXPECT_EQ(linhas.count(QByteArray(GetParam().linhaLog)), 1) << linhas.join('\n').toStdString();
}

// A notice emptied beside another of its process with contents: the one
// with contents is the process's, as before the other was emptied; only the
// annulment term, emptied, goes.
TEST(DocumentoEsvaziadoAoLado2020, TheProcessSendsItsDocumentWithContents)
{
    const Caso& c = kCasos[0];
    const QByteArray log = Executa(c, {QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, "
                                                      "ARQDIGITAL, TPARQDIGITAL, DATADOC) VALUES (1999, 1, 2002, 2001, "
                                                      "NULL, 'PDF', '2020-05-01')")});
    ASSERT_TRUE(g_resultado.documentos.has_value());
    EXPECT_EQ(*g_resultado.documentos,
              (TConteudo{{QLatin1String(c.salvo), c.bytesSalvo}, {kOutro, "%PDF outro maio"}}));
    EXPECT_FALSE(log.contains("(DOCUMENTO) EDITAL DE LICITAÇÃO | NÃO INFORMADO. PROCESSO: 000031")) << log.toStdString();
}

// An emptied notice of a process whose name another process of the file
// saved its notice under (000209/20, numbered 31 as the tender 31, without
// its body, published later): that one stays the process's document; the
// emptied one is logged missing.
TEST(DocumentoEsvaziadoAoLado2020, TheDocumentAnotherProcessSavedUnderItsNameStays)
{
    const Caso& c = kCasos[0];
    const QByteArray log = Executa(
        c, {QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, DB, EMPRESA, NUMERO, ANO, PROCLIC, CODTCE, DATAE, "
                           "LICIT, NUMPRO, ANOMOD, DISCR7, ESPECIETCE, DISCR, VALOR, ORGAO_TCE, UNIDADE_TCE, "
                           "HOUVE_RETIF, DTRETIF, REGISTROPRECO, CHAMADAPUB, MOTIVO, COMP) VALUES (2009, 2009, 1, 1, "
                           "'000209', '2020', '000209/20', '31', '2020-05-02', 'PREGÃO ELETRÔNICO', '8', 2020, "
                           "'MENOR PRECO POR ITEM', '2', 'AQUISIÇÃO DE CAFÉ', 100, NULL, '02001', 'N', NULL, 'N', "
                           "'N', NULL, NULL)"),
            QStringLiteral("INSERT INTO CADLICITACAO (PK_CADLICITACAO, DB, FK_CADLIC, NUMLIC, NLICITACAO) "
                           "VALUES (2009, 1, 2009, 2009, 2009)"),
            QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, DB, NUMLIC, FK_CADLIC, CODPUBL, NROPUBL, EDITAL, "
                           "TIPOPUBL, DTPUB) VALUES (2009, 1, 2009, 2009, 1, '1', 'S', 'JORNAL REGIONAL', '2020-05-20')"),
            QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, "
                           "DATADOC) VALUES (2009, 1, 2009, 2001, NULL, 'PDF', '2020-05-02')")});
    ASSERT_TRUE(g_resultado.documentos.has_value());
    EXPECT_EQ(*g_resultado.documentos,
              (TConteudo{{QLatin1String(c.salvo), c.bytesSalvo}, {kOutro, "%PDF outro maio"}}));
    EXPECT_EQ(g_resultado.pasta, *g_resultado.documentos);
    EXPECT_TRUE(log.contains("(DOCUMENTO) EDITAL DE LICITAÇÃO | NÃO INFORMADO. PROCESSO: 000209/20 | INFORMAR EM "
                             "MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS PERSONALIZADOS >> IMPRIMIR "
                             "DOCUMENTOS PARA LICITAÇÃO\n"))
        << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EDITAL, DocumentoEsvaziado2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace EditalDocumentoEsvaziado2020_
