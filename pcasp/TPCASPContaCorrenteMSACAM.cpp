// The current-account key columns of the MS, AC and AM charts.
#include "pcasp/ContaCorrenteComum.h"
#include "pcasp/TPCASP.h"

using ContaCorrente::TLinha;

namespace TPCASPContaCorrenteMSACAM_ {

// Each row gives the key first and the select list second. CamposContaCorrenteMS uses these rows
// from 2024 on and admits types 0 to 19, so the empty default row is not reached from there.
TLinha linhaMS(int tipo)
{
    switch (tipo) {
    case 0: return {"UG, BALCO", "", "="};
    case 1: return {"UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, TIPO_MOV", "", "="};
    case 2: return {"UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO", "", "="};
    case 3: return {"UG, BALCO, UE, CDPROJATIV, CDCATEC, FONINDUSO, FONGRUPO, FONCODIGO", "", "="};
    case 4: return {"UG, BALCO, TIPO_RECURSO", "", "="};
    case 5:
        return {"UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, FONINDUSO, FONGRUPO, FONCODIGO", "", "="};
    case 6: return {"UG, BALCO, FORN_TIPO, FORN_IDENT", "", "="};
    case 7: return {"UG, BALCO, UE, ANO_DOC, NDOC, FONINDUSO, FONGRUPO, FONCODIGO", "", "="};
    case 8: return {"UG, BALCO, TIPO_MOV, FONINDUSO, FONGRUPO, FONCODIGO", "", "="};
    case 9: return {"UG, BALCO, ORGAO_TIPO, FONINDUSO, FONGRUPO, FONCODIGO", "", "="};
    case 10: return {"UG, BALCO, DIVIDA_ANO, DIVIDA, ORIGEM, NATUREZA, FORN_TIPO, FORN_IDENT", "", "="};
    case 11: return {"UG, BALCO, ATO_ANO, NUMEROATO, ANO_CONTRATO, NUMCONTRATO, CODCONTRIBUICAO", "", "="};
    case 12:
        // The key has FORN_TIPO before FORN_IDENT and the select list has them the other way
        // round, as in type 13. Code that pairs the two lists by position has to allow for this.
        return {"UG, BALCO, ANO_DOC, PROCESSO, FORN_TIPO, FORN_IDENT",
                "UG, BALCO, ANO_DOC, PROCESSO, FORN_IDENT, FORN_TIPO", "="};
    case 13:
        return {"UG, BALCO, ANO_CONTRATO, NUMCONTRATO, FORN_TIPO, FORN_IDENT, CDFUNCAO, CDSUBFUNCAO, CDCATEC, "
                "FONINDUSO, FONGRUPO, FONCODIGO",
                "UG, BALCO, ANO_CONTRATO, NUMCONTRATO, FORN_IDENT, FORN_TIPO, CDFUNCAO, CDSUBFUNCAO, CDCATEC, "
                "FONINDUSO, FONGRUPO, FONCODIGO",
                "="};
    case 14:
        // FORN_IDENT stands twice in the key and once in the select list. The select list also
        // carries both the contract and the agreement columns, while the key names the contract
        // ones; mode A2 in CamposContaCorrenteMS gives the key with ANO_CONV and NUMCONV in their
        // place.
        return {"UG, BALCO, ANO_CONTRATO, NUMCONTRATO, FORN_IDENT, FORN_TIPO, FORN_IDENT, TIPOATO",
                "UG, BALCO, ANO_CONTRATO, ANO_CONV, NUMCONTRATO, NUMCONV, FORN_IDENT, FORN_TIPO, TIPOATO", "="};
    case 15: return {"UG, BALCO, ATO_ANO, NUMEROATO", "", "="};
    case 16:
        // The name comes from a subquery and appears just in the select list. The third list is
        // written out to leave it off; type 19 does the same with NOME-X19.
        return {"UG, BALCO, EXERC_COMPET, FORN_IDENT, FORN_TIPO",
                "UG, BALCO, EXERC_COMPET, FORN_IDENT, FORN_TIPO, [NOME-X]",
                "UG, BALCO, EXERC_COMPET, FORN_IDENT, FORN_TIPO"};
    case 17: return {"UG, BALCO, CDPROJATIV", "", "="};
    case 18: return {"UG, BALCO, FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO", "", "="};
    case 19:
        return {"UG, BALCO, ANO_DOC, FORN_IDENT, FORN_TIPO, CDFUNCAO, CDSUBFUNCAO, CDCATEC, FONINDUSO, FONGRUPO, "
                "FONCODIGO",
                "UG, BALCO, ANO_DOC, FORN_IDENT, FORN_TIPO, [NOME-X19], CDFUNCAO, CDSUBFUNCAO, CDCATEC, FONINDUSO, "
                "FONGRUPO, FONCODIGO",
                "UG, BALCO, ANO_DOC, FORN_IDENT, FORN_TIPO, CDFUNCAO, CDSUBFUNCAO, CDCATEC, FONINDUSO, FONGRUPO, "
                "FONCODIGO"};
    default: return {};
    }
}

// Indexed directly by type, so position is meaning: rows 4 and 7 are equal, as are 8 and 9, and
// removing a duplicate would shift the types after it. Adjacent literals without a comma form one
// row, which makes ten rows for types 0 to 9.
const char* const kChaveAC[] = {
    "UG, BALCO",
    "UG, BALCO, FORN_TIPO, FORN_IDENT",
    "UG, BALCO, CODRE",
    "UG, BALCO, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO",
    "UG, BALCO, NDOC, ANO_DOC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FORN_IDENT, "
    "FORN_TIPO",
    "UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, FONGRUPO, VINGRUPO, VINCODIGO",
    "UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO",
    "UG, BALCO, NDOC, ANO_DOC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FORN_IDENT, "
    "FORN_TIPO",
    "UG, BALCO, CONTRATO, ANO_CONTRATO",
    "UG, BALCO, CONTRATO, ANO_CONTRATO",
};

// AM: key columns and select list (F3 is where the funding source stands).
TLinha linhaAM(int tipo)
{
    // Types 1 to 5 have keys without BALCO, and 2 to 5 also lack UG, though they select it. From
    // type 6 on, the key starts with UG, BALCO and the select list leaves BALCO out.
    switch (tipo) {
    case 0: return {"UG, BALCO, CODLO, ISF", "UG, BALCO, CODLO, [ISF]", ""};
    case 1: return {"UG, CODLO, F3", "UG, F3", "="};
    case 2: return {"F3, BANCO, AGENCIA, CONTA", "UG, F3, BANCO, AGENCIA, CONTA", "="};
    case 3: return {"BANCO, AGENCIA, CONTA", "UG, BANCO, AGENCIA, CONTA", "="};
    case 4: return {"CODLO, CDCATEC", "UG, CDCATEC", "="};
    case 5: return {"CODRE", "UG, CODRE", "="};
    case 6: return {"UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF", "UG, FORN_IDENT, FORN_TIPO, [NOME], CODIF", "="};
    case 7:
        return {"UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF, NUMLIC, LICIT",
                "UG, FORN_IDENT, FORN_TIPO, [NOME], LICIT, NUMLIC, ANO_DOC, NDOC, CODIF", "="};
    case 8:
        return {"UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF, DATA_XML",
                "UG, FORN_IDENT, FORN_TIPO, [NOME], CODIF, DATA_XML", "="};
    case 9:
        // Same key as type 8, but CODIF is not selected.
        return {"UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF, DATA_XML", "UG, FORN_IDENT, FORN_TIPO, [NOME], DATA_XML",
                "="};
    case 10:
    case 11: return {"UG, BALCO, FORN_TIPO, FORN_IDENT, CODIF", "UG, FORN_IDENT, FORN_TIPO, [NOME]", "="};
    case 12:
        return {"UG, BALCO, FORN_TIPO, FORN_IDENT, CODLO, NDOC",
                "UG, FORN_IDENT, FORN_TIPO, [NOME], ANO_DOC, NDOC, CODIF, CODLO", "="};
    case 13:
        return {"UG, BALCO, CONTRATO, ANO_CONTRATO, CONTRATO_ADIT, CONTRATO_ADIT_ANO, CODIF",
                "UG, [CONTRATO-C], ANO_CONTRATO, CONTRATO_ADIT, CONTRATO_ADIT_ANO, [FORN_IDENT-C], [FORN_TIPO-C], "
                "[NOME-C]",
                "="};
    case 14:
        return {"UG, BALCO, CONTRATO, ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_ADIT, CONTRATO_ADIT_ANO",
                "UG, [CONTRATO-C], ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_ADIT, CONTRATO_ADIT_ANO", "="};
    case 15: return {"UG, BALCO, CODRE", "UG, CODRE, [NOMRE]", "="};
    case 16: return {"UG, BALCO, FORN_TIPO, FORN_IDENT, CODIF", "UG, FORN_TIPO, FORN_IDENT, [NOME], CODIF", "="};
    case 17: return {"UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF, F3", "UG, FORN_IDENT, CODIF, F3", "="};
    case 18: return {"UG, BALCO, FORN_TIPO, FORN_IDENT, CODIF", "UG, FORN_IDENT, CODIF", "="};
    case 19:
        // [CATEC_GRUPO] and [TIPO_RECURSO-F] are computed values without a counterpart in the key,
        // which holds CDCATEC itself.
        return {"UG, BALCO, CODLO, F3, CDFUNCAO, CDSUBFUNCAO, CDCATEC, ANO_DOC, NDOC",
                "UG, F3, CDFUNCAO, CDSUBFUNCAO, [CATEC_GRUPO], ANO_DOC, NDOC, [TIPO_RECURSO-F]", "="};
    case 20:
    case 21:
    case 23:
    case 24:
    case 25: return {"UG, BALCO, ANO_CONV, NUMCONV, FORN_TIPO, FORN_IDENT", "UG, ANO_CONV, NUMCONV, [NOME]", "="};
    // Differs from types 20, 21 and 23 to 25 in the name item alone: NOME-Q falls back to DF_CONC
    // when DESFOR gives no name.
    case 22: return {"UG, BALCO, ANO_CONV, NUMCONV, FORN_TIPO, FORN_IDENT", "UG, ANO_CONV, NUMCONV, [NOME-Q]", "="};
    case 26:
    case 27:
    case 29: return {"UG, BALCO, FORN_TIPO, FORN_IDENT", "UG, FORN_TIPO, FORN_IDENT, [NOME]", "="};
    case 28: return {"UG, BALCO, FORN_TIPO, FORN_IDENT, CODLO, NDOC", "UG, [NOME], ANO_DOC, NDOC", "="};
    case 30: return {"UG, BALCO, CODRE", "UG, CODRE, [NOMRE]", "="};
    case 31:
    case 32: return {"UG, BALCO, CODRE", "UG, [NOMRE]", "="};
    case 33:
        return {"UG, BALCO, CODLO, CDPROGRAMA, CDPROJATIV, CDACAO", "UG, CDPROGRAMA, CDPROJATIV, CDACAO", "="};
    default: return {};
    }
}

} // namespace TPCASPContaCorrenteMSACAM_

