/*
 * Turns the current row of an opinion into the values of its record, taking the body and units
 * from the responsible it is given and the rest from the row's columns.
 */
#include "generators/common/arquivos/ValoresParecer.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

ItensLicitacao::TValoresParecer ItensLicitacao::Valores_Parecer(TClientDataSet& cds,
                                                                const TModuloGerador::TResponsavelEdital& r)
{
    using CamposCds::campo;
    // Looked up by FindField, which gives null for a column the query lacks; the description is
    // then empty.
    const TField* detalhe = cds.FindField(QLatin1StringView("DETALHE"));
    return {.registro = QStringLiteral("10"),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .unidadeConsorcio = r.unidadeConsorcio,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .data = CamposCds::data(cds, "DATAPARECER"),
            .tipo = campo(cds, "TIPOPARECER"),
            .descricao = detalhe ? detalhe->AsString() : QString(),
            .cpf = Extrai_Numeros(campo(cds, "NROCPF"))};
}
