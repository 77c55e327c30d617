// A process's stored documents beside the procurement-notice package, as the
// toolbox exports them for RALIC, REDISPI, ABERLIC, DISPENSA and REGADESAO:
// each case on 2024's May of the works tenders (tipos), whose process 51
// keeps its notice and its annulment term and 000052 its notice alone, the
// year's writer left out. A name is the group's prefix, the kind's, then
// municipality, body, unit, exercise and number (a waiver's kind of process
// after them); a missing document is logged but for the site photo.
#include "generators/common/arquivos/EDITAL/DocumentosEdital.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace DocumentosEditalTest_ {

const TCasoMes kTipos{.pacote = "EDITAL", .arquivo = "RALIC", .caso = "tipos", .mes = "05"};

using DocumentosEdital::TDocumentos;

// Process 51 (no works) and 000052 (works) as record 10 leaves them.
const TDocumentos k51{.numlic = QStringLiteral("4301"), .naturezaObjeto = QStringLiteral("2"),
                      .orgao = QStringLiteral("02"), .unidade = QStringLiteral("02001"),
                      .exercicio = QStringLiteral("2024"), .processo = QStringLiteral("51"),
                      .tipoProcesso = QStringLiteral("1"), .processoKwim = QStringLiteral("000051/24"),
                      .tipoCadastro = QStringLiteral("1")};
TDocumentos Obra52()
{
    TDocumentos d = k51;
    d.numlic = QStringLiteral("4302");
    d.naturezaObjeto = QStringLiteral("1");
    d.unidade = QStringLiteral("02003");
    d.processo = QStringLiteral("52");
    d.processoKwim = QStringLiteral("000052/24");
    return d;
}

const char* const kOnde = "INFORMAR EM MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS PERSONALIZADOS >> "
                          "IMPRIMIR DOCUMENTOS PARA LICITAÇÃO";

QByteArray Falta(const char* legenda, const char* processo)
{
    return QByteArray("ERRO |  | 1 | ") + legenda + " | NÃO INFORMADO. PROCESSO: " + processo + " | " + kOnde;
}

struct Caso {
    const char* nome;
    // The exports, in order, through one file's record of what it exported
    // (true: a waiver's).
    std::vector<std::pair<bool, TDocumentos>> processos;
    // The documents saved, as name=contents ("<m>" for the municipality).
    QStringList documentos;
    QByteArrayList log;
    // The documents the run counts for the documents package.
    int contados = 0;
};

const QByteArrayList kObra52 = {
    Falta("(DOCUMENTO) MINUTA DO CONTRATO", "000052/24"), Falta("(DOCUMENTO) PLANILHA ORÇAMENTÁRIA", "000052/24"),
    Falta("(DOCUMENTO) CRONOGRAMA", "000052/24"), Falta("(DOCUMENTO) COMPOSIÇÃO DO BDI", "000052/24")};

TEST(DocumentosEdital, CadaDocumentoDoProcesso)
{
    TDocumentos anulado = k51;
    anulado.tipoCadastro = QStringLiteral("3");
    TDocumentos sem = k51;
    sem.numlic = QStringLiteral("4303");
    sem.processo = QStringLiteral("53");
    sem.processoKwim = QStringLiteral("000053/24");
    const std::vector<Caso> casos = {
        {"o edital", {{false, k51}}, {QStringLiteral("EDITAL_<m>_02_02001_2024_51.PDF=EDITAL 51")}, {}, 1},
        {"o termo de dispensa, com o tipo de processo",
         {{true, k51}},
         {QStringLiteral("DISPENSA_<m>_02_02001_2024_51_1.PDF=EDITAL 51")},
         {},
         1},
        {"sem o termo de dispensa",
         {{true, sem}},
         {},
         {Falta("(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE", "000053/24")}},
        {"sem o edital", {{false, sem}}, {}, {Falta("(DOCUMENTO) EDITAL DE LICITAÇÃO", "000053/24")}},
        {"anulado: o termo de anulacao so",
         {{false, anulado}},
         {QStringLiteral("EDITAL_REVOGACAO_<m>_02_02001_2024_51.PDF=TERMO 51")},
         {},
         1},
        {"obra: os documentos da obra, a foto sem aviso",
         {{false, Obra52()}},
         {QStringLiteral("EDITAL_<m>_02_02003_2024_52.PDF=EDITAL 000052")},
         kObra52,
         1},
        {"o mesmo processo em seguida, uma vez",
         {{false, Obra52()}, {false, Obra52()}},
         {QStringLiteral("EDITAL_<m>_02_02003_2024_52.PDF=EDITAL 000052")},
         kObra52,
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString municipio;
        QStringList documentos;
        int contados = -1;
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa(*Anos::Ano(QStringLiteral("2024")), kTipos, [&](TModuloGerador& dm) {
                municipio = dm.codMunicipio;
                DocumentosEdital::TExportados exportados;
                for (const auto& [dispensa, d] : c.processos)
                    (dispensa ? DocumentosEdital::Dispensa : DocumentosEdital::Licitacao)(dm, d, exportados);
                contados = dm.contadorDOCS;
                for (const QString& nome : QDir(dm.PathDOCS).entryList(QDir::Files, QDir::Name)) {
                    QFile f(dm.PathDOCS + nome);
                    documentos << nome + QLatin1Char('=')
                                      + QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
                }
            });
        ASSERT_FALSE(municipio.isEmpty());
        QStringList esperados = c.documentos;
        esperados.replaceInStrings(QStringLiteral("<m>"), municipio);
        EXPECT_EQ(documentos, esperados);
        EXPECT_EQ(contados, c.contados);
        QByteArray log;
        for (const QByteArray& l : c.log)
            log += l + '\n';
        EXPECT_EQ(s.log, log);
    }
}

// A name another process of the file saved is not taken again: the second
// process, whose number and unit give 51's name, leaves 51's notice as it
// was and is logged.
TEST(DocumentosEdital, NomeDeOutroProcesso)
{
    TDocumentos outro = k51;
    outro.numlic = QStringLiteral("4302");
    outro.processoKwim = QStringLiteral("000052/24");
    QStringList documentos;
    const ExecucaoAno::TSaida s =
        ExecucaoPeca::Executa(*Anos::Ano(QStringLiteral("2024")), kTipos, [&](TModuloGerador& dm) {
            DocumentosEdital::TExportados exportados;
            DocumentosEdital::Licitacao(dm, k51, exportados);
            DocumentosEdital::Licitacao(dm, outro, exportados);
            for (const QString& nome : QDir(dm.PathDOCS).entryList(QDir::Files, QDir::Name)) {
                QFile f(dm.PathDOCS + nome);
                documentos << QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
            }
        });
    EXPECT_EQ(documentos, QStringList{QStringLiteral("EDITAL 51")});
    const QByteArrayList log = ExecucaoAno::Linhas(s.log);
    ASSERT_EQ(log.size(), 1) << s.log.toStdString();
    EXPECT_TRUE(log[0].startsWith("ERRO |  | 1 | (DOCUMENTO) EDITAL_")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("PROCESSO: 000052/24")) << log[0].toStdString();
}

} // namespace DocumentosEditalTest_
