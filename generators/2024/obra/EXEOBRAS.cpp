// 5.04 EXEOBRAS: the works contracts of the month, record 10 for the
// tendering modalities and dispensations, record 20 for dispensations and
// non-competitions.
// Unlike 2025: the contract's link to its works by the contract's code and
// the works' sequence number, every entity (no consortium's file apart), the
// works code (a row of both records' tables) the works' own, NUMEROTCE else
// the number and the year; a dispensation goes in both records and none is
// left out for its low value.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/OBRA/ContratosObra.h"

namespace EXEOBRAS_2024_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const ContratosObra::TTabelasExecucao& tabelas()
{
    using namespace ContratosObra;
    static const TTabelasExecucao t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = CamposLicitacao::tipo10},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = CamposLicitacao::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposLicitacao::unidade},
                {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = CamposLicitacao::contrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::exercicioContrato},
                {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = CamposLicitacao::contDecLicitacao},
                {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::exercicio},
                {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = CamposLicitacao::processo},
                {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = CamposExecucao::unidResp},
                {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::lote},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = CamposExecucao::obraDoCadastro},
                {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = CamposLicitacao::objeto},
                {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = CamposLicitacao::link},
            },
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = CamposLicitacao::tipo20},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = CamposLicitacao::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposLicitacao::unidade},
                {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = CamposLicitacao::contrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::exercicioContrato},
                {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = CamposLicitacao::contDecLicitacao},
                {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::exercicio},
                {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = CamposLicitacao::processo},
                {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = CamposExecucao::unidResp},
                {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = CamposLicitacao::tipoProcesso},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = CamposExecucao::obraDoCadastro},
                {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = CamposLicitacao::objeto},
                {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = CamposLicitacao::link},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return ContratosObra::Descrever(tabelas());
}



// The month's works contracts of the entity (:EMPRESA, :INI, :FIM) for
// record `registro`, each once.
QString Sql(int registro)
{
    const bool r10 = registro == 10;
    return QStringLiteral("SELECT DISTINCT "
                          // An empty unit court code is no code: the units' file registers that
                          // unit under its body, "0" and unit, and so every file names it.
                          "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), TU.ORGAO || '0' || TU.UNIDADE, A.CODLO_GESTOR) "
                          "AS COD_UNIDADE, "
                          "A.CODIGO AS CONTRATO_KWIM, ")
           + TModuloGerador::SQL_Numero_Contrato(QStringLiteral("A"))
           + QStringLiteral(" AS NRO_CONTRATO, CAST(A.ANO AS VARCHAR(4)) AS EXERCICIO_CONTRATO, ")
           + (r10 ? QStringLiteral("COALESCE(NULLIF(TRIM(CL.EXECUCAO_OBRA), ''), '2')") : QStringLiteral("'3'"))
           + QStringLiteral(" AS CONTDECLICITACAO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                            "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CL.UNIDADE_TCE AS UNIDRESP, ")
           + (r10 ? QStringLiteral("CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN C.LOTELIC END AS NROLOTE")
                  : TModuloGerador::SQL_Tipo_Processo_Dispensa(QStringLiteral("'0'")) + QStringLiteral(" AS TIPOPROCESSO"))
           + QStringLiteral(", C.NUMERO AS NUMOBRA_KWIM, "
                            "COALESCE(NULLIF(TRIM(C.NUMEROTCE), ''), C.NUMERO || C.ANO) AS COD_OBRA, "
                            "COALESCE(SUBSTRING(A.OBJETO_COMPLETO FROM 1 FOR 500), A.OBJETO, A.OBJETI) "
                            "AS OBJETO_CONTRATO, C.PUB_LINK AS LINK_OBRA "
                            "FROM CONTRATOS_OBRA CO "
                            "LEFT JOIN CONTRATOS A ON A.CODIGO = CO.CONTRATO ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("A"))
           + QStringLiteral("LEFT JOIN CADOBRA C ON C.SEQUENCIAL = CO.CODOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + ContratosObra::SQL_Processo_Do_Mes() + QStringLiteral("AND ")
           + ContratosObra::SQL_Modalidades(registro, QStringLiteral("ML.DESCMODLEI"))
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO")) + QStringLiteral(" ORDER BY CONTRATO_KWIM, NUMOBRA_KWIM");
}

} // namespace EXEOBRAS_2024_

void TdmGERA2024::GeraOBRA_EXEOBRAS()
{
    using namespace EXEOBRAS_2024_;
    if (!ContratosObra::Iniciar_Arquivo(*this))
        return;
    {
        const TBasesAnteriores bases(*this);
        const TValores valores = ContratosObra::Valores(*this);
        Abrir_Consulta(Sql(10), CdsAux, valores);
        Abrir_Consulta(Sql(20), CdsAux1, valores);
        const auto gravar = [this](int registro) {
            return [this, registro](TClientDataSet& cds) {
                ContratosObra::Gravar_Execucao(*this, cds, registro, tabelas());
                return true;
            };
        };
        ContratosObra::Percorrer_Registro_10(*this, gravar(10));
        ContratosObra::Percorrer_Registro_20(*this, gravar(20));
        CdsAux1.Close();
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
