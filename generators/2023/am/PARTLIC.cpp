// 5.14 PARTLIC: the suppliers that took part in the sessions of each
// process of the month (10), one record per distinct participant.
// Unlike 2024: the modality by the process's own text (never a dispensation
// or an unenforceability); the participants are the distinct rows of
// process and supplier, by year and process.
#include "generators/2023/TdmGera2023.h"

#include "generators/2023/Registros2023.h"
#include "generators/common/arquivos/EDITAL/PARTLIC/ParticipantesLicitacao.h"
#include "generators/common/modulo/CamposCds.h"

namespace PARTLIC_2023_ {

namespace P = ParticipantesLicitacao;

const TTabelaCampos<P::TValores>& k10()
{
    static const TTabelaCampos<P::TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&P::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&P::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&P::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&P::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&P::TValores::documento>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARTLIC"), QStringLiteral("10"), k10())};
}

// A blank year is no year (its conversion would end the run); within a
// process by document, so that the file keeps one order.
QString Sql()
{
    return QStringLiteral("SELECT DISTINCT CL.ORGAO_TCE AS CODORGAO, CL.UNIDADE_TCE AS CODUNIDADESUB, "
                          "CL.ANO AS EXERCICIOLICITACAO, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CASE DF.CODTIP WHEN '01' THEN 2 WHEN '02' THEN 1 ELSE 3 END AS TIPODOCUMENTO, "
                          "DF.AUDESP_NUMERO AS NRODOCUMENTO, CL.PK_CADLIC, "
                          "CAST(NULLIF(TRIM(CL.ANO), '') AS INTEGER) AS ANO_ORDEM "
                          "FROM PROLICS PS "
                          "JOIN CADLIC_SESSAO CS ON CS.PK_CADLIC_SESSAO = PS.FK_CADLIC_SESSAO "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CS.FK_CADLIC "
                          "JOIN DESFOR DF ON DF.PK_DESFOR = PS.FK_DESFOR "
                          "WHERE CL.EMPRESA = :EMPRESA AND COALESCE(CL.LICIT, '') NOT LIKE '%DISPENSA%' "
                          "AND COALESCE(CL.LICIT, '') NOT LIKE '%INEXIGIBILIDADE%' AND")
           + TModuloEdital::SQL_Licitacoes_Mes() + TModuloGerador::SQL_Da_Base({"PS", "CS", "CL", "DF"})
           + QStringLiteral(" ORDER BY ANO_ORDEM, CL.PK_CADLIC, TIPODOCUMENTO, NRODOCUMENTO");
}

} // namespace PARTLIC_2023_

void TdmGera2023::GeraAM_PARTLIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo())
        return;
    {
        const TBasesAnteriores bases(*this);
        Contador = 0;
        Abrir_Consulta(PARTLIC_2023_::Sql(), CdsAux, Valores_Licitacoes_Mes());
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            ++Contador;
            // Keyed on the process's year, with the entity's as the last word.
            const TResponsavelEdital r = Responsavel_Licitacao(
                campo(CdsAux, "CODORGAO"), campo(CdsAux, "CODUNIDADESUB"), campo(CdsAux, "EXERCICIOLICITACAO"));
            Gravar_Linha(Formata_Registro(PARTLIC_2023_::k10(), ParticipantesLicitacao::Valores(CdsAux, r)), true);
            Proximo_Registro();
        }
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
