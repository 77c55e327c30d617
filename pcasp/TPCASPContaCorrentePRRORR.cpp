// The current-account key columns of the PR, RO and RR charts.
#include "pcasp/ContaCorrenteComum.h"
#include "pcasp/TPCASP.h"

#include <functional>

using ContaCorrente::TLinha;

namespace TPCASPContaCorrentePRRORR_ {

TLinha linhaPR(int tipo)
{
    switch (tipo) {
    case 0: return {"UG, BALCO, ISF", "UG, BALCO, VINGRUPO, VINCODIGO, [ISF]", "="};
    case 2:
        return {"UG, BALCO, BANCO, AGENCIA, CONTA, DVAGENCIA, CONTA_XML, DVCONTA_XML, FONGRUPO, VINGRUPO, VINCODIGO"};
    case 3: return {"UG, BALCO, FORN_TIPO, FORN_IDENT, VINGRUPO, VINCODIGO, ISF", "", "="};
    case 9:
        return {"UG, BALCO, CDCATEC, CODLO, UO, UE, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO, VINGRUPO, "
                "VINCODIGO, DATA_XML, ANO_DOC, NDOC, TPEM_NDOC, LICIT, NUMLIC, REGIMEDESPESA, FORN_TIPO, FORN_IDENT"};
    case 14: return {"UG, BALCO, UO, UE, DATA_XML, ANO_DOC, NDOC"};
    case 15: return {"UG, BALCO, CODLO, UO, UE, DATA_XML, ANO_DOC, NDOC"};
    default: return {};
    }
}

const char* const kFontesRO16 = "UG, BALCO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, ISF";
const char* const kSelecaoFontesRO16 = "UG, BALCO, FONGRUPO, [FONCODIGO-00], [FONRO], VINGRUPO, VINCODIGO, [ISF]";

TLinha linhaRO(int tipo, int ano)
{
    if (ano <= 2016) {
        switch (tipo) {
        case 0: return {"UG, BALCO, ISF"};
        case 1: return {kFontesRO16, kSelecaoFontesRO16};
        case 2: return {"UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, ISF"};
        case 3: return {"UG, BALCO, FORN_TIPO, FORN_IDENT, ISF"};
        case 4: return {"UG, BALCO, CODRE, ISF"};
        default: return {};
        }
    }
    if (ano <= 2020) {
        switch (tipo) {
        case 0:
        case 1: return {"UG, BALCO, ISF"};
        case 2: return {"UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, ISF"};
        case 3:
        case 9:
        case 10:
        case 11:
        case 13: return {kFontesRO16, kSelecaoFontesRO16};
        case 4: return {"UG, BALCO, CODRE, ISF"};
        case 6: return {"UG, BALCO, FORN_TIPO, FORN_IDENT, ISF"};
        default: return {};
        }
    }
    if (ano <= 2023) {
        switch (tipo) {
        case 0: return {"UG, BALCO, ISF"};
        case 1:
            return {"UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, CODRE",
                    "UG, BALCO, [ISF], FONINDUSO, FONGRUPO, FONCODIGO, FONRO, CODRE"};
        case 2:
            return {"UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO",
                    "UG, BALCO, [ISF], FONINDUSO, FONGRUPO, FONCODIGO, FONRO"};
        case 3:
            return {"UG, BALCO, CODLO, CDCATEC, CDPROJATIV, FONINDUSO, FONGRUPO, FONCODIGO, FONRO",
                    "UG, BALCO, CODLO, [ISF], CDCATEC, CDPROJATIV, FONINDUSO, FONGRUPO, FONCODIGO, FONRO"};
        case 4: return {"UG, BALCO, DESALD"};
        case 5: return {"UG, BALCO, BANCO, AGENCIA, CONTA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO"};
        case 6: return {"UG, BALCO, FORN_TIPO, FORN_IDENT"};
        case 7: return {"UG, BALCO, NDOC, ANO_DOC"};
        case 8:
            return {"UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, TIPO_MOV",
                    "UG, BALCO, [ISF], FONINDUSO, FONGRUPO, FONCODIGO, FONRO, TIPO_MOV"};
        case 9:
        case 13:
        case 15: return {"UG, BALCO"};
        case 10:
        case 11: return {"UG, BALCO, DIVIDA"};
        case 12: return {"UG, BALCO, ATO_DATA, NUMEROATO, FORN_TIPO, FORN_IDENT"};
        case 14:
            return {"UG, BALCO, CONTRATO, CONVENIO, FORN_TIPO, FORN_IDENT",
                    "UG, BALCO, CONTRATO, ANO_CONTRATO AS ANO_CONTRATO_TCE, CONVENIO, ANO_CONV AS ANO_CONVENIO_TCE, "
                    "FORN_TIPO, FORN_IDENT"};
        case 16: return {"UG, BALCO, ANO_DOC, FORN_TIPO, FORN_IDENT"};
        case 17: return {"UG, BALCO, CDPROJATIV"};
        default: return {};
        }
    }
    const QString f4 = QStringLiteral("FONGRUPO, FONCODIGO, FONINDUSO, FONRO");
    auto l = [](const QString& chave) { return TLinha{chave, QString(), QStringLiteral("=")}; };
    switch (tipo) {
    case 0: return {"UG, BALCO, ISF"};
    case 1: return l("UG, BALCO, " + f4);
    case 2: return l("UG, BALCO, BANCO, AGENCIA, CONTA, " + f4);
    case 3: return l("UG, BALCO, FORN_TIPO, FORN_IDENT, " + f4);
    case 4: return l("UG, BALCO, CODRE");
    case 5: return l("UG, BALCO, CODRE, " + f4 + ", MES");
    case 6:
    case 42: return l("UG, BALCO, CODRE, " + f4);
    case 7:
    case 13: return l("UG, BALCO, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, " + f4);
    case 8:
        return l("UG, BALCO, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, " + f4
                 + ", TIPOATO, TIPO_MOV, DATA_XML, DECRETO, DTREF, TIPO, ATO_DATA, NDOC, DECRETO_DATA");
    case 9:
        return l("UG, BALCO, ANO_DOC, NDOC, TPEM_NDOC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, "
                 + f4 + ", FORN_TIPO, FORN_IDENT, DATA_XML, MES, EXERC_COMPET, REGIMEDESPESA");
    case 11: return l("UG, BALCO, NDOC, DATA_XML, ANO_DOC");
    case 12:
        return l("UG, BALCO, ANO_DOC, PROCESSO, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, " + f4
                 + ", DATA_XML");
    case 14: return l("UG, BALCO, NDOC, ANO_DOC");
    case 15: return l("UG, BALCO, NDOC, NUMLIQ, ANO_DOC, DATA_XML, VENCIMENTO");
    case 17: return l("UG, BALCO, NDOC, ANO_DOC, " + f4 + ", NUMLIQ, EXERC_COMPET, DATA_XML, VENCIMENTO");
    case 18:
    case 20: return l("UG, BALCO, NDOC, ANO_DOC, " + f4 + ", DATA_XML");
    case 19: return l("UG, BALCO, NDOC, ANO_DOC, NUMLIQ, EXERC_COMPET, DTREF, VENCIMENTO, DATA_XML");
    case 24:
    case 26: return l("UG, BALCO, FORN_TIPO, FORN_IDENT, PROCESSO, ANO_CONV, NUMCONV, DTREF");
    case 25:
        if (ano < 2025)
            return {};
        return l("UG, BALCO, FORN_TIPO, FORN_IDENT, PROCESSO, ANO_CONV, NUMCONV, DTREF");
    case 27: return l("UG, BALCO, PROCESSO, ANO_CONV, NUMCONV, DTREF");
    case 28:
        if (ano < 2025)
            return {};
        return {"UG, BALCO, CONTRATO_PNCP, NUMEROATO, ATO_ANO, TIPO_MOV, NUMCONTRATO, ANO_CONTRATO, PROCESSO, FORN_TIPO, "
                "FORN_IDENT",
                "UG, BALCO, CONTRATO_PNCP, ATO_ANO, NUMEROATO, TIPO_MOV, NUMCONTRATO, ANO_CONTRATO, PROCESSO, FORN_TIPO, "
                "FORN_IDENT",
                "="};
    case 29:
    case 30: return l("UG, BALCO, CODLO");
    case 32:
        return l("UG, BALCO, FORN_TIPO, FORN_IDENT, " + f4 + ", ANO_DOC, PROCESSO, ANO_CONTRATO, NUMCONTRATO, DATA_XML");
    case 34:
        return l("UG, BALCO, FORN_TIPO, FORN_IDENT, TIPO_RECURSO, CDFUNCAO, CDSUBFUNCAO, CDCATEC, TIPO_MOV, " + f4
                 + ", EXERC_COMPET");
    case 35: return l("UG, BALCO, FORN_TIPO, FORN_IDENT, " + f4);
    case 36:
        return l("UG, BALCO, TIPO_MOV, EXERC_COMPET, MES, ESTORNO, CODCONTRIBUICAO, " + f4 + ", DIVIDACONSOLIDADA");
    case 38: return l("UG, BALCO, EXERC_COMPET, MES, ESTORNO, TIPO_MOV, CODCONTRIBUICAO, CODRE");
    case 39:
        return l("UG, BALCO, NDOC, ANO_DOC, " + f4 + ", NUMLIQ, EXERC_COMPET, DTREF, VENCIMENTO, DATA_XML");
    case 40: return l("UG, BALCO, " + f4 + ", DIVIDACONSOLIDADA");
    case 41: return l("UG, BALCO, TIPO_MOV, FORN_IDENT, FORN_TIPO, " + f4 + ", DIVIDACONSOLIDADA");
    case 43: return l("UG, BALCO, EXERC_COMPET, MES, ESTORNO, TIPO_MOV, CODRE, " + f4);
    default: return {};
    }
}

// RR: the funding source stands as its court group up to 2018.
TLinha linhaRR(int tipo, const std::function<int()>& ano)
{
    const QString f4 = QStringLiteral("FONINDUSO, FONGRUPO, FONCODIGO, FONRO");
    switch (tipo) {
    case 0: return {"UG, BALCO"};
    case 1:
        if (ano() <= 2018)
            return {"UG, BALCO, FONGRUPO, ISF", "UG, BALCO, [FONGRUPO-TCE], [ISF]", "="};
        return {"UG, BALCO, " + f4 + ", ISF", "", "="};
    case 2:
        return {"UG, FONINDUSO, FONGRUPO, FONCODIGO, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, "
                "CONTA_TIPO, ISF",
                "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, "
                "CONTA_TIPO, [ISF]",
                "="};
    case 3: return {"UG, BALCO, FORN_TIPO, FORN_IDENT, ISF", "UG, BALCO, FORN_IDENT, [ISF]", "="};
    case 4:
        if (ano() <= 2018)
            return {"UG, BALCO, CODRE, FONGRUPO, ISF", "UG, BALCO, CODRE, [FONGRUPO-TCE], [ISF]", "="};
        return {"UG, BALCO, CODRE, " + f4 + ", ISF", "", "="};
    case 5:
    case 6:
        if (ano() <= 2018)
            return {"UG, BALCO, CODRE, FONGRUPO", "UG, BALCO, CODRE, [FONGRUPO-TCE]", "="};
        return {"UG, BALCO, CODRE, " + f4, "", "="};
    case 7:
        if (ano() <= 2018)
            return {"UG, BALCO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO",
                    "UG, BALCO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [FONGRUPO-TCE]", "="};
        return {"UG, BALCO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, " + f4, "", "="};
    case 8:
        if (ano() <= 2018)
            return {"UG, BALCO, NUMEROATO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO, "
                    "DECRETO_TIPOALT",
                    "UG, BALCO, NUMEROATO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, "
                    "[FONGRUPO-TCE], DECRETO_TIPOALT",
                    "="};
        return {"UG, BALCO, NUMEROATO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, " + f4
                    + ", DECRETO_TIPOALT",
                "", "="};
    case 9: return {"UG, BALCO, CODLO, UO, NDOC, ANO_DOC", "UG, BALCO, CODLO, UO, NDOC", "="};
    case 10:
        return {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, ANO_DOC", "UG, BALCO, CODLO, UO, DATA_XML, NDOC, ANO_DOC",
                "="};
    case 11:
        return {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NUMLIQ", "UG, BALCO, CODLO, UO, DATA_XML, NDOC, NUMLIQ",
                "="};
    case 12:
        if (ano() <= 2018)
            return {"UG, BALCO, CODLO, UO, NDOC, ANO_DOC, ORDPGSEQ, FONGRUPO, VINGRUPO, VINCODIGO, DATA_XML, BANCO, "
                    "AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO",
                    "UG, BALCO, CODLO, UO, NDOC, ORDPGSEQ, [FONGRUPO-TCE], VINGRUPO, VINCODIGO, DATA_XML, BANCO, AGENCIA, "
                    "DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO",
                    "="};
        return {"UG, BALCO, CODLO, UO, NDOC, ANO_DOC, ORDPGSEQ, " + f4
                    + ", VINGRUPO, VINCODIGO, DATA_XML, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, "
                      "NUMLIQ, FORN_IDENT",
                "UG, BALCO, CODLO, UO, NDOC, ORDPGSEQ, " + f4
                    + ", VINGRUPO, VINCODIGO, DATA_XML, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, "
                      "NUMLIQ, FORN_IDENT",
                "="};
    case 13:
        return {"UG, BALCO, CODLO, UO, DTREF, ANO_DOC, NDOC, NDOC_TIPO",
                "UG, BALCO, CODLO, UO, DTREF, NDOC, ANO_DOC, NDOC_TIPO", "="};
    case 14:
        return {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, TPEM_NDOC",
                "UG, BALCO, CODLO, UO, DATA_XML, NDOC, ANO_DOC, TPEM_NDOC", "="};
    case 15:
        return {"UG, BALCO, CODLO, UO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, DVAGENCIA, FORN_IDENT, FONINDUSO, "
                "FONGRUPO, FONCODIGO, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ORDPGSEQ, NDOC_TIPO",
                "",
                "UG, BALCO, CODLO, UO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, DVAGENCIA, FORN_IDENT, FONGRUPO, "
                "FONCODIGO, FONINDUSO, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ORDPGSEQ, NDOC_TIPO"};
    case 16:
        return {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NUMLIQ, NDOC_TIPO",
                "UG, BALCO, CODLO, UO, DATA_XML, NDOC, ANO_DOC, NUMLIQ, NDOC_TIPO", "="};
    case 17:
        return {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, FORN_TIPO, FORN_IDENT, ANO_DOC",
                "UG, BALCO, CODLO, UO, DATA_XML, NDOC, FORN_IDENT, ANO_DOC", "="};
    case 18: return {"UG, BALCO, ORGAORECEBEDOR", "", "="};
    case 19: return {"UG, BALCO, ORGAOCONCESSOR", "", "="};
    case 20:
    case 21: return {"UG, BALCO, ISF", "", "="};
    default: return {};
    }
}

bool modoAouSouG(const QString& modo)
{
    return modo == QLatin1String("A") || modo == QLatin1String("S") || modo == QLatin1String("G");
}

} // namespace TPCASPContaCorrentePRRORR_

