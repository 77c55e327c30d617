// 5.15 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// This year's own: the congener agreement's instrument type (records 10 and
// 30, with its check), the municipal amendment flag and the foreign
// creditor's name (record 12); the rest is EmpenhosMes.
// Records: registro10 (the commitment), registro12 (its creditor),
// registro30 (a late contract or agreement).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

#include "core/Funcoes.h"

namespace EMP_ {

using CamposCds::campo;
using EmpenhosMes::TEmpenho;

TEmpenho registro10(TdmGERA2026& dm, const EmpenhosMes::TConsultas& consultas)
{
    TEmpenho e = EmpenhosMes::Ler_Empenho(
        dm, QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é em: Módulo VELDRA > "
                           "Contas > Empenhos RPPS"));
    const QString instrumento = campo(dm.CdsAux, "CONV_CONGE_TP_INSTR");
    if ((e.despConge == QLatin1String("1") || e.despConge == QLatin1String("4")) && instrumento.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("Tipo de instrumento que fundamenta o repasse"),
                       QStringLiteral("Não informado para o convênio: ") + e.numeroConvenio
                           + QStringLiteral(" (Empenho ") + e.numero + QStringLiteral(")"),
                       QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênis > Aba GAVRO"), false});
    EmpenhosMes::Completar_Empenho(dm, consultas, e);
    // A municipal amendment: exactly one of its kind behind the key.
    const QString emenda = campo(dm.CdsAux, "FK_EP_EMENDA").toInt() > 0
                                   && campo(dm.CdsAux, "EMENDAS_MUNICIPAIS").toInt() == 1
                               ? QStringLiteral("1")
                               : QStringLiteral("2");
    dm.Gravar_Linha(EmpenhosMes::Campos_Empenho(dm, e) + Formata_Campo(QStringLiteral("ST"), 2, instrumento)
                        + Formata_Campo(QStringLiteral("ST"), 8, e.dataConge) + EmpenhosMes::Campos_Licitacao(e)
                        + Formata_Campo(QStringLiteral("TF"), 1, emenda),
                    true);
    return e;
}

// CdsAux2's current row: the commitment's creditor.
void registro12(TdmGERA2026& dm, const TEmpenho& e)
{
    dm.Gravar_Linha(EmpenhosMes::Campos_Credor(dm, e)
                        + Formata_Campo(QStringLiteral("ST"), 120, campo(dm.CdsAux2, "NOMECREDORESTRANGEIRO")),
                    true);
}

void registro30(TdmGERA2026& dm)
{
    dm.Gravar_Linha(EmpenhosMes::Campos_Vinculo(dm)
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(dm.CdsAux4, "CONV_CONGE_TP_INSTR").trimmed())
                        + Formata_Campo(QStringLiteral("DS"), 8, EmpenhosMes::Data(dm.CdsAux4, "DATAASSINATURACONGE")),
                    true);
}

} // namespace EMP_

void TdmGERA2026::GeraAM_EMP()
{
    EmpenhosMes::TAno ano;
    ano.colunas10 = {{QStringLiteral("conv_conge_tp_instr"), QStringLiteral("cv.conv_conge_tp_instr")},
                     {QStringLiteral("fk_ep_emenda"), QStringLiteral("d.fk_ep_emenda")},
                     {QStringLiteral("emendas_municipais"),
                      QStringLiteral("(SELECT COUNT(*) FROM ep_emenda e WHERE e.pk_ep_emenda = d.fk_ep_emenda "
                                     "AND e.esfera_origem = 'MUNICIPAL')")}};
    ano.colunas12 = QStringLiteral(", CASE WHEN f.codtip = '03' THEN f.nome END AS nomecredorestrangeiro");
    ano.ordem12 = QStringLiteral("4");
    ano.contrato30 = QStringLiteral("CAST(NULL AS VARCHAR(2)) AS conv_conge_tp_instr");
    ano.convenio30 = QStringLiteral("CAST(cv.conv_conge_tp_instr AS VARCHAR(2))");
    ano.registro10 = [this](const EmpenhosMes::TConsultas& c) { return EMP_::registro10(*this, c); };
    ano.registro12 = [this](const EmpenhosMes::TEmpenho& e) { EMP_::registro12(*this, e); };
    ano.registro30 = [this] { EMP_::registro30(*this); };
    EmpenhosMes::Gerar(*this, ano);
}
