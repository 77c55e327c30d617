// The 2023 forms of the checks that the newer layouts widened. Unlike 2024:
// the processes' check warns of a ratified process without its notice's
// publication and probes only the works' table definitions, and no check
// repairs anything (no court class of the processes, no units of measure,
// no links of the contracts' items and persons); the apportionment check
// logs one row with the year's texts instead of the orders' list.
#include "generators/2023/TdmGera2023.h"

namespace Verificacoes_2023_ {

using TValores = TMotorGerador::TValores;

// The conditions of `alias` on the run's entity and client base.
QString Do_Escopo(const QString& alias, int empresa, TValores& valores)
{
    valores.emplace_back(QStringLiteral("EMPRESA"), Variant(qint64(empresa)));
    return QStringLiteral(" AND ") + alias + QStringLiteral(".EMPRESA = :EMPRESA ") + TModuloVerificacoes::SQL_Da_Base(alias);
}

} // namespace Verificacoes_2023_

void TdmGera2023::Verificar_Processo_Licitatorio()
{
    Verificar_Formato_Processo();

    // The processes ratified in the month, of the exercise, whose court
    // class is set and not "1", without the publication of their notice:
    // the procurement files will leave them out.
    TValores v{{QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}, {QStringLiteral("ANO"), Variant(AnoAtu)}};
    const QString escopo = Verificacoes_2023_::Do_Escopo(QStringLiteral("C"), CodEntidade, v);
    Para_Cada_Linha(QStringLiteral("SELECT C.EMPRESA, C.PROCLIC, C.LICIT FROM CADLIC C "
                                   "WHERE C.COMP = '3' AND C.DTHOM IS NOT NULL AND C.ANO = :ANO "
                                   "AND EXTRACT(MONTH FROM C.DTHOM) = :MES "
                                   "AND COALESCE(TRIM(C.EXECUCAO_OBRA), '') NOT IN ('', '1') "
                                   "AND NOT EXISTS (SELECT 1 FROM PUBLICLIC P WHERE P.NUMLIC = C.NUMLIC "
                                   "AND P.DB IS NOT DISTINCT FROM C.DB AND P.EDITAL = 'S')")
                        + escopo + QStringLiteral(" ORDER BY C.EMPRESA, C.PROCLIC"),
                    v, [this] {
                        Gravar_Log({QStringLiteral("Processo Licitatório não será gerada!"),
                                    QStringLiteral("Não foram encontrado dados da publicação do edital!"),
                                    QStringLiteral("Informar publicação do edital -  Entidade: ")
                                        + Aux8(QStringLiteral("EMPRESA")) + QStringLiteral(" - Proc. Licit.: ")
                                        + Aux8(QStringLiteral("PROCLIC")) + QStringLiteral(" - ")
                                        + Aux8(QStringLiteral("LICIT")),
                                    true});
                    });
    CdsAux8.Close();

    Verificar_Definicao_Tabela("select first 1 lotelic from cadobra", "19562");
}

void TdmGera2023::Verificar_Codigo_Produto() { Verificar_Formato_Produto(); }

void TdmGera2023::Verificar_Codigo_Contrato()
{
    Verificar_Formato_Contrato();
    Verificar_Termos_Contrato(false);
    Verificar_Termos_Contrato(true);
}

std::vector<TLinhaLog> TdmGera2023::Achados_Rateio_Pagamento()
{
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}};
    // The orders paid without apportionment first; only when there is none,
    // those whose apportionment does not add up.
    bool achou = false;
    for (const QString& ordens : {SQL_Ordens_Sem_Rateio(), SQL_Ordens_Rateio_Diferente()}) {
        Para_Cada_Linha(QStringLiteral("SELECT FIRST 1 X.ORDPGSEQ FROM (") + ordens + QStringLiteral(") X"), valores,
                        [&] { achou = true; });
        CdsAux8.Close();
        if (achou)
            break;
    }
    if (!achou)
        return {};
    return {{QStringLiteral("DETALHAMENTOS NÃO SERÃO GERADOS!"), QStringLiteral("EFETUAR RATEIO DE PAGAMENTO!"),
             QStringLiteral("MÓDULO CONTAS >> CONTA CORRENTE >> ORDEM DE PAGAMENTO >> EFETUAR RATEIO DOS CHEQUES "
                            "P/ OS EMPENHOS. Se persistir, ver meses anteriores."),
             false}};
}
