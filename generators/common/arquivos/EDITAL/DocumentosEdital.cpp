// The stored documents of a tender or a waiver beside the procurement-notice
// package. The notice or term of a rectification is taken whatever its date,
// with the same caption as a first one.
#include "generators/common/arquivos/EDITAL/DocumentosEdital.h"

#include <algorithm>

namespace DocumentosEdital {

const TDocumentoObra kDocumentosObra[5] = {
    {2, "MINUTA_CONTRATO_", "(DOCUMENTO) MINUTA DO CONTRATO"},
    {3, "PLANILHA_ORCAMENTARIA_", "(DOCUMENTO) PLANILHA ORÇAMENTÁRIA"},
    {4, "CRONOGRAMA_", "(DOCUMENTO) CRONOGRAMA"},
    {5, "COMPOSICAO_BDI_", "(DOCUMENTO) COMPOSIÇÃO DO BDI"},
    {6, "FOTO_LOCAL_", nullptr},
};
bool TDocumentosProcesso::Abrir(int kind, const QDate& data)
{
    const auto junto = [](int k) {
        return k == 1 || std::any_of(std::begin(kDocumentosObra), std::end(kDocumentosObra),
                                     [k](const TDocumentoObra& d) { return d.kind == k; });
    };
    if (!m_obra || data.isValid() || !junto(kind)) {
        m_lidos.clear();
        return m_dm.Abrir_Documento_Processo(m_numlic, kind, data);
    }
    if (std::find(m_lidos.begin(), m_lidos.end(), kind) == m_lidos.end()) {
        // The notice's kind only while it has not been read alone.
        m_lidos.clear();
        if (kind == 1)
            m_lidos.push_back(1);
        for (const TDocumentoObra& d : kDocumentosObra)
            m_lidos.push_back(d.kind);
        m_dm.Abrir_Documentos_Processo(m_numlic, m_lidos);
    }
    return m_dm.Localizar_Documento(kind);
}

const char* const kOndeDocumentos = "INFORMAR EM MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS "
                                    "PERSONALIZADOS >> IMPRIMIR DOCUMENTOS PARA LICITAÇÃO";

// What differs between the tenders' and the waivers' documents: the names'
// prefix and the caption of a missing notice or term.
struct TGrupo {
    const char* prefixo;
    const char* legendaPrincipal;
};

const TGrupo kLicitacao{"EDITAL_", "(DOCUMENTO) EDITAL DE LICITAÇÃO"};
const TGrupo kDispensa{"DISPENSA_", "(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE"};

// The annulment or revocation term alone for the registration type "3";
// otherwise the notice or term and, for works, the works documents.
void Exportar(TModuloGerador& dm, const TGrupo& g, const TDocumentos& d, const QString& nome,
              TExportados& exportados)
{
    if (!d.numlic.isEmpty() && d.numlic == exportados.ultimo)
        return;
    exportados.ultimo = d.numlic;
    const bool obra = d.naturezaObjeto == QLatin1String("1");
    TDocumentosProcesso documentos(dm, d.numlic, obra);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + d.processoKwim;
    const QString resolver = QString::fromUtf8(kOndeDocumentos);
    const QString prefixo = QLatin1String(g.prefixo);
    // Saved under the court's name; a missing one is an error when it has a
    // caption. A name another process of the file already took is refused:
    // overwriting would send that process with this one's document.
    const auto exportar = [&](int kind, const QString& nomeKind, const char* legenda) {
        if (!documentos.Abrir(kind)) {
            if (legenda)
                dm.Gravar_Log({QString::fromUtf8(legenda), naoInformado, resolver, false});
            return;
        }
        const QString extensao = dm.QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString();
        const QString arquivo = TModuloDocumentos::Nome_Documento(prefixo + nomeKind + nome, extensao);
        const auto dono = exportados.donos.find(arquivo);
        if (dono != exportados.donos.end() && dono->second != d.numlic) {
            dm.Gravar_Log({QStringLiteral("(DOCUMENTO) ") + arquivo,
                           QStringLiteral("NOME JÁ USADO PELO DOCUMENTO DE OUTRO PROCESSO. PROCESSO: ") + d.processoKwim,
                           QStringLiteral("VERIFICAR O NÚMERO, O ÓRGÃO E A UNIDADE DOS PROCESSOS EM MÓDULO COMPRAS >> "
                                          "LICITAÇÕES"),
                           false});
            return;
        }
        if (dm.Salvar_Documento(prefixo + nomeKind + nome, extensao,
                                dm.QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes()))
            exportados.donos[arquivo] = d.numlic;
    };
    if (d.tipoCadastro == QLatin1String("3")) {
        // The court matches a waiver's term by the same prefix as its sisters.
        exportar(7, QStringLiteral("REVOGACAO_"), "(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO");
        dm.QAnexos.Close();
        return;
    }
    exportar(1, QString(), g.legendaPrincipal);
    if (obra)
        for (const TDocumentoObra& o : kDocumentosObra)
            exportar(o.kind, QLatin1String(o.nome), o.legenda);
    dm.QAnexos.Close();
}

// Municipality, body, unit, exercise and process, as the record 10 gives them.
QString Nome(const TModuloGerador& dm, const TDocumentos& d)
{
    return dm.codMunicipio + QLatin1Char('_') + d.orgao + QLatin1Char('_') + d.unidade + QLatin1Char('_') + d.exercicio
           + QLatin1Char('_') + d.processo;
}

void Licitacao(TModuloGerador& dm, const TDocumentos& d, TExportados& exportados)
{
    Exportar(dm, kLicitacao, d, Nome(dm, d), exportados);
}

void Dispensa(TModuloGerador& dm, const TDocumentos& d, TExportados& exportados)
{
    Exportar(dm, kDispensa, d, Nome(dm, d) + QLatin1Char('_') + d.tipoProcesso, exportados);
}

} // namespace DocumentosEdital
