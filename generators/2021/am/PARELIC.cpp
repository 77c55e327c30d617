// 4.17 PARELIC: the opinions issued on the month's ratified processes, with
// the CPF of the one who signed them (record 10).
// Unlike 2022: the process number in 12 characters; each of the body and
// the unit of a process replaced on its own when missing.
#include "generators/2021/TdmGera2021.h"

#include "generators/2021/Registros2021.h"
#include "generators/common/modulo/Homologados.h"
#include "generators/common/modulo/CamposCds.h"

namespace PARELIC_2021_ {

using CamposCds::campo;

using TValores = ItensLicitacao::TValoresParecer;

const TTabelaCampos<TValores>& k10()
{
    static const TTabelaCampos<TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "dataParecer", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::data>},
        {.nome = "tipoParecer", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipo>},
        {.nome = "nroCpf", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), k10())};
}

// One row per process and opinion signed by a CPF holder, of the processes
// with a winning final price and a procurement record.
QString Sql()
{
    return QStringLiteral("SELECT DISTINCT CL.PROCLIC, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ANO AS EXERCICIOLICITACAO, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, PA.PARECERDT AS DATAPARECER, "
                          "PA.PARECERRESPDOC AS NROCPF, "
                          "CASE PA.PARECER WHEN 'T' THEN '1' WHEN 'E' THEN '2' WHEN 'J' THEN '3' ELSE '4' END "
                          "AS TIPOPARECER FROM CADPRO_FINAL F JOIN CADLICITACAO LIC ON LIC.NUMLIC = F.NUMLIC "
                          "JOIN CADLIC CL ON CL.NUMLIC = F.NUMLIC JOIN PARECERLIC PA ON PA.NUMLIC = CL.NUMLIC "
                          "WHERE F.SUBEM = 1 AND PA.PARECERRESPTPDOC = 'C' AND")
           + Homologados::Condicoes() + TModuloGerador::SQL_Da_Base({"F", "LIC", "PA"})
           // A stable file: the court reads no order.
           + QStringLiteral(" ORDER BY 3, 4, 1, 7, 9, 8");
}

} // namespace PARELIC_2021_

void TdmGera2021::GeraAM_PARELIC()
{
    using PARELIC_2021_::campo;
    if (!Abrir_Arquivo())
        return;
    const TBasesAnteriores bases(*this);
    Abrir_Consulta(PARELIC_2021_::Sql(), CdsAux, Valores_Licitacoes_Mes());
    if (CdsAux.IsEmpty()) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const Homologados::TResponsavel r = Homologados::Cada_Um(*this, CdsAux);
        const PARELIC_2021_::TValores v = ItensLicitacao::Valores_Parecer(CdsAux, r);
        Gravar_Linha(Formata_Registro(PARELIC_2021_::k10(), v), true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
