#include "generators/common/arquivos/EDITAL/PARELIC/ParecerLicitacao.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace ParecerLicitacao {

TValores Valores(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    using CamposCds::campo;
    const TField* detalhe = cds.FindField(QLatin1StringView("DETALHE"));
    return {.orgao = r.orgao,
            .unidade = r.unidade,
            .unidadeConsorcio = r.unidadeConsorcio,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .data = CamposCds::data(cds, "DATAPARECER"),
            .tipo = campo(cds, "TIPOPARECER"),
            .descricao = detalhe ? detalhe->AsString() : QString(),
            .cpf = Extrai_Numeros(campo(cds, "NROCPF"))};
}

QString Registro10(const TValores&) { return QStringLiteral("10"); }
QString Orgao(const TValores& v) { return v.orgao; }
QString Unidade(const TValores& v) { return v.unidade; }
QString Unidade_Consorcio(const TValores& v) { return v.unidadeConsorcio; }
QString Exercicio(const TValores& v) { return v.exercicio; }
QString Processo(const TValores& v) { return v.processo; }
QString Data(const TValores& v) { return v.data; }
QString Tipo(const TValores& v) { return v.tipo; }
QString Descricao(const TValores& v) { return v.tipo == QLatin1String("4") ? v.descricao : QString(); }
QString Cpf(const TValores& v) { return v.cpf; }

} // namespace ParecerLicitacao