void TPCASP::CamposContaCorrentePR(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const TLinha l = TPCASPContaCorrentePRRORR_::linhaPR(Tipo);
    if (l.A.isEmpty())
        return;
    ContaCorrente::Responde(ContaCorrente::NotacaoBasica(), l, Modo, Resultado);
}

void TPCASP::CamposContaCorrenteRO(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const int ano = exercicio();
    const TLinha l = TPCASPContaCorrentePRRORR_::linhaRO(Tipo, ano);
    if (l.A.isEmpty())
        return;
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    n.Item(QStringLiteral("FONCODIGO-00"), QStringLiteral("COALESCE(CONDIA_TCE.FONCODIGO,'00')"),
           QStringLiteral("FONCODIGO"))
        .Item(QStringLiteral("FONRO"), QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0)"), QStringLiteral("FONRO"));
    ContaCorrente::Responde(n, l, Modo, Resultado);
}

void TPCASP::CamposContaCorrenteRR(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    if (!TPCASPContaCorrentePRRORR_::modoAouSouG(Modo))
        return;
    // The exercise is read only by the types whose lists change with it.
    const TLinha l = TPCASPContaCorrentePRRORR_::linhaRR(Tipo, [this] { return exercicio(); });
    if (l.A.isEmpty())
        return;
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    n.Item(QStringLiteral("FONGRUPO-TCE"),
           QStringLiteral("CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), NULLIF(FONGRUPO.FONGRUPO, ''), 0) AS INTEGER)"),
           QStringLiteral("FONGRUPO"));
    ContaCorrente::Responde(n, l, Modo, Resultado);
}
