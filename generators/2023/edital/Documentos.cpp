// The stored documents of a tender or a waiver beside the procurement-notice
// package. Unlike 2024: only the registration type "3" (annulment or
// revocation) sends the term of kind 7 alone; a type "4" sends the notice or
// the waiver term as any other.
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

#include "platform/text/Regional.h"

namespace EDITAL_Documentos_2023_ {

// What differs between the tenders' and the waivers' documents: the names'
// prefix, the captions of a missing notice or term, and the advice's end
// before the rectification's hint.
struct TGrupo {
    const char* prefixo;
    const char* legendaPrincipal;
    const char* legendaModificacao;
    const char* fimResolver;
};

const TGrupo kLicitacao{"EDITAL_", "(DOCUMENTO) EDITAL DE LICITAÇÃO",
                        "(DOCUMENTO) MODIFICAÇÃO DO EDITAL DE LICITAÇÃO", "."};
const TGrupo kDispensa{"DISPENSA_", "(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE",
                       "(DOCUMENTO) MODIFICAÇÃO DO TERMO DE DISPENSA OU INEXIGIBILIDADE", ""};

void Exportar(TdmGera2023& dm, const TGrupo& g, const TdmGera2023::TDocumentosEdital& d, const QString& nome,
              QString& ultimo)
{
    if (d.numlic == ultimo)
        return;
    ultimo = d.numlic;
    const bool obra = d.naturezaObjeto == QLatin1String("1");
    RegistrosEdital::TDocumentosProcesso documentos(dm, d.numlic, obra);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + d.processoKwim;
    const QString resolver = QString::fromUtf8(RegistrosEdital::kOndeDocumentos);
    const QString prefixo = QLatin1String(g.prefixo);
    // Saved under the court's name; a missing one is an error when it has a
    // caption.
    const auto exportar = [&](int kind, const QString& nomeKind, const char* legenda, const QString& onde,
                              const QDate& data) {
        if (documentos.Abrir(kind, data))
            dm.Salvar_Documento(prefixo + nomeKind + nome,
                                dm.QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                                dm.QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
        else if (legenda)
            dm.Gravar_Log({QString::fromUtf8(legenda), naoInformado, onde, false});
    };
    if (d.tipoCadastro == QLatin1String("3")) {
        exportar(7, QStringLiteral("REVOGACAO_"), "(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO", resolver, QDate());
        dm.QAnexos.Close();
        return;
    }
    if (d.tipoCadastro == QLatin1String("5")) {
        // Only the notice of the rectification's day; without that day none
        // is taken.
        exportar(1, QString(), g.legendaModificacao,
                 resolver + QLatin1String(g.fimResolver) + QLatin1Char('\r')
                     + QStringLiteral("OBS: Data do documento deve ser a mesma informada na retificação da licitação - ")
                     + Regional::DateToStr(d.dtRetif),
                 d.dtRetif.isValid() ? d.dtRetif : QDate(1, 1, 1));
    } else {
        exportar(1, QString(), g.legendaPrincipal, resolver, QDate());
    }
    if (obra)
        for (const RegistrosEdital::TDocumentoObra& o : RegistrosEdital::kDocumentosObra)
            exportar(o.kind, QLatin1String(o.nome), o.legenda, resolver, QDate());
    dm.QAnexos.Close();
}

// Municipality, body, unit, exercise and process, as the record 10 gives them.
QString Nome(const TdmGera2023& dm, const TdmGera2023::TDocumentosEdital& d)
{
    return dm.codMunicipio + QLatin1Char('_') + d.orgao + QLatin1Char('_') + d.unidade + QLatin1Char('_') + d.exercicio
           + QLatin1Char('_') + d.processo;
}

} // namespace EDITAL_Documentos_2023_

void TdmGera2023::GeraEDITAL_RALIC_Documentos(const TDocumentosEdital& d, QString& ultimo)
{
    using namespace EDITAL_Documentos_2023_;
    Exportar(*this, kLicitacao, d, Nome(*this, d), ultimo);
}

void TdmGera2023::GeraEDITAL_REDISPI_Documentos(const TDocumentosEdital& d, QString& ultimo)
{
    using namespace EDITAL_Documentos_2023_;
    Exportar(*this, kDispensa, d, Nome(*this, d) + QLatin1Char('_') + d.tipoProcesso, ultimo);
}
