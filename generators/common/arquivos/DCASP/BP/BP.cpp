// 5.04 BP: the patrimonial balance from its stored sheets. The totals of
// assets (10) and of liabilities and net assets (20) are added here, not read;
// the financial surplus (70) is followed by its funding sources (71).
// Records: 30 to 60 copied column by column and 10 and 20 with their totals
// (the tables of GeraDCASP_BP), registros70e71 (the surplus and its sources).
#include "generators/common/arquivos/DCASP/BP/BP.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "platform/text/Format.h"

namespace BP_ {

using CamposCds::campo;

QString tipo(TClientDataSet& cds)
{
    return Formata_Campo(QStringLiteral("IN"), 2, campo(cds, "TIPO_REGISTRO"));
}

// Every amount added with its own sign, exact to four decimals.
QString total(TClientDataSet& cds, const std::vector<const char*>& colunas, int largura)
{
    Decimal soma;
    for (const char* coluna : colunas)
        soma += cds.FieldByName(QString::fromLatin1(coluna)).AsCurrency();
    return Formata_Campo(QStringLiteral("VL"), largura, Regional::FormatDecimal(u"0.00", soma));
}

// The funding sources of record 71 of CdsAux2's current row.
QString fontes71(TModuloGerador& dm)
{
    const QString fonte23 = campo(dm.CdsAux2, "COD_FONTE_RECURSOS23").trimmed();
    if (dm.perfil().bpFonteTresDigitos)
        return Formata_Campo(QStringLiteral("IN"), 3, campo(dm.CdsAux2, "COD_FONTE_RECURSOS"))
               + Formata_Campo(QStringLiteral("ST"), 7, fonte23 == QLatin1String("0") ? QString() : fonte23);
    return Formata_Campo(QStringLiteral("IN"), 7, campo(dm.CdsAux2, "COD_FONTE_RECURSOS"))
           + (fonte23.size() >= 7 ? Formata_Campo(QStringLiteral("IN"), 7, fonte23)
                                  : Formata_Campo(QStringLiteral("ST"), 7, QStringLiteral(" ")));
}

// The surplus: the current row of CdsAux1; its sources: the sheet in CdsAux2,
// written again under every surplus row. The surplus line always ends; the
// file's last line is the last source of the last surplus row.
void registros70e71(TModuloGerador& dm)
{
    const bool ultimo70 = !dm.PulaLinha;
    dm.Gravar_Linha(tipo(dm.CdsAux1) + dm.Valores_Planilha(dm.CdsAux1, {"VL_TOTAL_SUPDEF_FINANC"}), true);
    if (!dm.CdsAux2.Active() || dm.CdsAux2.IsEmpty())
        return;
    dm.CdsAux2.setIndexFieldNames(QStringLiteral("TIPO_REGISTRO;COD_FONTE_RECURSOS"));
    const int fontes = dm.CdsAux2.RecordCount();
    int n = 0;
    for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        const bool ultima = ultimo70 && ++n == fontes;
        if (dm.CdsAux2.FieldByName(QStringLiteral("VL_SUPDEF_POR_FONTE")).AsCurrency() == Decimal())
            continue;
        dm.Gravar_Linha(tipo(dm.CdsAux2) + fontes71(dm) + dm.Valores_Planilha(dm.CdsAux2, {"VL_SUPDEF_POR_FONTE"}),
                        !ultima);
    }
}

} // namespace BP_

