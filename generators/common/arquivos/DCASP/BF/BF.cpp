// 5.03 BF: the financial balance, receipts (10) and expenditures (20), from
// the stored sheets; each row's amounts must add up to its total.
#include "generators/common/arquivos/DCASP/BF/BF.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "platform/text/Format.h"

namespace BF_ {

const QString kResolver = QStringLiteral(
    "CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O BALANÇO FINANCEIRO");

// The sum of the row's amounts, exact to four decimals.
Decimal soma(TClientDataSet& cds, const std::vector<const char*>& colunas)
{
    Decimal total;
    for (const char* coluna : colunas)
        total += cds.FieldByName(QString::fromLatin1(coluna)).AsCurrency();
    return total;
}

QString texto(const Decimal& valor)
{
    return Regional::FormatDecimal(u",0.00", valor);
}

} // namespace BF_

void EscritorDemonstracoes::BF(TModuloGerador& dm)
{
    // The sheet's column of the receipts bound to social assistance is
    // named differently by each year's accounting module.
    const QByteArray assistencia = dm.perfil().colunaBFAssistenciaSocial.toLatin1();
    // `rotulo` and `rotuloTotal` word the total check of the record.
    auto registro = [&dm](const char* tipo, std::vector<const char*> colunas, const char* total, const char* rotulo,
                           const char* rotuloTotal) {
        return TModuloGerador::TRegistroDemonstracao{
            QString::fromLatin1(tipo), QStringLiteral("TIPO_REGISTRO"), [&dm, colunas, total, rotulo, rotuloTotal] {
                const Decimal soma = BF_::soma(dm.CdsAux1, colunas);
                const Decimal informado = dm.CdsAux1.FieldByName(QString::fromLatin1(total)).AsCurrency();
                if (soma != informado)
                    dm.Gravar_Log({QStringLiteral("BALANÇO FINANCEIRO"),
                                QStringLiteral("BF - ") + QString::fromUtf8(rotulo)
                                    + QStringLiteral(" - INCONSISTENTE")
                                    + (dm.perfil().bfInconsistenciaComSomas
                                           ? QStringLiteral(" - SOMA DOS CAMPOS: ") + BF_::texto(soma)
                                                 + QStringLiteral(", ") + QString::fromUtf8(rotuloTotal)
                                                 + QStringLiteral(": ") + BF_::texto(informado)
                                           : QString()),
                                BF_::kResolver, false});
                std::vector<const char*> campos = colunas;
                campos.push_back(total);
                dm.Gravar_Linha(Formata_Campo(QStringLiteral("IN"), 2, CamposCds::campo(dm.CdsAux1, "TIPO_REGISTRO"))
                                 + dm.Valores_Planilha(dm.CdsAux1, campos),
                             dm.PulaLinha);
            }};
    };
    dm.Gravar_Demonstracao(
        {QStringLiteral("BF"),
         QStringLiteral("BALANÇO FINANCEIRO"),
         QStringLiteral("DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI VISUALIZADO AINDA"),
         BF_::kResolver,
         {registro("10",
                   {"VL_RECORC_RECUR_NAO_VINC",      "VL_RECORC_RECUR_VINC_EDU",       "VL_RECORC_RECUR_VINC_SAU",
                    assistencia.constData(),         "VL_RECORC_DEMAIS_VINC_TRANSF",   "VL_RECORC_DEMAIS_VINC_LEGAIS",
                    "VL_RECORC_OUTRAS_VINC",         "VL_RECORC_RECUR_VINC_RPPS_CAP",  "VL_RECORC_RECUR_VINC_RPPS_REP",
                    "VL_RECORC_RECUR_VINC_RPPS_TAXA", "VL_TRANSF_FINAN_EXEC_ORC",      "VL_TRANSF_FINAN_IND_EXEC_ORC",
                    "VL_TRANSF_FINAN_APORTES_RPPS",  "VL_RECORC_RESG_INV_APLIC_FINAN", "VL_DESBLOQ_VALOR_CAIXA",
                    "VL_INSCRICAO_RPNP",             "VL_INSCRICAO_RPP",               "VL_DEPO_RESTIT_VINC",
                    "VL_OUTROS_RECEB_EXTRAORC",      "VL_SALDO_EX_ANT_CX_EQUI_CX",     "VL_SALDO_EXERC_ANT_CAIXA_RPPS",
                    "VL_SALDO_EX_ANT_DP_REST_VINC"},
                   "VL_TOTAL_INGRESSOS", "INGRESSOS", "TOTAL INGRESSO"),
          registro("20",
                   {"VL_DESORC_RECUR_NAO_VINC",      "VL_DESORC_RECUR_VINC_EDU",      "VL_DESORC_RECUR_VINC_SAU",
                    "VL_DESORC_RECUR_VINC_ASSISTSOC", "VL_DESORC_DEMAIS_VINC_TRANSF", "VL_DESORC_DEMAIS_VINC_LEGAIS",
                    "VL_DESORC_OUTRAS_VINC",         "VL_DESORC_RECUR_VINC_RPPS_CAP", "VL_DESORC_RECUR_VINC_RPPS_REP",
                    "VL_DESORC_RECUR_VINC_RPPS_TAXA", "VL_TRANSF_FINAN_EXEC_ORC",     "VL_TRANSF_FINAN_IND_EXEC_ORC",
                    "VL_TRANSF_FINAN_APORTES_RPPS",  "VL_TRANSF_INV_APLIC_FINAN",     "VL_DESBLOQ_VALOR_CAIXA",
                    "VL_PAGTO_RPNP",                 "VL_PAGTO_RPP",                  "VL_PAGTO_DEPO_RESTIT_VINC",
                    "VL_OUTROS_PAGTO_EXTRAORC",      "VL_SALDO_EX_ATU_CX_EQ_CX",      "VL_SALDO_EXERC_ANT_CAIXA_RPPS",
                    "VL_SALDO_EX_ATU_DP_REST_VINC"},
                   "VL_TOTAL_DISPENDIOS", "DISPÊNDIOS", "TOTAL DISPENDIOS")}});
}

void Escritores::GeraDCASP_BF(TModuloGerador& dm) { EscritorDemonstracoes::BF(dm); }
