// The writers' fixtures hold the LRF documents as the windows store them:
// every fixture document of these names declares exactly the field list of
// its window (names, types, sizes, decimals, order), so a change of a list
// shows here.
#include "lrf/DocumentoConsid.h"
#include "lrf/DocumentoDadosLRF.h"
#include "lrf/DocumentoDespNaoExecutadasLRF.h"
#include "lrf/DocumentoIDERP.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoMedidasLRF.h"
#include "lrf/DocumentoOperCredLRF.h"
#include "lrf/DocumentoPubLRF.h"
#include "lrf/LeiauteDIPR.h"

#include "platform/dataset/DataPacket.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/testkit/GoldenFile.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace FixturasDocumentosTest_ {

// "name type size decimals" per field, as the packet declares it.
QStringList declaracao(const DataPacket& p)
{
    QStringList d;
    for (const DataPacketField& f : p.fields)
        d << QStringLiteral("%1 %2 %3 %4").arg(f.name, fieldTypeName(f.type)).arg(f.size).arg(f.decimals);
    return d;
}

// The window's declaration of a document; empty for other names.
QStringList declarado(const QString& nome)
{
    TClientDataSet cds;
    if (nome == DocumentoIDERP::Nome) {
        DocumentoIDERP::Declara(cds);
        return declaracao(cds.SaveToPacket(false));
    }
    const CamposDocumento* campos = nullptr;
    if (nome == DocumentoConsid::Nome)
        campos = &DocumentoConsid::Campos();
    else if (nome == DocumentoPubLRF::Nome)
        campos = &DocumentoPubLRF::Campos();
    else if (nome == DocumentoDadosLRF::Nome)
        campos = &DocumentoDadosLRF::Campos();
    else if (nome == DocumentoMedidasLRF::Nome)
        campos = &DocumentoMedidasLRF::Campos();
    else if (nome == DocumentoDespNaoExecutadasLRF::Nome)
        campos = &DocumentoDespNaoExecutadasLRF::Campos();
    else if (nome == DocumentoOperCredLRF::Nome)
        campos = &DocumentoOperCredLRF::Campos();
    if (!campos)
        return {};
    DocumentoLRF::Declara(cds, *campos);
    return declaracao(cds.SaveToPacket(false));
}

// The DIPR window's declaration (layout from 2023) of a document of the
// statement; empty for other names. The writers' fixtures store the statement
// in other layouts on purpose, so only the demo is held to it.
QStringList declaradoDIPR(const QString& nome)
{
    for (const RegistroDIPR& r : LeiauteDIPR::De2023().registros)
        if (r.documento == nome) {
            TClientDataSet cds;
            DocumentoLRF::Declara(cds, r.campos);
            return declaracao(cds.SaveToPacket(false));
        }
    return declarado(nome);
}

// Every document of a known name that the scripts under `pasta` store, as
// "script name" lines of those that declare another field list; the names seen
// go to `vistos`. A document is inserted with its name before it, or updated
// with its name after it.
QStringList divergentes(const QString& pasta, QSet<QString>& vistos,
                        const std::function<QStringList(const QString&)>& declaracaoDe = declarado)
{
    const QRegularExpression documento(
        QStringLiteral("'([A-Z0-9_]+\\.XML)',\\s*'(<\\?xml.*?</DATAPACKET>)'"
                       "|SET ARQUIVO =\\s*'(<\\?xml.*?</DATAPACKET>)'\\s*WHERE NOMEARQUIVO = '([A-Z0-9_]+\\.XML)'"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList r;
    QDirIterator it(GoldenFile::SourcePath(pasta), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) {
            r << arquivo + QStringLiteral(" (não abre)");
            continue;
        }
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = documento.globalMatch(texto); m.hasNext();) {
            const auto achado = m.next();
            const bool inclusao = achado.capturedLength(1) > 0;
            const QString nome = achado.captured(inclusao ? 1 : 4);
            const QStringList esperado = declaracaoDe(nome);
            if (esperado.isEmpty())
                continue;
            QString xml = achado.captured(inclusao ? 2 : 3);
            xml.replace(QStringLiteral("''"), QStringLiteral("'"));
            xml.replace(QStringLiteral("standalone=\"yes\""), QStringLiteral("encoding=\"UTF-8\" standalone=\"yes\""));
            if (declaracao(DataPacket::fromXml(xml.toUtf8())) != esperado)
                r << arquivo + QLatin1Char(' ') + nome;
            vistos << nome;
        }
    }
    return r;
}

TEST(FixturasDocumentos, WritersFixturesDeclareTheWindowsFieldLists)
{
    QSet<QString> vistos;
    EXPECT_EQ(divergentes(QStringLiteral("generators/2026/tests/fixtures"), vistos), QStringList());
    // The CONSID, DCLRF, IDERP and RPSD cases are there to be checked.
    for (const QString& nome : {DocumentoConsid::Nome, DocumentoDadosLRF::Nome, DocumentoIDERP::Nome})
        EXPECT_TRUE(vistos.contains(nome)) << nome.toStdString();
}

// The demo municipality's documents open in the windows as they were stored.
TEST(FixturasDocumentos, DemoDeclaresTheWindowsFieldLists)
{
    QSet<QString> vistos;
    EXPECT_EQ(divergentes(QStringLiteral("schema/demo"), vistos, declaradoDIPR), QStringList());
    for (const QString& nome : {DocumentoConsid::Nome, DocumentoDadosLRF::Nome, DocumentoIDERP::Nome,
                                DocumentoPubLRF::Nome, QStringLiteral("GAVRO_DIPR10.XML"),
                                QStringLiteral("GAVRO_DIPR20.XML"), QStringLiteral("GAVRO_DIPR30.XML"),
                                QStringLiteral("GAVRO_DIPR31.XML"), QStringLiteral("GAVRO_DIPR40.XML")})
        EXPECT_TRUE(vistos.contains(nome)) << nome.toStdString();
}

} // namespace FixturasDocumentosTest_
