/*
 * Assigns the revenue codes of the year to the fields that the annexes read. Five tax families
 * share one suffix scheme and are filled through familia from a root code; the remaining codes are
 * written out one by one. The 2023 module runs this first and then alters some of the results, so
 * the endings set here matter to it as well.
 */
#include "annexes/2024/TCodigosReceita2024.h"

#include <array>

namespace TCodigosReceita2024_ {

// A tax family: the whole family and its suffixes .1 to .8 in field order.
void familia(const QString& raiz, QString& geral, const std::array<QString*, 8>& sufixos)
{
    geral = raiz;
    // The position in the array decides the suffix: for the root 1.1.1.2.50.0 the first field gets
    // 1.1.1.2.50.0.1 and the eighth 1.1.1.2.50.0.8. Swapping two fields in a call below swaps
    // their codes without any error.
    for (size_t i = 0; i < sufixos.size(); ++i)
        *sufixos[i] = raiz + QLatin1Char('.') + QString::number(int(i) + 1);
}

} // namespace TCodigosReceita2024_

void TCodigosReceita2024::carregaCodigosReceita()
{
    using TCodigosReceita2024_::familia;
    familia(QStringLiteral("1.1.1.2.50.0"), recIPTU_Geral,
            {&recIPTU_Principal, &recIPTU_MultasJuros, &recIPTU_DivAtiva, &recIPTU_MultasJurosDivAtiva,
             &recIPTU_Multas, &recIPTU_Juros, &recIPTU_MultasDivAtiva, &recIPTU_JurosDivAtiva});
    familia(QStringLiteral("1.1.1.2.53.0"), recITBI_Geral,
            {&recITBI_Principal, &recITBI_MultasJuros, &recITBI_DivAtiva, &recITBI_MultasJurosDivAtiva,
             &recITBI_Multas, &recITBI_Juros, &recITBI_MultasDivAtiva, &recITBI_JurosDivAtiva});
    familia(QStringLiteral("1.1.1.4.51.1"), recISS_Geral,
            {&recISS_Principal, &recISS_MultasJuros, &recISS_DivAtiva, &recISS_MultasJurosDivAtiva, &recISS_Multas,
             &recISS_Juros, &recISS_MultasDivAtiva, &recISS_JurosDivAtiva});
    // This root differs from the ISS one just in its last digit, so a condition cut at 1.1.1.4.51
    // would take both families.
    familia(QStringLiteral("1.1.1.4.51.2"), recAdicISS_Geral,
            {&recAdicISS_Principal, &recAdicISS_MultasJuros, &recAdicISS_DivAtiva, &recAdicISS_MultasJurosDivAtiva,
             &recAdicISS_Multas, &recAdicISS_Juros, &recAdicISS_MultasDivAtiva, &recAdicISS_JurosDivAtiva});
    familia(QStringLiteral("1.1.1.2.01.1"), recITR_Geral,
            {&recITR_Principal, &recITR_MultasJuros, &recITR_DivAtiva, &recITR_MultasJurosDivAtiva, &recITR_Multas,
             &recITR_Juros, &recITR_MultasDivAtiva, &recITR_JurosDivAtiva});

    // The fuel retail tax is left only as active debt.
    recIVVC_Geral = QStringLiteral("1.1.1.4.52.0");
    // The suffixes 3, 4, 7 and 8 are those familia gives to the same active debt fields; familia
    // itself would need all eight.
    recIVVC_DivAtiva = QStringLiteral("1.1.1.4.52.0.3");
    recIVVC_MultasJurosDivAtiva = QStringLiteral("1.1.1.4.52.0.4");
    recIVVC_MultasDivAtiva = QStringLiteral("1.1.1.4.52.0.7");
    recIVVC_JurosDivAtiva = QStringLiteral("1.1.1.4.52.0.8");

    // These are full codes ending in the suffix .1, with no family root kept beside them.
    recIRRF_Trabalho = QStringLiteral("1.1.1.3.03.1.1");
    recIRRF_Capital = QStringLiteral("1.1.1.3.03.2.1");
    recIRRF_OutrosRendimentos = QStringLiteral("1.1.1.3.03.4.1");

    // The monthly and December shares differ in the sixth part, 1 against 2, so a shorter prefix
    // would add them together.
    recCotaParte_FPM_Mensal = QStringLiteral("1.7.1.1.51.1.1");
    recCotaParte_FPM_dezembro = QStringLiteral("1.7.1.1.51.2.1");
    recCotaParte_ITR = QStringLiteral("1.7.1.1.52.0.1");
    recCotaParte_OperCred = QStringLiteral("1.7.1.1.55.0.1");
    recCotaParte_AuxFinan = QStringLiteral("1.7.1.9.61.0.1");
    recCotaParte_ICMS = QStringLiteral("1.7.2.1.50.0.1");
    recCotaParte_IPVA = QStringLiteral("1.7.2.1.51.0.1");
    recCotaParte_IPI = QStringLiteral("1.7.2.1.52.0.1");
    recCotaParte_TRANSF_COMP_PERDA_ICMS = QStringLiteral("1.7.2.9.53.0.1");

    // The "._" ending is printed as it is; conditions use the first seven digits.
    recTransf_FUNDEB = QStringLiteral("1.7.5.1.50.0._");
    // The seven digits of 1.7.5.1.50.0._ are 1751500. The 2023 module turns the last character
    // into X only where it is an underscore, so the ending has to stay on these ten codes.
    recTransf_FUNDEB_VAAT = QStringLiteral("1.7.1.5.50.0._");
    recTransf_FUNDEB_VAAF = QStringLiteral("1.7.1.5.51.0._");
    recTransf_FUNDEB_VAAR = QStringLiteral("1.7.1.5.52.0._");
    recRessarcFundeb = QStringLiteral("1.9.2.2.51.0._");
    recRendimentos_Aplic_Financ01 = QStringLiteral("1.3.2.1.01.0._");
    recRendimentos_Aplic_Financ02 = QStringLiteral("1.3.2.1.02.0._");
    recRendimentos_Aplic_Financ03 = QStringLiteral("1.3.2.1.03.0._");
    recRendimentos_Aplic_Financ05 = QStringLiteral("1.3.2.1.05.0._");
    recRendimentos_Aplic_Financ99 = QStringLiteral("1.3.2.9.99.0._");
}
