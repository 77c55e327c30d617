/*
 * Supplies the SQL and the row readers from which the phase responsible and commission member
 * records are filled. The shared SQL text turns stored descriptions into codes, and the two
 * functions then carry a row's columns, with the body and unit already resolved by the caller,
 * into one TValores for a field table to format. The column aliases tie the two halves together:
 * renaming one in the SQL means renaming it in the reader. Nothing is written or checked here.
 */
#include "generators/common/arquivos/EDITAL/RESPLIC/ResponsaveisLicitacao.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace ResponsaveisLicitacao {

using CamposCds::campo;

// The text begins inside a select list, so the caller's part must end in a comma, and it ends
// after the joins, ready for a WHERE. The law is 1 when the text holds the number with or without
// the dot: 'LEI 14.133' and 'LEI 14133' both match. The comparisons are exact, and unmatched or
// null values take the ELSE: an unknown assignment becomes 2, like 'Membro', and an unknown post
// nature becomes 6.
const char* const kComissao =
    "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
    "AS LEILICITACAO, "
    "CASE WHEN CO.TIPO = 'E' THEN '1' ELSE '2' END AS TIPOCOMISSAO, "
    "CASE ME.CARGO WHEN 'Leiloeiro' THEN '1' WHEN 'Membro' THEN '2' WHEN 'Presidente' THEN '3' "
    "WHEN 'Secretario' THEN '4' WHEN 'Servidor Designado' THEN '5' WHEN 'Pregoeiro' THEN '6' "
    "WHEN 'Agente de Contratação' THEN '7' ELSE '2' END AS CODATRIBUICAO, "
    "ME.CPF AS CPFMEMBROCOMISSAO, CO.PORTARIA AS NROATONOMEACAO, CO.DATA AS DATAATONOMEACAO, "
    "CO.DT_INI_PI AS INICIOVIGENCIA, CO.DT_FIM_PI AS FINALVIGENCIA, ME.CARGO, "
    "CASE ME.CARGOTP WHEN 'Servidor Efetivo' THEN '1' WHEN 'Emprego Temporário' THEN '2' "
    "WHEN 'Cargo Comissão' THEN '3' WHEN 'Empregado Público' THEN '4' WHEN 'Agente Político' THEN '5' "
    "ELSE '6' END AS NATUREZACARGO "
    "FROM CADLICITACAO LICIT "
    "JOIN CADLIC CL ON CL.PK_CADLIC = LICIT.FK_CADLIC "
    "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
    "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
    "JOIN LICITCOMISS LC ON LC.FK_CADLIC = CL.PK_CADLIC "
    "JOIN COMISSAO CO ON CO.PK_COMISSAO = LC.FK_COMISSAO "
    "JOIN MEMBROS ME ON ME.PK_MEMBROS = LC.FK_MEMBROS ";

// The members not named here, those of the commission, stay empty strings. Designated initializers
// must follow the order in which TValores declares its members.
TValores Valores10(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    using CamposCds::campo;
    return {.registro = QStringLiteral("10"),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .unidadeConsorcio = r.unidadeConsorcio,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .tipoResponsavel = campo(cds, "TIPORESP").trimmed(),
            .cpf = Extrai_Numeros(campo(cds, "NROCPFRESP"))};
}

// Needs the columns of kComissao plus DESCRICAOATONOMEACAO, which the caller's own select list has
// to add.
TValores Valores20(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    using CamposCds::campo;
    // Trimmed once and used twice, so the code and its description agree: 6 gives "Outra", while 3
    // gives an empty description.
    const QString natureza = campo(cds, "NATUREZACARGO").trimmed();
    // Under law 1 the commission's type is dropped even when the row has one: LEILICITACAO 1 with
    // TIPOCOMISSAO 2 leaves the field empty.
    return {.registro = QStringLiteral("20"),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .unidadeConsorcio = r.unidadeConsorcio,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .tipoComissao = campo(cds, "LEILICITACAO").trimmed() == QLatin1String("1") ? QString()
                                                                                      : campo(cds, "TIPOCOMISSAO"),
            .descricaoAto = campo(cds, "DESCRICAOATONOMEACAO"),
            .nroAto = Somente_Numeros(campo(cds, "NROATONOMEACAO")),
            .dataAto = campo(cds, "DATAATONOMEACAO"),
            .inicioVigencia = campo(cds, "INICIOVIGENCIA"),
            .fimVigencia = campo(cds, "FINALVIGENCIA"),
            .cpfMembro = Extrai_Numeros(campo(cds, "CPFMEMBROCOMISSAO")),
            .atribuicao = campo(cds, "CODATRIBUICAO"),
            .cargo = campo(cds, "CARGO"),
            .naturezaCargo = natureza,
            .outraNatureza = natureza == QLatin1String("6") ? QStringLiteral("Outra") : QString()};
}

} // namespace ResponsaveisLicitacao
