#pragma once
// What the annex report tests share: a 2024 installation with its entity and
// logo records, quadro tables built by hand with the columns the annex
// modules give them, and readers of the laid-out pages.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/decimal/Decimal.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReportDocument.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace FixturaRelatorioAnexo_ {

// The sheet's left margin: report positions are from it.
inline constexpr double kMargem = 6.35;

enum class Col { Inteiro, Texto, Dinheiro };
struct TColuna {
    const char* nome;
    Col tipo;
    int tamanho = 0;
};

// A quadro table with these columns, holding `linhas` (values in column order).
inline std::unique_ptr<TClientDataSet> tabela(const std::vector<TColuna>& colunas,
                                              const std::vector<std::vector<Variant>>& linhas = {})
{
    auto ds = std::make_unique<TClientDataSet>();
    for (const TColuna& c : colunas) {
        const QString nome = QString::fromLatin1(c.nome);
        switch (c.tipo) {
        case Col::Inteiro: ds->FieldDefs().Add(nome, TFieldType::ftInteger); break;
        case Col::Texto: ds->FieldDefs().Add(nome, TFieldType::ftString, c.tamanho); break;
        case Col::Dinheiro: ds->FieldDefs().Add(nome, TFieldType::ftCurrency); break;
        }
    }
    ds->CreateDataSet();
    for (const auto& l : linhas)
        ds->AppendRecord(l);
    ds->MergeChangeLog();
    ds->First();
    return ds;
}

// LINHA, GRUPO, DESCRICAO text(200), VALOR, FILTRO text(200).
inline std::vector<TColuna> colunasValor()
{
    return {{"LINHA", Col::Inteiro},
            {"GRUPO", Col::Inteiro},
            {"DESCRICAO", Col::Texto, 200},
            {"VALOR", Col::Dinheiro},
            {"FILTRO", Col::Texto, 200}};
}

inline Decimal D(const char* v)
{
    return *Decimal::parse(QString::fromLatin1(v));
}

// A line of a LINHA, GRUPO, DESCRICAO, VALOR, FILTRO table.
inline std::vector<Variant> linha(int n, int grupo, const QString& descricao, const char* valor = "0")
{
    return {Variant(n), Variant(grupo), Variant(descricao), Variant(D(valor)), Variant(QString())};
}

// The installation of exercise 2024: entity record, logo record (MOSTRA
// given; none when empty) with a small picture.
struct Base {
    std::unique_ptr<TestInstalacao> inst;

    void cria(const QString& mostra = QStringLiteral("S"), const QString& exercicio = QStringLiteral("2024"))
    {
        inst.reset();
        inst = std::make_unique<TestInstalacao>(QStringLiteral("2024"));
        QStringList s = {
            QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, CID, ENDERE, CGC, PRE, PREN, CON, CONN, "
                           "TES, TESN) VALUES (1, '%1', 'MG', 'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova', "
                           "'RUA DAS FLORES, 10', '11.222.333/0001-44', 'Prefeito Municipal', 'ANA PREFEITA', "
                           "'Contador', 'CARLOS CONTADOR', 'Tesoureiro', 'TEREZA TESOUREIRA')")
                .arg(exercicio)};
        if (!mostra.isEmpty())
            s << QStringLiteral("INSERT INTO LOGO (EMPRESA, DB, LOGO, MOSTRA) VALUES (1, -1, NULL, '%1')").arg(mostra);
        inst->Executa(inst->Ano(), s);
        if (!mostra.isEmpty()) {
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            QByteArray png;
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
            inst->Executa(inst->Ano(), QStringLiteral("UPDATE LOGO SET LOGO = :L"), {Variant(png)});
        }
        inst->CriaDM();
        // The logo record as a fresh print finds it.
        DM->qrLogo.Close();
    }
};

// Every text of the document, page by page, one line each.
inline QString textos(const TReportDocument& doc)
{
    QString t;
    for (int p = 0; p < doc.pageCount(); ++p)
        t += doc.pageTexts(p).join(QLatin1Char('\n')) + QLatin1Char('\n');
    return t;
}

struct Achado {
    int pagina = -1;
    TReportOp op;
};

// The first text op equal to `texto`.
inline std::optional<Achado> acha(const TReportDocument& doc, const QString& texto)
{
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const TReportOp& op : doc.pages[size_t(p)].ops)
            if (op.kind == TReportOp::Kind::Text && op.text == texto)
                return Achado{p, op};
    return std::nullopt;
}

// The fill of the last shaded rectangle drawn under the op's middle.
inline QColor sombraSob(const TReportDocument& doc, const Achado& a)
{
    const QPointF meio = a.op.rect.center();
    QColor c;
    for (const TReportOp& op : doc.pages[size_t(a.pagina)].ops)
        if (op.kind == TReportOp::Kind::Rect && op.fill.isValid() && op.rect.contains(meio))
            c = op.fill;
    return c;
}

// The texts of one row: those on the line of `a` (same baseline), left to right.
inline std::vector<TReportOp> mesmaLinha(const TReportDocument& doc, const Achado& a)
{
    std::vector<TReportOp> out;
    for (const TReportOp& op : doc.pages[size_t(a.pagina)].ops)
        if (op.kind == TReportOp::Kind::Text && std::abs(op.baseline - a.op.baseline) < 0.05)
            out.push_back(op);
    std::sort(out.begin(), out.end(), [](const TReportOp& x, const TReportOp& y) { return x.rect.left() < y.rect.left(); });
    return out;
}

enum class Al { E, D, C }; // left, right, centred

// How the text stands in the column [esq, dir] (mm from the margin).
inline std::optional<Al> alinhamento(const TReportOp& op, double esq, double dir)
{
    const double l = op.rect.left() - kMargem, r = op.rect.right() - kMargem;
    if (std::abs(l - esq) < 0.3)
        return Al::E;
    if (std::abs(r - dir) < 0.3)
        return Al::D;
    if (std::abs((l + r) / 2 - (esq + dir) / 2) < 0.3)
        return Al::C;
    return std::nullopt;
}

// Renders the first page as an A4 picture at 150 dpi into the folder of
// REPORT_TEST_OUTPUT, when that is set, to be looked at.
inline void salvaPrimeiraPagina(const TReportDocument& doc, const QString& nome)
{
    const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
    if (dest.isEmpty())
        return;
    QImage img(1240, 1754, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    ReportPaintPage(p, doc, 0, img.width() / 210.0, img.height() / 297.0);
    p.end();
    EXPECT_TRUE(img.save(QDir(dest).filePath(nome)));
}

} // namespace FixturaRelatorioAnexo_
