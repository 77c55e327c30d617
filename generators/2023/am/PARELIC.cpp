// 5.18 PARELIC: the opinions issued in the sessions of the month's ratified
// processes, with the CPF of the one who signed them (record 10).
// Unlike 2024: the modality by the process's own text.
#include "generators/2023/TdmGera2023.h"

#include "generators/2023/Registros2023.h"
#include "generators/2023/am/Licitacoes2023.h"
#include "generators/common/arquivos/EDITAL/PARELIC/ParecerLicitacao.h"
#include "generators/common/modulo/CamposCds.h"

namespace PARELIC_2023_ {

namespace P = ParecerLicitacao;

const TTabelaCampos<P::TValores>& k10()
{
    static const TTabelaCampos<P::TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::registro>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::orgao>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&P::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&P::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&P::TValores::processo>},
        {.nome = "dataParecer", .tipo = u"DS", .tamanho = 8, .valor = Membro<&P::TValores::data>},
        {.nome = "tipoParecer", .tipo = u"TF", .tamanho = 1, .valor = Membro<&P::TValores::tipo>},
        {.nome = "nroCpf", .tipo = u"ST", .tamanho = 11, .valor = Membro<&P::TValores::cpf>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), k10())};
}

// One row per process and opinion of the session its winning final prices
// were decided in, signed by a CPF holder.
QString Sql()
{
    return QStringLiteral("SELECT DISTINCT CL.PROCLIC, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, PA.PARECERDT AS DATAPARECER, "
                          "PA.PARECERRESPDOC AS NROCPF, "
                          "CASE PA.PARECER WHEN 'T' THEN '1' WHEN 'E' THEN '2' WHEN 'J' THEN '3' ELSE '4' END "
                          "AS TIPOPARECER, PA.PARECERRESP "
                          "FROM CADPRO_FINAL F "
                          "JOIN CADPRO_PROPOSTA CP ON CP.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                          "JOIN CADPRO_STATUS ST ON ST.PK_CADPRO_STATUS = CP.FK_CADPRO_STATUS "
                          "JOIN CADLIC_SESSAO CS ON CS.PK_CADLIC_SESSAO = ST.FK_CADLIC_SESSAO "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CS.FK_CADLIC "
                          "JOIN CADLICITACAO CLT ON CLT.FK_CADLIC = CL.PK_CADLIC "
                          "JOIN PARECERLIC PA ON PA.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                          "WHERE F.SUBEM = 1 AND CL.EMPRESA = :EMPRESA AND")
           + Licitacoes_2023_::Mes() + QStringLiteral("AND") + Licitacoes_2023_::Modalidades()
           + QStringLiteral("AND PA.PARECERRESPTPDOC = 'C' ") + TModuloGerador::SQL_Da_Base({"F", "CL", "PA"})
           // A stable file: the court reads no order.
           + QStringLiteral(" ORDER BY EXERCICIOLICITACAO, NROPROCESSOLICITATORIO, PROCLIC, DATAPARECER, "
                            "TIPOPARECER, NROCPF");
}

} // namespace PARELIC_2023_

void TdmGera2023::GeraAM_PARELIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo())
        return;
    const TBasesAnteriores bases(*this);
    Abrir_Consulta(PARELIC_2023_::Sql(), CdsAux, Licitacoes_2023_::Valores(*this));
    if (CdsAux.IsEmpty()) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const TResponsavelEdital r = Licitacoes_2023_::Responsavel(*this, campo(CdsAux, "ORGAORESP"),
                                                                   campo(CdsAux, "UNIDRESP"),
                                                                   campo(CdsAux, "EXERCICIOHOMOLOGACAO"));
        Gravar_Linha(Formata_Registro(PARELIC_2023_::k10(), ParecerLicitacao::Valores(CdsAux, r)), true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
