// The stored documents of a tender or a waiver beside the 2020
// procurement-notice package, under the names the court matches to the
// lines of RALIC and REDISPI.
// Unlike 2021: a document without contents is read too; the older document
// of its name goes (from the documents package a run of some of the
// package's files keeps of an earlier one too) and it is logged as missing.
#include "generators/2020/edital/ObrasEdital.h"

#include <vector>

namespace EDITAL_Documentos_2020_ {

using DocumentosEdital::TDocumentos;
using DocumentosEdital::TExportados;

// What differs between the tenders' and the waivers' documents: the names'
// prefix and the caption of a missing notice or term.
struct TGrupo {
    const char* prefixo;
    const char* legendaPrincipal;
};

const TGrupo kLicitacao{"EDITAL_", "(DOCUMENTO) EDITAL DE LICITAÇÃO"};
const TGrupo kDispensa{"DISPENSA_", "(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE"};

// The process's stored documents of `kinds`, with contents or without, of
// the purchasing module's models, into QAnexos by kind and key.
void Abrir(TModuloGerador& dm, const QString& numlic, const std::vector<int>& kinds)
{
    QString lista;
    TModuloGerador::TValores valores{{QStringLiteral("NUMLIC"), Variant(numlic.trimmed().toLongLong())}};
    for (size_t i = 0; i < kinds.size(); ++i) {
        const QString nome = QStringLiteral("KIND") + QString::number(i);
        lista += (i == 0 ? QStringLiteral(":") : QStringLiteral(", :")) + nome;
        valores.emplace_back(nome, Variant(qint64(kinds[i])));
    }
    dm.Abrir_Medida(dm.QAnexos,
                    QStringLiteral("SELECT A.NUMLIC, A.ARQDIGITAL, A.TPARQDIGITAL, B.CODIGO_TCE "
                                   "FROM DOCUMENTOS_RTF A JOIN MODELO_RTF B ON B.CODIGO = A.TIPO "
                                   "WHERE COALESCE(NULLIF(TRIM(B.CONTROLE), ''), 'LICITACAO') = 'LICITACAO' "
                                   "AND A.NUMLIC = :NUMLIC AND B.CODIGO_TCE IN (")
                        + lista + QStringLiteral(") ") + TModuloGerador::SQL_Da_Base(QStringLiteral("A"))
                        + QStringLiteral(" ORDER BY B.CODIGO_TCE, A.PK_DOCUMENTOS_RTF"),
                    valores);
}

// A kind's document in QAnexos: the first with contents; without any, the
// first without, whose name still tells the older document to delete.
struct TDocumento {
    bool existe = false;
    QString extensao;
    QByteArray conteudo;
};

TDocumento Documento(TClientDataSet& cds, int kind)
{
    TDocumento r;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        if (cds.FieldByName(QStringLiteral("CODIGO_TCE")).AsInteger() != kind)
            continue;
        const QString extensao = cds.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString();
        const QByteArray conteudo = cds.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes();
        if (!conteudo.isEmpty())
            return {true, extensao, conteudo};
        if (!r.existe)
            r = {true, extensao, {}};
    }
    return r;
}

// The annulment or revocation term alone for the registration type "3";
// otherwise the notice or term and, for works, the works documents.
void Exportar(TModuloGerador& dm, const TGrupo& g, const TDocumentos& d, const QString& nome,
              TExportados& exportados)
{
    if (!d.numlic.isEmpty() && d.numlic == exportados.ultimo)
        return;
    exportados.ultimo = d.numlic;
    const bool anulado = d.tipoCadastro == QLatin1String("3");
    const bool obra = d.naturezaObjeto == QLatin1String("1");
    std::vector<int> kinds{anulado ? 7 : 1};
    if (!anulado && obra)
        for (const DocumentosEdital::TDocumentoObra& o : DocumentosEdital::kDocumentosObra)
            kinds.push_back(o.kind);
    Abrir(dm, d.numlic, kinds);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + d.processoKwim;
    const QString resolver = QString::fromUtf8(DocumentosEdital::kOndeDocumentos);
    const QString prefixo = QLatin1String(g.prefixo);
    // Saved under the court's name over the older one; one without contents
    // deletes the older and is missing, an error when it has a caption. A
    // name another process of the file already took is neither overwritten
    // nor deleted: that process would go with this one's document, or
    // without its own.
    const auto exportar = [&](int kind, const QString& nomeKind, const char* legenda) {
        const TDocumento documento = Documento(dm.QAnexos, kind);
        const QString arquivo = TModuloDocumentos::Nome_Documento(prefixo + nomeKind + nome, documento.extensao);
        const auto dono = exportados.donos.find(arquivo);
        const bool deOutro = dono != exportados.donos.end() && dono->second != d.numlic;
        if (!documento.conteudo.isEmpty()) {
            if (deOutro) {
                dm.Gravar_Log({QStringLiteral("(DOCUMENTO) ") + arquivo,
                               QStringLiteral("NOME JÁ USADO PELO DOCUMENTO DE OUTRO PROCESSO. PROCESSO: ")
                                   + d.processoKwim,
                               QStringLiteral("VERIFICAR O NÚMERO, O ÓRGÃO E A UNIDADE DOS PROCESSOS EM MÓDULO "
                                              "COMPRAS >> LICITAÇÕES"),
                               false});
                return;
            }
            if (dm.Salvar_Documento(prefixo + nomeKind + nome, documento.extensao, documento.conteudo))
                exportados.donos[arquivo] = d.numlic;
            return;
        }
        if (documento.existe && !deOutro)
            dm.Remover_Documento(arquivo);
        if (legenda)
            dm.Gravar_Log({QString::fromUtf8(legenda), naoInformado, resolver, false});
    };
    if (anulado) {
        // The court matches a waiver's term by the same prefix as its sisters.
        exportar(7, QStringLiteral("REVOGACAO_"), "(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO");
    } else {
        exportar(1, QString(), g.legendaPrincipal);
        if (obra)
            for (const DocumentosEdital::TDocumentoObra& o : DocumentosEdital::kDocumentosObra)
                exportar(o.kind, QLatin1String(o.nome), o.legenda);
    }
    dm.QAnexos.Close();
}

// Municipality, body, unit, exercise and process, as the record 10 gives them.
QString Nome(const TModuloGerador& dm, const TDocumentos& d)
{
    return dm.codMunicipio + QLatin1Char('_') + d.orgao + QLatin1Char('_') + d.unidade + QLatin1Char('_') + d.exercicio
           + QLatin1Char('_') + d.processo;
}

} // namespace EDITAL_Documentos_2020_

namespace ObrasEdital_2020_ {

void Documentos_Licitacao(TModuloGerador& dm, const DocumentosEdital::TDocumentos& d,
                          DocumentosEdital::TExportados& exportados)
{
    using namespace EDITAL_Documentos_2020_;
    Exportar(dm, kLicitacao, d, Nome(dm, d), exportados);
}

void Documentos_Dispensa(TModuloGerador& dm, const DocumentosEdital::TDocumentos& d,
                         DocumentosEdital::TExportados& exportados)
{
    using namespace EDITAL_Documentos_2020_;
    Exportar(dm, kDispensa, d, Nome(dm, d) + QLatin1Char('_') + d.tipoProcesso, exportados);
}

} // namespace ObrasEdital_2020_
