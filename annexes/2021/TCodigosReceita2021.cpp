/*
 * Fills the revenue codes of one exercise by choosing between two charts, each call stating the
 * older code first and the newer one second. The five tax families get only their base code from
 * the chart, and their eight details are derived from it. The remaining codes are written out in
 * full. Loading must come before the annex lines or the deduction prefixes are built, since both
 * read these fields.
 */
#include "annexes/2021/TCodigosReceita2021.h"

void TCodigosReceita2021::carregaCodigosReceita(int exercicio)
{
    // The chart changes between 2021 and 2022: 2021 and anything earlier take the first code of
    // each pair, 2022 and later the second.
    const bool novo = exercicio >= 2022;
    const auto c = [novo](const char* ate2021, const char* desde2022) {
        return QString::fromLatin1(novo ? desde2022 : ate2021);
    };
    // A family's base code and its eight details, one level below.
    const auto familia = [](const QString& base, QString* campos[9]) {
        *campos[0] = base;
        // For base 1.1.1.8.01.1, position 1 gives 1.1.1.8.01.1.1 and position 8 gives
        // 1.1.1.8.01.1.8.
        for (int i = 1; i <= 8; ++i)
            *campos[i] = base + QLatin1Char('.') + QString::number(i);
    };
    // The position in the array is the suffix of the code, so the order here is part of the data:
    // swapping two entries would exchange their codes without any compile error. The same holds
    // for the four arrays below.
    QString* iptu[] = {&recIPTU_Geral,  &recIPTU_Principal,      &recIPTU_MultasJuros,
                       &recIPTU_DivAtiva, &recIPTU_MultasJurosDivAtiva, &recIPTU_Multas,
                       &recIPTU_Juros,  &recIPTU_MultasDivAtiva, &recIPTU_JurosDivAtiva};
    QString* itbi[] = {&recITBI_Geral,  &recITBI_Principal,      &recITBI_MultasJuros,
                       &recITBI_DivAtiva, &recITBI_MultasJurosDivAtiva, &recITBI_Multas,
                       &recITBI_Juros,  &recITBI_MultasDivAtiva, &recITBI_JurosDivAtiva};
    QString* iss[] = {&recISS_Geral,  &recISS_Principal,      &recISS_MultasJuros,
                      &recISS_DivAtiva, &recISS_MultasJurosDivAtiva, &recISS_Multas,
                      &recISS_Juros,  &recISS_MultasDivAtiva, &recISS_JurosDivAtiva};
    QString* adic[] = {&recAdicISS_Geral,  &recAdicISS_Principal,      &recAdicISS_MultasJuros,
                       &recAdicISS_DivAtiva, &recAdicISS_MultasJurosDivAtiva, &recAdicISS_Multas,
                       &recAdicISS_Juros,  &recAdicISS_MultasDivAtiva, &recAdicISS_JurosDivAtiva};
    QString* itr[] = {&recITR_Geral,  &recITR_Principal,      &recITR_MultasJuros,
                      &recITR_DivAtiva, &recITR_MultasJurosDivAtiva, &recITR_Multas,
                      &recITR_Juros,  &recITR_MultasDivAtiva, &recITR_JurosDivAtiva};
    familia(c("1.1.1.8.01.1", "1.1.1.2.50.0"), iptu);
    familia(c("1.1.1.8.01.4", "1.1.1.2.53.0"), itbi);
    familia(c("1.1.1.8.02.3", "1.1.1.4.51.1"), iss);
    familia(c("1.1.1.8.02.4", "1.1.1.4.51.2"), adic);
    // This family has the same base in both charts, as do the two IRRF codes.
    familia(c("1.1.1.2.01.1", "1.1.1.2.01.1"), itr);

    recIRRF_Trabalho = c("1.1.1.3.03.1.1", "1.1.1.3.03.1.1");
    recIRRF_OutrosRendimentos = c("1.1.1.3.03.4.1", "1.1.1.3.03.4.1");
    recCotaParte_FPM_Mensal = c("1.7.1.8.01.2.1", "1.7.1.1.51.1.1");
    recCotaParte_FPM_dezembro = c("1.7.1.8.01.3.1", "1.7.1.1.51.2.1");
    recCotaParte_FPM_julho = c("1.7.1.8.01.4.1", "1.7.1.1.51.3.1");
    recCotaParte_ITR = c("1.7.1.8.01.5.1", "1.7.1.1.52.0.1");
    recCotaParte_OperCred = c("1.7.1.8.01.8.1", "1.7.1.1.55.0.1");
    recCotaParte_ICMS = c("1.7.2.8.01.1.1", "1.7.2.1.50.0.1");
    recCotaParte_IPVA = c("1.7.2.8.01.2.1", "1.7.2.1.51.0.1");
    recCotaParte_IPI = c("1.7.2.8.01.3.1", "1.7.2.1.52.0.1");
    recTransf_Financ_ICMS = c("1.7.1.8.06.1.1", "1.7.1.9.51.0.1");
    recTransf_FUNDEB = c("1.7.5.8.01.1.1", "1.7.5.1.50.0.1");
    recTransf_FUNDEB_VAAT = c("1.7.1.8.09.1.1", "1.7.1.5.50.0.1");
    recRendimentos_Aplic_Financ1 = c("1.3.2.1.00.1.1", "1.3.2.1.01.0.1");
    recRendimentos_Aplic_Financ2 = c("1.3.2.1.00.5.1", "1.3.2.1.05.0.1");

    // Only the chart from 2022 has these; before, they stay empty.
    const auto novos = [novo](const char* codigo) { return novo ? QString::fromLatin1(codigo) : QString(); };
    // These are assigned even for the older chart, so reloading an object from 2022 to 2021 clears
    // them instead of leaving stale codes.
    recIVVC_Geral = novos("1.1.1.4.52.0");
    recIVVC_DivAtiva = novos("1.1.1.4.52.0.3");
    recIVVC_MultasJurosDivAtiva = novos("1.1.1.4.52.0.4");
    recIVVC_MultasDivAtiva = novos("1.1.1.4.52.0.7");
    recIVVC_JurosDivAtiva = novos("1.1.1.4.52.0.8");
    recCotaParte_AuxFinan = novos("1.7.1.9.61.0.1");
    recAuxFinanceiro = novos("1.7.1.96.1.0");
}
