// 5.17 HOMOLIC: the ratification of the month's processes: the ratified
// items with their winners (10), the discounts (20), the reserved record 30,
// the ratification and adjudication dates (40) and the global prices of
// works (50).
// Unlike 2025: the month selects, no submission control, registration type,
// consortium unit or responsibles; dates in 40 and global prices in 50, the
// body two digits wide by the year of ratification; the cited suppliers and
// products go to the submission's persons and items.
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/am/ItensHomologados.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace HOMOLIC_ {
namespace {

using CamposCds::campo;
using ItensHomologados::Cabecalho;

// The ratification and adjudication dates of each process; a price
// registration adjudicates nothing.
QString Selecao40()
{
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END "
                          "AS NATUREZAPROCEDIMENTO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO "
                          "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC ")
           + QLatin1String(RegistrosEdital::kModalidade) + QStringLiteral(" WHERE ")
           + ItensHomologados::Condicoes() + TModuloGerador::SQL_Da_Base({"LIC"})
           // A stable file: the court reads no order.
           + QStringLiteral(" ORDER BY 5, 6, 1");
}

void registro40(TdmGERA2024& dm)
{
    TClientDataSet& cds = dm.CdsAux3;
    const TModuloGerador::TResponsavelEdital r = ItensHomologados::Responsavel(dm, cds);
    const bool registroPreco = campo(cds, "NATUREZAPROCEDIMENTO").trimmed() == QLatin1String("2");
    dm.Gravar_Linha(Cabecalho("TF", "40", "TF", r, cds)
                        + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(cds, "DTHOMOLOGACAO"))
                        + Formata_Campo(QStringLiteral("DS"), 8,
                                        registroPreco ? QString() : CamposCds::data(cds, "DTADJUDICACAO")),
                    true);
}

} // namespace
} // namespace HOMOLIC_

void TdmGERA2024::GeraAM_HOMOLIC()
{
    using HOMOLIC_::campo;
    if (!Abrir_Arquivo(QStringLiteral("5.17 HOMOLIC - Homologação da Licitação")))
        return;
    const TBasesAnteriores bases(*this);
    Contador = 0;
    Verificar_Cota_Reservada();
    const TValores valores = Valores_Licitacoes_Mes();

    // Record 10; the lowest global price of a works process (a public call
    // aside) goes in record 50.
    Abrir_Consulta(ItensHomologados::Selecao10("VLHOMOLOGACAO",
                                               QStringLiteral("JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC ")
                                                   + SQL_Da_Base({"LIC"}),
                                               ""),
                   CdsAux, valores);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const bool global = campo(CdsAux, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("3")
                            && campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() == QLatin1String("4");
        if (!global) {
            Adicionar_Fornecedor_Remessa(campo(CdsAux, "CODIF"));
            ItensHomologados::Registro10(*this, "TF", "QUANTIDADE", "VLHOMOLOGACAO");
            ++Contador;
        }
        Proximo_Registro();
    }
    ItensHomologados::Gravar_Descontos(*this, valores, {.comDocumento = true});
    ItensHomologados::Gravar_Reservado(*this);
    ItensHomologados::Gravar_Por_Linha(*this, HOMOLIC_::Selecao40(), CdsAux3, valores, HOMOLIC_::registro40);
    ItensHomologados::Gravar_Globais(*this, valores, "CF.VATOF");
    ItensHomologados::Terminar(*this);
    Fechar_Arquivo();
}
