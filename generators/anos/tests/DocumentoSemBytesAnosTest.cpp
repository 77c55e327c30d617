// A process's stored document of zero bytes in the procurement notices'
// document export, through each year's writer that exports one: it has no
// contents, as a null one has none. The kind's next document with contents
// is sent under the kind's name; a kind with none is logged as the year logs
// a missing document.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/DocumentosEdital.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "checks/InstalaVerificacoes.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace DocumentoSemBytesAnos_ {

const char* const kOndeLicitacao = "INFORMAR EM MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS PERSONALIZADOS "
                                   ">> IMPRIMIR DOCUMENTOS PARA LICITAÇÃO";

struct Caso {
    const char* nome;
    const TAnoTeste* ano;
    TCasoMes caso;
    // The kind's first document with contents in the case's rows, stored
    // again with zero bytes; a copy of it with other bytes stored after it.
    int documento;
    // Every document of the kind with contents in the case's rows.
    const char* todos;
    // The name the kind's document takes, and the bytes sent once the first
    // has none: the next document of the kind with contents.
    const char* nomeDocumento;
    const char* enviado;
    // The log row of the kind without contents: caption | description |
    // advice, after the status, the file and the line.
    const char* linhaLog;
    // What the window binds beyond the case.
    void (*janela)(TModuloGerador& dm) = nullptr;
    // Whether the writer runs the registration checks.
    bool verificacoes = false;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// The entity's procurement body and unit, as the window reads them.
void Resplic(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("02");
    dm.CodUnid_Resplic = QStringLiteral("02003");
}

void Link(TModuloGerador& dm) { dm.linkEdital = QStringLiteral("https://abadia.mg.gov.br/licitacoes"); }
void Remessa30(TModuloGerador& dm) { dm.nroSeqRemessaMes = QStringLiteral("30"); }
void Remessa111(TModuloGerador& dm) { dm.nroSeqRemessaMes = QStringLiteral("111"); }

// The missing-document row of `legenda` for `processo`.
std::string Faltando(const char* legenda, const char* processo)
{
    return std::string(legenda) + " | NÃO INFORMADO. PROCESSO: " + processo + " | " + kOndeLicitacao;
}

QString Edital(const char* processo)
{
    return QStringLiteral("(DOCUMENTO) EDITAL DE LICITAÇÃO | NÃO INFORMADO. PROCESSO: ") + QLatin1String(processo)
           + QStringLiteral(" | ") + QString::fromUtf8(kOndeLicitacao);
}

const std::string kEdital21 = Edital("000031/21").toStdString();
const std::string kEdital22 = Edital("000031/22").toStdString();
const std::string kEdital23 = Edital("000031/23").toStdString();
const std::string kEdital24 = Edital("000031/24").toStdString();
const std::string kRegulamento = "(DOCUMENTO) REGULAMENTAÇÃO DO ART. 20  | NÃO INFORMADO. | INFORMAR EM MÓDULO GERADOR "
                                 "CSV >> CONFIGURAÇÕES >> ENTIDADES";
const std::string kTermo21 = Faltando("(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE", "000051/21");
const std::string kTermo22 = Faltando("(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE", "000051/22");
const std::string kTermo23 = Faltando("(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE", "000051/23");
const std::string kTermo24 = Faltando("(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE", "000041/24");
const std::string kTermo26 = Faltando("(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE", "000121/26");
const std::string kPlanilha22 = Faltando("(DOCUMENTO) PLANILHA ORÇAMENTÁRIA", "000032/22");
const std::string kEdital26 = Faltando("(DOCUMENTO) EDITAL DE LICITAÇÃO", "000101/26");
const std::string kMinuta26 = Faltando("(DOCUMENTO) MINUTA DO CONTRATO", "000102/26");
const std::string kAdesao26 = Faltando("(DOCUMENTO) Adesão a Ata de Registros de Preços", "000031/26");
const std::string kEvic26 = Faltando("(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO", "903/2026");
const std::string kEdital25 = Faltando("(DOCUMENTO) EDITAL DE LICITAÇÃO", "000007/25");
const std::string kAnulacao25 = Faltando("(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO", "000010/25");
const std::string kTermo25 = Faltando("(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE", "000121/25");
const std::string kAdesao25 = Faltando("(DOCUMENTO) Adesão a Ata de Registros de Preços", "000031/25");
const std::string kAta25 = "(DOCUMENTO) Ata de Julgamento  | NÃO INFORMADO. PROCESSO: 000012/25 | " + std::string(kOndeLicitacao);
const std::string kAta26 = "(DOCUMENTO) Ata de Julgamento | NÃO INFORMADO. PROCESSO: 000012/26 | " + std::string(kOndeLicitacao);

const Caso kCasos[] = {
    // Tender 31's notice.
    {"RALIC_2021", &Ano2021::kAno, {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05"}, 5101,
     "5101", "EDITAL_01338_02_02001_2021_31.PDF", "SEGUNDO", kEdital21.c_str(), &Resplic},
    {"RALIC_2022", &Ano2022::kAno, {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05"}, 5101,
     "5101", "EDITAL_01338_02_02001_2022_31.PDF", "SEGUNDO", kEdital22.c_str(), &Resplic},
    {"RALIC_2023", &Ano2023::kAno, {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05"}, 5101,
     "5101", "EDITAL_01338_02_02001_2023_31.PDF", "SEGUNDO", kEdital23.c_str(), &Resplic},
    {"RALIC_2024", &Ano2024::kAno, {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "abertura", .mes = "05"}, 4101,
     "4101", "EDITAL_01338_02_02001_2024_31.PDF", "SEGUNDO", kEdital24.c_str(), &Resplic},
    // Waiver 51's term (2024: 41's).
    {"REDISPI_2021", &Ano2021::kAno, {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
     5301, "5301", "DISPENSA_01338_02_02001_2021_51_2.PDF", "SEGUNDO", kTermo21.c_str(), &Resplic},
    {"REDISPI_2022", &Ano2022::kAno, {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
     5301, "5301", "DISPENSA_01338_02_02001_2022_51_2.PDF", "SEGUNDO", kTermo22.c_str(), &Resplic},
    {"REDISPI_2023", &Ano2023::kAno, {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
     5301, "5301", "DISPENSA_01338_02_02001_2023_51_2.PDF", "SEGUNDO", kTermo23.c_str(), &Resplic},
    {"REDISPI_2024", &Ano2024::kAno, {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
     2401, "2401", "DISPENSA_01338_02_02001_2024_41_1.PDF", "SEGUNDO", kTermo24.c_str(), &Resplic, true},
    // A works tender's budget sheet, read with the works kinds together.
    {"RALIC_obra_2022", &Ano2022::kAno, {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05"},
     5102, "5102", "EDITAL_PLANILHA_ORCAMENTARIA_01338_02_02002_2022_000032.XLSX", "SEGUNDO", kPlanilha22.c_str(),
     &Resplic},
    // Process 101's notice; 104's annulment term.
    {"ABERLIC_2025", &Ano2025::kAno, {.pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "remessa", .mes = "05"},
     3501, "3501", "EDITAL_01338_02_02001_2025_7.PDF", "SEGUNDO", kEdital25.c_str(), &Link, true},
    {"ABERLIC_anulacao_2025", &Ano2025::kAno,
     {.pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "remessa", .mes = "05"}, 3506, "3506",
     "EDITAL_ANULACAO_01338_02_02001_2025_10.PDF", "SEGUNDO", kAnulacao25.c_str(), &Link, true},
    {"DISPENSA_2025", &Ano2025::kAno, {.pacote = "EDITAL", .arquivo = "DISPENSA", .caso = "processos", .mes = "05"},
     12001, "12001", "DISPENSA_01338_02_02001_2025_121_1.PDF", "SEGUNDO", kTermo25.c_str()},
    // Adhesion 31's term; alone of zero bytes, the row without contents.
    {"REGADESAO_2025", &Ano2025::kAno,
     {.pacote = "EDITAL", .arquivo = "REGADESAO", .caso = "dois_responsaveis", .mes = "05"}, 11101, "11101",
     "TERMO_ADESAO_REGISTRO_PRECOS_01338_02_02001_31_2025.PDF", "SEGUNDO", kAdesao25.c_str(), &Remessa111},
    // Process 101's notice after a null one: the next of the kind has
    // contents; process 102's contract draft, read with the works kinds.
    {"ABERLIC_2026", &Ano2026::kAno, {.pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "documentos", .mes = "05"},
     31012, "31012, 31013", "EDITAL_01338_02_02001_2026_101.PDF", "SEGUNDO", kEdital26.c_str(), &Remessa30},
    {"ABERLIC_obra_2026", &Ano2026::kAno,
     {.pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "documentos", .mes = "05"}, 31022, "31022",
     "EDITAL_MINUTA_CONTRATO_01338_02_02001_2026_102.PDF", "SEGUNDO", kMinuta26.c_str(), &Remessa30},
    // Exemption 121's term; adhesion 31's term (alone of zero bytes, the row
    // without contents); tender 903's annulment term.
    {"DISPENSA_2026", &Ano2026::kAno, {.pacote = "EDITAL", .arquivo = "DISPENSA", .caso = "processos", .mes = "05"},
     12001, "12001", "DISPENSA_01338_02_02001_2026_121_1.PDF", "SEGUNDO", kTermo26.c_str()},
    {"REGADESAO_2026", &Ano2026::kAno,
     {.pacote = "EDITAL", .arquivo = "REGADESAO", .caso = "dois_responsaveis", .mes = "05"}, 11101, "11101",
     "TERMO_ADESAO_REGISTRO_PRECOS_01338_02_02001_31_2026.PDF", "SEGUNDO", kAdesao26.c_str(), &Remessa111},
    {"EVIC_2026", &Ano2026::kAno, {.pacote = "EDITAL", .arquivo = "EVIC", .caso = "eventos", .mes = "05"}, 9032,
     "9032", "EVIC_ABERLIC_01338_02_02001_2026_903.PDF", "SEGUNDO", kEvic26.c_str()},
    // The entity's first art. 20 regulation with contents; the next one of
    // the base is another process's.
    {"REGLIC_2025", &Ano2025::kAno, {.pacote = "EDITAL", .arquivo = "REGLIC", .caso = "norma_art20", .mes = "05"},
     2003, "2003, 2004", "REGULAMENTACAO_ART20_01338_02_2025.PDF", "%PDF-1.4 outro regulamento", kRegulamento.c_str()},
    {"REGLIC_2026", &Ano2026::kAno, {.pacote = "EDITAL", .arquivo = "REGLIC", .caso = "norma_art20", .mes = "05"},
     2003, "2003, 2004", "REGULAMENTACAO_ART20_01338_02_2026.PDF", "%PDF-1.4 outro regulamento", kRegulamento.c_str()},
    // Process 5001's minutes; with none but of zero bytes, the row without
    // contents: 2025 logs it as no minutes (the caption with its trailing
    // blank), 2026 as minutes not saved.
    {"JULGLIC_2025", &Ano2025::kAno, {.pacote = "EDITAL", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05"},
     5003, "5003", "ATA_JULGAMENTO_01338_03_03001_2025_12.PDF", "SEGUNDO", kAta25.c_str()},
    {"JULGLIC_2026", &Ano2026::kAno, {.pacote = "EDITAL", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05"},
     5003, "5003", "ATA_JULGAMENTO_01338_03_03001_2026_12.PDF", "SEGUNDO", kAta26.c_str()},
};

// The case's month with `sql` over its rows; the documents the run saved,
// by name, and the run's log rows.
struct TResultado {
    std::map<QString, QByteArray> documentos;
    QByteArrayList log;
};

// The registration checks installed for a run's life.
struct TVerificacoes {
    explicit TVerificacoes(bool instala) : instaladas(instala)
    {
        if (instaladas)
            Instala_Verificacoes_Cadastro();
    }
    ~TVerificacoes()
    {
        if (!instaladas)
            return;
        TDM::DefineFabricaVerificacoes({});
        TPesquisaDados::DefineVerificacoes(nullptr);
    }
    const bool instaladas;
};

// A statement run on the case's rows, with its values bound.
struct TComando {
    QString sql;
    std::vector<Variant> valores;
};

TResultado Executa(const Caso& c, const std::vector<TComando>& comandos)
{
    const TVerificacoes verificacoes(c.verificacoes);
    QDir(DocumentosEditalTeste::Pasta()).removeRecursively();
    QDir().mkpath(DocumentosEditalTeste::Pasta());
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(
        *c.ano, *c.ano, c.caso,
        [&](TestInstalacao& inst, const QString& fixturas) {
            FixturaSQL::Carrega(inst, fixturas + QStringLiteral("EDITAL/"),
                                QLatin1String(c.caso.arquivo) + QLatin1Char('/') + QLatin1String(c.caso.caso)
                                    + QStringLiteral(".sql"));
            for (const TComando& k : comandos)
                inst.Executa(inst.Ano(), k.sql, k.valores);
        },
        nullptr,
        [&](TModuloGerador& dm) {
            dm.PathDOCS = DocumentosEditalTeste::Pasta() + QLatin1Char('/');
            if (c.janela)
                c.janela(dm);
        });
    EXPECT_TRUE(s.existe);
    TResultado r;
    const QDir dir(DocumentosEditalTeste::Pasta());
    for (const QString& nome : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(nome));
        r.documentos[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    r.log = ExecucaoAno::Linhas(s.log);
    return r;
}

// The log rows of the case's file that end in its missing-document row.
int Linhas_Faltando(const Caso& c, const QByteArrayList& log)
{
    const QByteArray inicio = QByteArray("ERRO | ") + c.caso.arquivo + " | ";
    const QByteArray fim = QByteArray(" | ") + c.linhaLog;
    int n = 0;
    for (const QByteArray& l : log)
        n += l.startsWith(inicio) && l.endsWith(fim);
    return n;
}

QString Texto(const TResultado& r)
{
    QString t;
    for (const auto& [nome, bytes] : r.documentos)
        t += nome + QStringLiteral("=") + QString::fromLatin1(bytes) + QLatin1Char('\n');
    return t + QString::fromUtf8(r.log.join('\n'));
}

// One stored document left with zero bytes.
const char* const kSemBytes = "UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = '' WHERE PK_DOCUMENTOS_RTF = :PK";

struct DocumentoSemBytes : ::testing::TestWithParam<Caso> {};

// The first of the kind has zero bytes: the next with contents goes under
// the kind's name, and nothing is logged missing.
TEST_P(DocumentoSemBytes, TheKindsNextDocumentWithContentsIsSent)
{
    const Caso& c = GetParam();
    const TResultado r = Executa(
        c, {{QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, "
                            "DATADOC) SELECT CAST(:NOVO AS INTEGER), DB, NUMLIC, TIPO, 'SEGUNDO', TPARQDIGITAL, "
                            "DATADOC FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = :PK"),
             {Variant(990000 + c.documento), Variant(c.documento)}},
            {QString::fromLatin1(kSemBytes), {Variant(c.documento)}}});
    const auto d = r.documentos.find(QLatin1String(c.nomeDocumento));
    ASSERT_NE(d, r.documentos.end()) << Texto(r).toStdString();
    EXPECT_EQ(d->second, QByteArray(c.enviado));
    EXPECT_EQ(Linhas_Faltando(c, r.log), 0) << Texto(r).toStdString();
}

// Every document of the kind has zero bytes: none is sent, and the kind is
// logged as the year logs it missing.
TEST_P(DocumentoSemBytes, AKindOfZeroBytesOnlyIsLoggedMissing)
{
    const Caso& c = GetParam();
    std::vector<TComando> comandos;
    for (const QString& pk : QString::fromLatin1(c.todos).split(QLatin1Char(',')))
        comandos.push_back({QString::fromLatin1(kSemBytes), {Variant(pk.trimmed().toInt())}});
    const TResultado r = Executa(c, comandos);
    EXPECT_EQ(r.documentos.count(QLatin1String(c.nomeDocumento)), 0u) << Texto(r).toStdString();
    EXPECT_EQ(Linhas_Faltando(c, r.log), 1) << Texto(r).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EDITAL, DocumentoSemBytes, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace DocumentoSemBytesAnos_