void EscritorDemonstracoes::BP(TModuloGerador& dm)
{
    const QString indice = QStringLiteral("TIPO_REGISTRO");
    auto registro = [&](const char* tipo, std::vector<const char*> colunas) {
        return TModuloGerador::TRegistroDemonstracao{QString::fromLatin1(tipo), indice, [&dm, colunas] {
                                         dm.Gravar_Linha(BP_::tipo(dm.CdsAux1) + dm.Valores_Planilha(dm.CdsAux1, colunas), true);
                                     }};
    };
    auto totalizado = [&](const char* tipo, std::vector<const char*> colunas) {
        return TModuloGerador::TRegistroDemonstracao{QString::fromLatin1(tipo), indice, [&dm, colunas] {
                                         dm.Gravar_Linha(BP_::tipo(dm.CdsAux1) + dm.Valores_Planilha(dm.CdsAux1, colunas)
                                                          + BP_::total(dm.CdsAux1, colunas,
                                                                      dm.perfil().demonstracaoLarguraValor),
                                                      true);
                                     }};
    };
    TModuloGerador::TRegistroDemonstracao superavit{
        QStringLiteral("70"), indice,
        [&dm] { BP_::registros70e71(dm); },
        // The sources' sheet has no warning of its own.
        [&dm] {
            dm.Carregar_XMLForFiles(QStringLiteral("BP_REG71_") + dm.tipoDCASP + QLatin1Char('_') + dm.AnoAtu
                                     + QStringLiteral(".XML"),
                                 dm.CdsAux2);
        }};
    dm.Gravar_Demonstracao(
        {QStringLiteral("BP"),
         QStringLiteral("BALANÇO PATRIMONIAL"),
         QStringLiteral("DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI VISUALIZADO AINDA"),
         QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O "
                        "BALANÇO PATRIMONIAL"),
         {totalizado("10", {"VL_ATV_CIRC_CAIXA", "VL_ATV_CIRC_CRED", "VL_ATV_CIRC_DEMAIS_CRED",
                            "VL_ATV_CIRC_INVEST_APLIC", "VL_ATV_CIRC_ESTOQUES", "VL_ATV_CIRC_MANTI_VENDA",
                            "VL_ATV_CIRC_ATIVO_BIO", "VL_ATV_CIRC_VPD_ANTECIP", "VL_ATV_NCIRC_RLP",
                            "VL_ATV_NCIRC_INVESTIM", "VL_ATV_NCIRC_IMOBILIZADO", "VL_ATV_NCIRC_INTANGIVEL"}),
          totalizado("20", {"VL_PASS_CIRC_OBRIG_TRAB_PREV",  "VL_PASS_CIRC_EMPREST_FINANC",
                            "VL_PASS_CIRC_FORNEC",           "VL_PASS_CIRC_OBRIG_FISCAIS",
                            "VL_PASS_CIRC_TRANSF_FISCAIS",   "VL_PASS_CIRC_PROVISOES",
                            "VL_PASS_CIRC_DEMAIS_OBRIG",     "VL_PASS_NCIRC_OBRIG_TRAB_PREV",
                            "VL_PASS_NCIRC_EMPREST_FINANC",  "VL_PASS_NCIRC_FORNEC",
                            "VL_PASS_NCIRC_OBRIG_FISCAIS",   "VL_PASS_NCIRC_TRANSF_FISCAIS",
                            "VL_PASS_NCIRC_PROVISOES",       "VL_PASS_NCIRC_DEMAIS_OBRIG",
                            "VL_PASS_NCIRC_RESULT_DIF",      "VL_PATLIQ_PATSOC_CAPSOC",
                            "VL_PATLIQ_ADIANTAMENTO",        "VL_PATLIQ_RESERV_CAP",
                            "VL_PATLIQ_AJUSTES",             "VL_PATLIQ_RESERV_LUC",
                            "VL_PATLIQ_DEMAIS_RESERV",       "VL_PATLIQ_RESULT_EXER",
                            "VL_PATLIQ_RESULT_EXER_ANT",     "VL_PATLIQ_ACOES_COTAS"}),
          registro("30", {"VL_ATIVO_FINANC", "VL_ATIVO_PERM", "VL_TOT_ATV_FINAN_PERM"}),
          registro("40", {"VL_PASS_FINANC", "VL_PASS_PERM", "VL_TOT_PASS_FINAN_PERM"}),
          registro("50", {"VL_SALDO_PATRIM"}),
          registro("60", {"VL_ATOS_ATV_GAR_CONTRGAR", "VL_ATOS_ATV_DIREIT_CONV", "VL_ATOS_ATV_DIREIT_CONTR",
                          "VL_ATOS_ATV_DEMAN_JUDIC", "VL_ATOS_ATV_OUTROS", "VL_ATOS_PASS_GAR_CONTRGAR",
                          "VL_ATOS_PASS_OBRIG_CONV", "VL_ATOS_PASS_OBRIG_CONTR", "VL_ATOS_PASS_DEMAN_JUDIC",
                          "VL_ATOS_PASS_OUTROS"}),
          superavit}});
    dm.CdsAux2.Close();
}

void Escritores::GeraDCASP_BP(TModuloGerador& dm) { EscritorDemonstracoes::BP(dm); }
