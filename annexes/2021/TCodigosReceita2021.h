#pragma once
// The revenue classification codes the annexes of 2021 print in their lines,
// use as data keys and put in their conditions, in dotted notation: the
// chart in force until 2021, or the one from 2022.
#include <QString>

struct TCodigosReceita2021 {
    // Assigns every field the code of the exercise's chart.
    void carregaCodigosReceita(int exercicio);

    // The suffixes .1 to .8 of a tax family: principal, fines and interest,
    // active debt, its fines and interest, fines, interest, fines and
    // interest of the active debt.
    QString recIPTU_Geral, recIPTU_Principal, recIPTU_MultasJuros, recIPTU_DivAtiva, recIPTU_MultasJurosDivAtiva,
        recIPTU_Multas, recIPTU_Juros, recIPTU_MultasDivAtiva, recIPTU_JurosDivAtiva;
    QString recITBI_Geral, recITBI_Principal, recITBI_MultasJuros, recITBI_DivAtiva, recITBI_MultasJurosDivAtiva,
        recITBI_Multas, recITBI_Juros, recITBI_MultasDivAtiva, recITBI_JurosDivAtiva;
    QString recISS_Geral, recISS_Principal, recISS_MultasJuros, recISS_DivAtiva, recISS_MultasJurosDivAtiva,
        recISS_Multas, recISS_Juros, recISS_MultasDivAtiva, recISS_JurosDivAtiva;
    QString recAdicISS_Geral, recAdicISS_Principal, recAdicISS_MultasJuros, recAdicISS_DivAtiva,
        recAdicISS_MultasJurosDivAtiva, recAdicISS_Multas, recAdicISS_Juros, recAdicISS_MultasDivAtiva,
        recAdicISS_JurosDivAtiva;
    QString recITR_Geral, recITR_Principal, recITR_MultasJuros, recITR_DivAtiva, recITR_MultasJurosDivAtiva,
        recITR_Multas, recITR_Juros, recITR_MultasDivAtiva, recITR_JurosDivAtiva;
    QString recIRRF_Trabalho, recIRRF_OutrosRendimentos;
    QString recCotaParte_FPM_Mensal, recCotaParte_FPM_dezembro, recCotaParte_FPM_julho, recCotaParte_ITR,
        recCotaParte_OperCred, recCotaParte_ICMS, recCotaParte_IPVA, recCotaParte_IPI;
    QString recTransf_Financ_ICMS;
    QString recTransf_FUNDEB, recTransf_FUNDEB_VAAT;
    QString recRendimentos_Aplic_Financ1, recRendimentos_Aplic_Financ2;
    // From 2022: the fuel retail tax's active debt (no principal), and the
    // financial aid for the ICMS tax-credit grant.
    QString recIVVC_Geral, recIVVC_DivAtiva, recIVVC_MultasJurosDivAtiva, recIVVC_MultasDivAtiva,
        recIVVC_JurosDivAtiva;
    QString recCotaParte_AuxFinan, recAuxFinanceiro;
};
