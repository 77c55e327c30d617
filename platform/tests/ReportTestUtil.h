#pragma once
// Fixtures and readers of the report tests: a small listing over a client
// dataset, the poppler tools on written PDFs and the sheet of a written .xlsx.
#include "platform/dataset/TClientDataSet.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <zip.h>

// Runs a tool of poppler-utils and gives what it printed.
inline QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const QString& file)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

inline QByteArray zipEntry(const QString& file, const char* entry)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &err);
    if (!z) {
        ADD_FAILURE() << "not a zip: " << file.toStdString();
        return {};
    }
    QByteArray out;
    if (zip_file_t* f = zip_fopen(z, entry, 0)) {
        char buf[8192];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            out.append(buf, qsizetype(n));
        zip_fclose(f);
    } else {
        ADD_FAILURE() << "no " << entry << " in " << file.toStdString();
    }
    zip_close(z);
    return out;
}

struct SheetCell {
    bool number = false;
    QString text;   // strings
    double value = 0; // numbers
    int style = 0;
};

// The first sheet: rows of cells by column index.
inline std::vector<std::map<int, SheetCell>> readSheet(const QString& file)
{
    QStringList shared;
    {
        QXmlStreamReader x(zipEntry(file, "xl/sharedStrings.xml"));
        QString current;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                inSi = true;
                current.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && inSi) {
                current += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                shared << current;
                inSi = false;
            }
        }
    }
    std::vector<std::map<int, SheetCell>> rows;
    QXmlStreamReader x(zipEntry(file, "xl/worksheets/sheet1.xml"));
    int row = -1, col = -1;
    SheetCell cell;
    QString type;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            const QString ref = x.attributes().value(QLatin1String("r")).toString();
            col = 0;
            qsizetype i = 0;
            while (i < ref.size() && ref.at(i).isLetter())
                col = col * 26 + (ref.at(i++).unicode() - 'A' + 1);
            --col;
            row = ref.mid(i).toInt() - 1;
            type = x.attributes().value(QLatin1String("t")).toString();
            cell = SheetCell();
            cell.style = x.attributes().value(QLatin1String("s")).toInt();
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            if (type == QLatin1String("s")) {
                cell.text = shared.value(v.toInt());
            } else {
                cell.number = true;
                cell.value = v.toDouble();
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            if (int(rows.size()) <= row)
                rows.resize(size_t(row) + 1);
            rows[size_t(row)][col] = cell;
        }
    }
    return rows;
}

// Lançamentos of three files (A, B, C), 25 rows each: 24 of 1.000,00 and one
// of 234,56, dated in January 2026.
inline std::unique_ptr<TClientDataSet> lancamentos(int porArquivo = 25)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->setName(QStringLiteral("cdsLancamentos"));
    ds->FieldDefs().Add(QStringLiteral("ARQUIVO"), TFieldType::ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("DESCRICAO"), TFieldType::ftString, 80);
    ds->FieldDefs().Add(QStringLiteral("DATA"), TFieldType::ftDate);
    ds->FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftBCD, 2);
    ds->CreateDataSet();
    for (const char* arquivo : {"ARQ-A", "ARQ-B", "ARQ-C"}) {
        for (int i = 1; i <= porArquivo; ++i) {
            const bool ultimo = i == porArquivo;
            ds->AppendRecord({Variant(arquivo),
                              Variant(QStringLiteral("Prestação de serviços nº %1").arg(i)),
                              Variant(QDate(2026, 1, 1).addDays(i - 1)),
                              Variant(ultimo ? Decimal(23456, 2) : Decimal(100000, 2))});
        }
    }
    ds->MergeChangeLog();
    ds->First();
    return ds;
}

inline const char* const kMoeda = "#,0.00;-#,0.00";

