#include "generators/common/arquivos/EDITAL/PARELIC/ParecerLicitacao.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace ParecerLicitacao {

TValores Valores(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    using CamposCds::campo;
    return {.registro = QStringLiteral("10"),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .unidadeConsorcio = r.unidadeConsorcio,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .data = CamposCds::data(cds, "DATAPARECER"),
            .tipo = campo(cds, "TIPOPARECER"),
            .descricao = RegistrosEdital::Opcional(cds, "DETALHE"),
            .cpf = Extrai_Numeros(campo(cds, "NROCPF"))};
}

QString Descricao(const TValores& v) { return v.tipo == QLatin1String("4") ? v.descricao : QString(); }

} // namespace ParecerLicitacao
