// The stored documents of a tender or a waiver beside the procurement-notice
// package. Unlike 2023: the notice or term of a rectification is taken
// whatever its date, with the same caption as a first one.
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace EDITAL_Documentos_2022_ {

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
void Exportar(TdmGera2022& dm, const TGrupo& g, const TdmGera2022::TDocumentosEdital& d, const QString& nome,
              QString& ultimo)
{
    if (!d.numlic.isEmpty() && d.numlic == ultimo)
        return;
    ultimo = d.numlic;
    const bool obra = d.naturezaObjeto == QLatin1String("1");
    RegistrosEdital::TDocumentosProcesso documentos(dm, d.numlic, obra);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + d.processoKwim;
    const QString resolver = QString::fromUtf8(RegistrosEdital::kOndeDocumentos);
    const QString prefixo = QLatin1String(g.prefixo);
    // Saved under the court's name; a missing one is an error when it has a
    // caption.
    const auto exportar = [&](int kind, const QString& nomeKind, const char* legenda) {
        if (documentos.Abrir(kind))
            dm.Salvar_Documento(prefixo + nomeKind + nome,
                                dm.QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                                dm.QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
        else if (legenda)
            dm.Gravar_Log({QString::fromUtf8(legenda), naoInformado, resolver, false});
    };
    if (d.tipoCadastro == QLatin1String("3")) {
        // The court matches a waiver's term by the same prefix as its sisters.
        exportar(7, QStringLiteral("REVOGACAO_"), "(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO");
        dm.QAnexos.Close();
        return;
    }
    exportar(1, QString(), g.legendaPrincipal);
    if (obra)
        for (const RegistrosEdital::TDocumentoObra& o : RegistrosEdital::kDocumentosObra)
            exportar(o.kind, QLatin1String(o.nome), o.legenda);
    dm.QAnexos.Close();
}

// Municipality, body, unit, exercise and process, as the record 10 gives them.
QString Nome(const TdmGera2022& dm, const TdmGera2022::TDocumentosEdital& d)
{
    return dm.codMunicipio + QLatin1Char('_') + d.orgao + QLatin1Char('_') + d.unidade + QLatin1Char('_') + d.exercicio
           + QLatin1Char('_') + d.processo;
}

} // namespace EDITAL_Documentos_2022_

void TdmGera2022::GeraEDITAL_RALIC_Documentos(const TDocumentosEdital& d, QString& ultimo)
{
    using namespace EDITAL_Documentos_2022_;
    Exportar(*this, kLicitacao, d, Nome(*this, d), ultimo);
}

void TdmGera2022::GeraEDITAL_REDISPI_Documentos(const TDocumentosEdital& d, QString& ultimo)
{
    using namespace EDITAL_Documentos_2022_;
    Exportar(*this, kDispensa, d, Nome(*this, d) + QLatin1Char('_') + d.tipoProcesso, ultimo);
}