// A listing: page header with title and "Página n de m", column captions,
// a group per ARQUIVO (kept together) with its total, the rows, the grand
// total and a footer with the printing date.
inline void montaListagem(TReport& r, TDataSet& ds)
{
    r.dataSet = &ds;
    r.output.documentTitle = QStringLiteral("Relatório de Lançamentos");
    r.printDateTime = QDateTime(QDate(2026, 2, 3), QTime(14, 5, 6));

    r.pageHeader.height = 16;
    r.pageHeader.addText(QStringLiteral("Relatório de Lançamentos — Conferência"), 0, 2, 150, 7,
                         {.size = 14, .bold = true});
    r.pageHeader.addSystemValue(TReportSystem::PageNofM, 150, 2, 47.3, 5, {.size = 8}, TReportAlign::Right);
    r.pageHeader.addLine(0, 14, 197.3, 0);

    r.columnHeader.height = 6;
    r.columnHeader.addText(QStringLiteral("Descrição"), 0, 0, 110, 5, {.bold = true});
    r.columnHeader.addText(QStringLiteral("Data"), 112, 0, 30, 5, {.bold = true});
    r.columnHeader.addText(QStringLiteral("Valor"), 150, 0, 47.3, 5, {.bold = true}, TReportAlign::Right);

    TReportGroup& g = r.addGroup(QStringLiteral("ARQUIVO"));
    g.keepTogether = true;
    g.header.height = 7;
    g.header.addBox(0, 0, 197.3, 6.5, QColor(0xD9, 0xD9, 0xD9));
    g.header.addText(QStringLiteral("Arquivo: "), 1, 1, 20, 5, {.bold = true});
    g.header.addField(&ds, QStringLiteral("ARQUIVO"), 20, 1, 60, 5, {.bold = true});
    g.footer.height = 7;
    g.footer.addText(QStringLiteral("Total do arquivo:"), 100, 1, 45, 5, {.bold = true});
    g.footer.addAggregate(QStringLiteral("VALOR"), &g, 150, 1, 47.3, 5, {.bold = true}).displayFormat =
        QString::fromLatin1(kMoeda);

    r.detail.height = 5;
    r.detail.addField(&ds, QStringLiteral("DESCRICAO"), 0, 0, 110, 5);
    r.detail.addField(&ds, QStringLiteral("DATA"), 112, 0, 30, 5).displayFormat = QStringLiteral("dd/mm/yyyy");
    r.detail.addField(&ds, QStringLiteral("VALOR"), 150, 0, 47.3, 5, {}, TReportAlign::Right).displayFormat =
        QString::fromLatin1(kMoeda);

    r.summary.height = 8;
    r.summary.addText(QStringLiteral("Total geral:"), 100, 2, 45, 5, {.bold = true});
    r.summary.addAggregate(QStringLiteral("VALOR"), nullptr, 150, 2, 47.3, 5, {.bold = true}).displayFormat =
        QString::fromLatin1(kMoeda);

    r.pageFooter.height = 6;
    r.pageFooter.addText(QStringLiteral("Data:"), 0, 1, 10, 4, {.size = 8});
    r.pageFooter.addSystemValue(TReportSystem::PrintDate, 10, 1, 20, 4, {.size = 8});
    r.pageFooter.addText(QStringLiteral("Hora:"), 32, 1, 10, 4, {.size = 8});
    r.pageFooter.addSystemValue(TReportSystem::PrintTime, 42, 1, 20, 4, {.size = 8});
}

// The page (0-based) that holds the first text equal to `text`; -1 when none.
inline const QStringList kListagemTexts = {
    QStringLiteral("Relatório de Lançamentos — Conferência"),
    QStringLiteral("Página 1 de 3"),
    QStringLiteral("Página 2 de 3"),
    QStringLiteral("Página 3 de 3"),
    QStringLiteral("Arquivo: ARQ-A"),
    QStringLiteral("Prestação de serviços nº 24"),
    QStringLiteral("25/01/2026"),
    QStringLiteral("1.000,00"),
    QStringLiteral("234,56"),
    QStringLiteral("24.234,56"),
    QStringLiteral("72.703,68"),
    QStringLiteral("Data: 03/02/2026"),
    QStringLiteral("Hora: 14:05:06"),
};

// The texts of montaListagem in a PDF of it, page by page in order.
// pdftotext keeps the columns apart with runs of blanks: one blank will do.
inline void expectListagemTexts(const QString& pdf)
{
    const QString text = pdf.simplified();
    for (const QString& t : kListagemTexts) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_TRUE(text.contains(t));
    }
    // Page by page, in order.
    const qsizetype p1 = text.indexOf(QStringLiteral("Página 1 de 3"));
    const qsizetype b = text.indexOf(QStringLiteral("Arquivo: ARQ-B"));
    const qsizetype p2 = text.indexOf(QStringLiteral("Página 2 de 3"));
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, b);
}

inline int pageOf(const TReportDocument& doc, const QString& text)
{
    for (int p = 0; p < doc.pageCount(); ++p)
        if (doc.pageTexts(p).contains(text))
            return p;
    return -1;
}

// The text ops equal to `text`, in order.
inline std::vector<TReportOp> textOps(const TReportDocument& doc, const QString& text)
{
    std::vector<TReportOp> out;
    for (const auto& page : doc.pages)
        for (const auto& op : page.ops)
            if (op.kind == TReportOp::Kind::Text && op.text == text)
                out.push_back(op);
    return out;
}
