/*
 * Adds up the monthly revenue forecast into six two-month totals and writes them as a single line
 * of six amounts. The database does the summing in one query on CdsAux; the code then only rounds,
 * formats and joins the totals in calendar order.
 */
#include "generators/common/arquivos/IP/MTBIARREC/MTBIARREC.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

void Escritores::GeraIP_MTBIARREC(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    // A month without forecast counts as zero, so one empty month does not
    // drop the other month of its bimester.
    dm.Abrir_Consulta(QStringLiteral("select "
                                     "coalesce(sum(coalesce(p.vjaneiro, 0) + coalesce(p.vfevereiro, 0)), 0) as bim1, "
                                     "coalesce(sum(coalesce(p.vmarco, 0) + coalesce(p.vabril, 0)), 0) as bim2, "
                                     "coalesce(sum(coalesce(p.vmaio, 0) + coalesce(p.vjunho, 0)), 0) as bim3, "
                                     "coalesce(sum(coalesce(p.vjulho, 0) + coalesce(p.vagosto, 0)), 0) as bim4, "
                                     "coalesce(sum(coalesce(p.vsetembro, 0) + coalesce(p.voutubro, 0)), 0) as bim5, "
                                     "coalesce(sum(coalesce(p.vnovembro, 0) + coalesce(p.vdezembro, 0)), 0) as bim6 "
                                     "from prerec p "
                                     "left join recorc r on p.fk_ficharecorc = r.pk_recorc "
                                     "left join tabempresa t on t.empresa = r.empresa "
                                     "where coalesce(p.codre, '') not like '9999%'"),
                      dm.CdsAux);
    // The query aggregates without a GROUP BY, so it returns exactly one row even when no forecast
    // matches; the outer coalesce then makes each total zero instead of null.
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    QString texto;
    // The column name is built from b, so the aliases bim1 to bim6 must stay in step with this
    // loop: b = 3 reads BIM3, May plus June.
    for (int b = 1; b <= 6; ++b)
        texto += Formata_Campo(QStringLiteral("VL"), 14,
                               Formata_Valor(
                                   Arredonda(dm.CdsAux.FieldByName(QStringLiteral("BIM%1").arg(b)).AsFloat(), 2), 2));
    dm.Gravar_Linha(texto, true);
    dm.Proximo_Registro();
    dm.Fechar_Arquivo();
}