// Up to 2023 the answer is the account pair whatever the type; from 2024 linhaMS decides.
void TPCASP::CamposContaCorrenteMS(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const int ano = exercicio();
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    // Tipo is not checked in these years, so even a number outside 0 to 19 gets the pair. S and G
    // receive the same text, and a mode other than A, S and G leaves Resultado unchanged.
    if (ano <= 2023) {
        if (Modo == QLatin1String("A"))
            Resultado = QStringList{QStringLiteral("UG"), QStringLiteral("BALCO")};
        else if (Modo == QLatin1String("S") || Modo == QLatin1String("G"))
            Resultado = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO");
        return;
    }
    // From 2024 a question the rules do not name gets an empty list.
    Resultado = QString();
    // Resultado has just been emptied, so an unknown type ends with an empty result here, whereas
    // AC and AM leave the caller's value in place.
    if (Tipo < 0 || Tipo > 19)
        return;
    // A subquery evaluated per CONDIA_TCE row. Several DESFOR rows may match the same number and
    // type; ORDER BY X.CODIF with FIRST 1 settles on the one with the lowest CODIF.
    const QString nome = QStringLiteral(
        "(SELECT FIRST 1 X.NOME FROM DESFOR X WHERE X.AUDESP_NUMERO = (SELECT Z.NUMERO FROM "
        "PEGA_NUMERO(CONDIA_TCE.FORN_IDENT) Z) AND X.AUDESP_TIPO = CONDIA_TCE.FORN_TIPO ORDER BY X.CODIF)");
    n.Item(QStringLiteral("NOME-X"), nome, QStringLiteral("NOME"))
        .ItemApelido(QStringLiteral("NOME-X19"), nome, QStringLiteral("NOME"));
    // A2 exists for type 14 alone and is answered before Responde is reached.
    if (Tipo == 14 && Modo == QLatin1String("A2")) {
        Resultado = n.Nomes(QStringLiteral("UG, BALCO, ANO_CONV, NUMCONV, FORN_IDENT, FORN_TIPO, FORN_IDENT, TIPOATO"));
        return;
    }
    ContaCorrente::Responde(n, TPCASPContaCorrenteMSACAM_::linhaMS(Tipo), Modo, Resultado);
}

// AC keys do not depend on the year, and S and G share one list. Type 0 gives an empty string for
// both, although A still returns UG and BALCO. Other modes and types leave Resultado unchanged.
void TPCASP::CamposContaCorrenteAC(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    if (Tipo < 0 || Tipo > 9)
        return;
    const TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    const QString chave = QString::fromLatin1(TPCASPContaCorrenteMSACAM_::kChaveAC[Tipo]);
    if (Modo == QLatin1String("A"))
        Resultado = n.Nomes(chave);
    else if (Modo == QLatin1String("S") || Modo == QLatin1String("G"))
        Resultado = Tipo == 0 ? QString() : n.Selecao(chave);
}

// linhaAM supplies the row, and the notation built here gives its short names and bracketed items
// their meaning.
void TPCASP::CamposContaCorrenteAM(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const int ano = exercicio();
    if (Tipo < 0 || Tipo > 33)
        return;
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    // F3 depends on the year, so the rows need no year test: the key of type 1 is UG, CODLO,
    // FONCODIGO in 2024 and UG, CODLO, FONINDUSO, FONGRUPO, FONCODIGO in 2025. Several items read
    // DESFOR, DF_CONTR, DF_CONC or RECTAB, so the query must supply those names. The -C items take
    // the CONDIA_TCE or DESFOR value first and a second source when it is null. TIPO_RECURSO-F
    // gives '2' for FICHA_DES 8000 to 8999 and '1' otherwise, null included.
    n.Sequencia(QStringLiteral("F3"),
                ano >= 2025 ? QStringLiteral("FONINDUSO, FONGRUPO, FONCODIGO") : QStringLiteral("FONCODIGO"))
        .Item(QStringLiteral("NOME"), QStringLiteral("DESFOR.NOME"), QStringLiteral("DESFOR_NOME"))
        .Item(QStringLiteral("NOME-C"), QStringLiteral("COALESCE(DESFOR.NOME, DF_CONTR.NOME)"),
              QStringLiteral("DESFOR_NOME"))
        .Item(QStringLiteral("NOME-Q"), QStringLiteral("COALESCE(DESFOR.NOME, DF_CONC.NOME)"),
              QStringLiteral("DESFOR_NOME"))
        .Item(QStringLiteral("NOMRE"), QStringLiteral("RECTAB.NOMRE"), QStringLiteral("RECTAB_NOME"))
        .Item(QStringLiteral("CONTRATO-C"), QStringLiteral("COALESCE(CONDIA_TCE.CONTRATO, CONDIA_TCE.NUMCONTRATO)"),
              QStringLiteral("CONTRATO"))
        .Item(QStringLiteral("FORN_IDENT-C"), QStringLiteral("COALESCE(CONDIA_TCE.FORN_IDENT, DF_CONTR.AUDESP_NUMERO)"),
              QStringLiteral("FORN_IDENT"))
        .Item(QStringLiteral("FORN_TIPO-C"), QStringLiteral("COALESCE(CONDIA_TCE.FORN_TIPO, DF_CONTR.CODTIP)"),
              QStringLiteral("FORN_TIPO"))
        .Item(QStringLiteral("CATEC_GRUPO"), QStringLiteral("SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1)"),
              QStringLiteral("CATEC_GRUPO"))
        .Item(QStringLiteral("TIPO_RECURSO-F"),
              QStringLiteral("CASE WHEN FICHA_DES >= 8000 AND FICHA_DES < 9000 THEN '2' ELSE '1' END"),
              QStringLiteral("TIPO_RECURSO"));
    ContaCorrente::Responde(n, TPCASPContaCorrenteMSACAM_::linhaAM(Tipo), Modo, Resultado);
}
