// The current-account key columns of the BA, MT, PA, PB, PE and PI charts.
#include "pcasp/ContaCorrenteComum.h"
#include "pcasp/TPCASP.h"

#include <optional>

using ContaCorrente::TLinha;

namespace TPCASPContaCorrenteBAMTPAPBPEPI_ {

// Puts the account pair in front of a key. An empty rest gives plain "UG, BALCO" without a
// trailing comma, which is how MT type 37 and PB type 0 come out; "CODRE" gives "UG, BALCO,
// CODRE".
QString comConta(const QString& resto)
{
    return resto.isEmpty() ? QStringLiteral("UG, BALCO") : QStringLiteral("UG, BALCO, ") + resto;
}

// BA, MT and PA answer these two modes and return early on any other, so a G question leaves their
// Resultado as the caller passed it. PB, PE and PI test for G themselves.
bool modoAouS(const QString& modo) { return modo == QLatin1String("A") || modo == QLatin1String("S"); }

// ---- BA

std::optional<QString> chaveBA(int tipo, int ano)
{
    // The same type number names different keys on the two sides of 2015: type 1 is V3 up to 2015
    // and ISF from 2016, type 3 is F2 and then V3. V3, D8, B5 and F2 are short names that
    // CamposContaCorrenteBA registers with Sequencia, so a new short name used here has to be
    // registered there too. nullopt means the type has no key in that year, and the caller then
    // leaves Resultado alone.
    if (ano <= 2015) {
        switch (tipo) {
        case 0: return QStringLiteral("ISF");
        case 1: return QStringLiteral("V3");
        case 2: return QStringLiteral("B5");
        case 3: return QStringLiteral("F2");
        case 4: return QStringLiteral("CODRE");
        case 5: return QStringLiteral("CODRE, V3");
        case 6: return QStringLiteral("CODRE, V3, MES");
        case 7:
        case 27: return QStringLiteral("D8, V3");
        case 8:
            // 2014 and 2015 carry the extra columns NUMEROATO and TIPOATO; 2013 and earlier stop
            // at DATA_XML. Years from 2016 do not reach this line.
            return ano >= 2014 ? QStringLiteral("D8, V3, DATA_XML, NUMEROATO, TIPOATO") : QStringLiteral("D8, V3, DATA_XML");
        case 19: return QStringLiteral("CODLO, UO, UE, DATA_XML, ANO_DOC, NDOC, F2, AD_PERIODO");
        case 20:
        case 21: return QStringLiteral("CODLO, UO, UE, DATA_XML, ANO_DOC, NDOC, F2");
        case 22:
        case 23:
        case 24: return QStringLiteral("ANO_CONV, NUMCONV, DATA_XML, F2");
        case 25: return QStringLiteral("ANO_CONTRATO, NUMCONTRATO, F2");
        case 28: return QStringLiteral("CODLO, UO, UE, NDOC, ANO_DOC");
        case 29: return QStringLiteral("CODLO, UO, UE, DATA_XML, ANO_DOC, NDOC");
        case 30: return QStringLiteral("ORGAORECEBEDOR");
        case 31: return QStringLiteral("CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, V3");
        case 32: return QStringLiteral("ORGAOCONCESSOR");
        case 33: return QStringLiteral("V3, ORGAOCONCESSOR, ORGAORECEBEDOR, MES");
        case 34: return QStringLiteral("V3, ORGAOCONCESSOR, ORGAORECEBEDOR, MES, ANO_DOC, CODCONTRIBUICAO");
        case 35: return QStringLiteral("V3, ANO_CONTRATO, NUMCONTRATO, F2, DATA_XML");
        case 99: return QStringLiteral("FICHA_DES");
        // Returning here keeps an early year out of the later table. Type 14 in 2015 therefore has
        // no key, although the switch below knows a type 14.
        default: return std::nullopt;
        }
    }
    // Years from 2016. Type 0 has no case here and yields nullopt, whereas up to 2015 it gives
    // ISF.
    switch (tipo) {
    case 1: return QStringLiteral("ISF");
    case 2: return QStringLiteral("B5");
    case 3: return QStringLiteral("V3");
    case 4: return QStringLiteral("D8, V3");
    case 5:
    case 17:
    case 18: return QStringLiteral("CODRE, V3");
    case 6:
    case 7: return QStringLiteral("F2");
    case 8: return QStringLiteral("CODLO, UO, UE, NDOC, ANO_DOC");
    case 9: return QStringLiteral("FONGRUPO, ISF");
    case 10:
    case 11: return QStringLiteral("FONGRUPO");
    case 14: return QStringLiteral("CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, EXERC_COMPET");
    case 99: return QStringLiteral("FICHA_DES");
    default: return std::nullopt;
    }
}

// ---- MT

std::optional<QString> chaveMT(int tipo, bool em2015)
{
    // 2015 works as a set of exceptions over the general table: a type listed here returns its own
    // key, and another type up to 27 drops through to the second switch. Type 6 in 2015 lacks the
    // closing F2 it has in other years, while type 8 is F4 in both cases.
    if (em2015) {
        switch (tipo) {
        case 6: return QStringLiteral("F4, ORGAORECEBEDOR, ORGAOCONCESSOR");
        case 10: return QStringLiteral("F4, GRUPO_DES, MES, EXERC_COMPET");
        case 11: return QStringLiteral("P7");
        case 12: return QStringLiteral("NDOC, ANO_DOC, F2");
        case 14: return QStringLiteral("CODRE, F4");
        case 16: return QStringLiteral("NUMCONTRATO, ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_ADIT, CONTRATO_ADIT_ANO");
        case 24:
        case 25: return QStringLiteral("NDOC, ANO_DOC, P7, F2");
        case 26: return QStringLiteral("MES, EXERC_COMPET, P7, F2, F4");
        default:
            // Types above 27 have no key in 2015 and must stop here; without the test, type 28
            // would pick up its key from the general table. Type 27 itself passes and gets "F2,
            // F4".
            if (tipo > 27)
                return std::nullopt;
            break;
        }
    }
    // The number is a base type: CamposContaCorrenteMT has already mapped 68 to 83 onto other
    // numbers, so those have no case of their own. F4, P7, B4, F2 and K6 are the short names it
    // registers.
    switch (tipo) {
    case 0: return QStringLiteral("ISF");
    case 1: return QStringLiteral("B4");
    case 2: return QStringLiteral("B4, F4");
    case 3: return QStringLiteral("F2");
    case 4:
    case 27: return QStringLiteral("F2, F4");
    case 5: return QStringLiteral("F2, MES, EXERC_COMPET");
    case 6: return QStringLiteral("F4, ORGAORECEBEDOR, ORGAOCONCESSOR, F2");
    case 7: return QStringLiteral("F4, GRUPO_DES, MES, EXERC_COMPET");
    case 8: return QStringLiteral("F4");
    case 9: return QStringLiteral("F4, GRUPO_DES");
    case 10: return QStringLiteral("P7, F4, DECRETO_TIPOALT");
    case 11: return QStringLiteral("P7, F4");
    case 12: return QStringLiteral("CODLO, NDOC, ANO_DOC");
    case 13: return QStringLiteral("CODRE");
    case 14: return QStringLiteral("CODRE, F4, MES");
    case 15:
    case 21: return QStringLiteral("GRUPO_PAT, CHAPA_PAT");
    case 16: return QStringLiteral("K6");
    case 17: return QStringLiteral("NUMCONV, ANO_CONV, CONVENIO_ADIT, CONVENIO_ADIT_ANO");
    case 18: return QStringLiteral("DOC_FIN, DOC_FIN_TIPO, ORDPGSEQ");
    case 19: return QStringLiteral("CODLO, NDOC, ANO_DOC");
    case 20: return QStringLiteral("CODLO, NDOC, ANO_DOC, EXERC_COMPET, MES");
    case 22: return QStringLiteral("CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, EXERC_COMPET");
    case 23: return QStringLiteral("OBRA_NUMERO, OBRA_ANO");
    // The three funding columns are spelled out instead of using F4, because F4 would also bring
    // FONRO into the key. selecaoMT adds FONRO to the select list alone.
    case 24: return QStringLiteral("NDOC, ANO_DOC, P7, FONINDUSO, FONGRUPO, FONCODIGO, F2");
    case 25: return QStringLiteral("NDOC, ANO_DOC, P7, F4, F2");
    case 26: return QStringLiteral("MES, EXERC_COMPET, CDFUNCAO, CDSUBFUNCAO, CDCATEC, F2, F4");
    case 28: return QStringLiteral("CODDIVIDA_FUNDADA, PROCESSO");
    case 29: return QStringLiteral("CODDIVIDA_FUNDADA");
    case 30: return QStringLiteral("P7, F4, NUMEROATO, DECRETO, DECRETO_TIPOALT");
    case 31: return QStringLiteral("P7, F4");
    case 32: return QStringLiteral("P7, F4, NDOC, ANO_DOC, F2");
    case 33: return QStringLiteral("NDOC, ANO_DOC");
    case 34: return QStringLiteral("MES, EXERC_COMPET, P7, F2, F4");
    // An empty string is not nullopt: the type exists and its key is just the account pair that
    // comConta puts in front.
    case 37: return QString();
    case 40:
        return QStringLiteral("P7, F4, NUMEROATO, DECRETO, DECRETO_TIPOALT, TIPOATO, DECRETO_DATA, TIPO_RECURSO, "
                              "TIPO_ALTERACAO_LOA");
    case 41: return QStringLiteral("CODRE, F4, MES, NDOC_TIPO");
    case 42: return QStringLiteral("CODRE, F4");
    case 43:
    case 44:
    case 58:
    case 59:
    case 60:
    case 61: return QStringLiteral("CODRE");
    case 47: return QStringLiteral("F4");
    case 48:
    case 49:
    case 57: return QStringLiteral("CODLO, NDOC, ANO_DOC, F4");
    case 50: return QStringLiteral("CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, EXERC_COMPET, NUMEROATO");
    case 55: return QStringLiteral("B4, F4, TIPO_MOV, F2");
    case 56: return QStringLiteral("F4, TIPO_MOV");
    case 62: return QStringLiteral("CDFUNCAO, CDSUBFUNCAO, CDCATEC, F4, TIPO_MSC");
    case 63: return QStringLiteral("F4, CDCATEC, DIVIDACONSOLIDADA");
    case 64: return QStringLiteral("CDCATEC, DIVIDACONSOLIDADA");
    case 65: return QStringLiteral("CODLO, NDOC, ANO_DOC");
    case 66: return QStringLiteral("K6, F2, CDFUNCAO, CDSUBFUNCAO, CDCATEC, F4, TIPO_MSC");
    default: return std::nullopt;
    }
}

// The MT select list of a key, by the type whose lists the key has.
QString selecaoMT(const QStringList& chave, int base, bool em2015)
{
    // Walks the column names of the key, already expanded by Nomes, and writes the select list in
    // the same order, swapping some names for bracketed items. Those items must be registered
    // under the same spelling in CamposContaCorrenteMT. The result can be shorter or longer than
    // the key, since columns are merged, dropped or added on the way.
    QStringList itens;
    for (int i = 0; i < chave.size(); ++i) {
        const QString& c = chave.at(i);
        if (c == QLatin1String("CDCATEC")) {
            // SUBDESDOBRO is part of the category expression, so it is stepped over when it comes
            // next and "CDCATEC, SUBDESDOBRO" yields one item. The reference c still names CDCATEC
            // after the increment, so the tests further down do not see the skipped column. A key
            // with CDCATEC alone, such as type 62, uses the same item.
            if (i + 1 < chave.size() && chave.at(i + 1) == QLatin1String("SUBDESDOBRO"))
                ++i;
            // Both items hold the same expression and differ in the third argument given to Item,
            // which CATSUB-SN goes without. Base 24 is reached from type 24 and from type 82.
            itens += base == 24 ? QStringLiteral("[CATSUB-SN]") : QStringLiteral("[CATSUB]");
        } else if (c == QLatin1String("ISF")) {
            itens += QStringLiteral("[ISF]");
        } else if (c == QLatin1String("FONINDUSO") && (base == 47 || base == 48 || base == 49 || base == 57)) {
            // Selects 0 in place of a null FONINDUSO for these four bases. Other keys with F4,
            // such as type 8, select the column as it stands.
            itens += QStringLiteral("[IU0]");
        } else if (base == 6 && (c == QLatin1String("ORGAORECEBEDOR") || c == QLatin1String("ORGAOCONCESSOR"))) {
            // Wraps the name in brackets so that the item registered under the same name supplies
            // it. This also covers type 69, which maps to base 6.
            itens += QLatin1Char('[') + c + QLatin1Char(']');
        } else if (em2015 && c == QLatin1String("FORN_TIPO") && (base == 3 || base == 4 || base == 5 || base == 27)) {
            // In 2015 these types keep FORN_TIPO in the key but leave it out of the select list:
            // type 3 selects UG, BALCO, FORN_IDENT against a key of four names.
            continue;
        } else {
            itens += c;
        }
        // These extra columns go directly behind BALCO and are not part of the key. Type 15
        // selects UG, BALCO, CODRE, GRUPO_PAT, CHAPA_PAT, while type 21 has the same key and gets
        // no CODRE. Base 66 needs no year test because chaveMT gives it no key in 2015.
        if (c == QLatin1String("BALCO")) {
            if (base == 15)
                itens += QStringLiteral("CODRE");
            else if ((base == 16 && !em2015) || base == 66)
                itens += QStringLiteral("CONTRATO");
        }
        // Brings the select list of base 24 to the same four funding columns as F4, while its key
        // holds three.
        if (c == QLatin1String("FONCODIGO") && base == 24 && !em2015)
            itens += QStringLiteral("FONRO");
    }
    // Type 12 in 2015 selects the identifier ahead of its type, the reverse of the key, so the
    // list ends in FORN_IDENT, FORN_TIPO. The swap runs after the loop because both positions must
    // exist by then.
    if (em2015 && base == 12) {
        const qsizetype t = itens.indexOf(QStringLiteral("FORN_TIPO"));
        const qsizetype f = itens.indexOf(QStringLiteral("FORN_IDENT"));
        // indexOf gives -1 for an absent name, and swapItemsAt requires valid indexes.
        if (t >= 0 && f >= 0)
            itens.swapItemsAt(t, f);
    }
    return itens.join(QStringLiteral(", "));
}

// ---- PA

std::optional<QString> chavePA(int tipo)
{
    // PA keys do not depend on the year. F3 and E2 are registered in CamposContaCorrentePA; E2
    // stands for the two event columns, which selecaoPA takes out again. Types 6 and 7 carry no
    // E2.
    switch (tipo) {
    case 0:
    case 12: return QStringLiteral("E2");
    case 1:
    case 15:
    case 17:
    case 18: return QStringLiteral("ISF, E2");
    case 2: return QStringLiteral("BANCO, AGENCIA, CONTA_XML, E2");
    case 3: return QStringLiteral("BANCO, AGENCIA, CONTA_XML, F3, E2");
    case 4: return QStringLiteral("CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, SUBDESDOBRO, F3, E2");
    case 5: return QStringLiteral("CODRE, F3, E2");
    case 6:
    case 7: return QStringLiteral("FORN_TIPO, FORN_IDENT");
    case 8:
        // CDCATEC stands here without SUBDESDOBRO behind it, so selecaoPA leaves it as a plain
        // column instead of using the merged item.
        return QStringLiteral("CDCATEC, CODLO, UO, UE, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, F3, DATA_XML, "
                              "ANO_DOC, NDOC, TPEM_NDOC, LICIT, NUMLIC, REGIMEDESPESA, FORN_TIPO, FORN_IDENT, E2");
    case 9: return QStringLiteral("F3, ISF, E2");
    case 10:
    case 11: return QStringLiteral("F3, E2");
    case 13:
        return QStringLiteral("MES, EXERC_COMPET, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, "
                              "SUBDESDOBRO, F3, E2");
    case 14: return QStringLiteral("CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, EXERC_COMPET, E2");
    default: return std::nullopt;
    }
}

// Turns the expanded key into the select list. Without the event columns, type 5 goes from eight
// names in the key to six here, and type 0 shrinks to UG, BALCO.
QString selecaoPA(const QStringList& chave, int tipo)
{
    // Type 7 shares its key with type 6 but does not select FORN_TIPO, so its list is fixed. Type
    // 6 runs through the loop and keeps both columns.
    if (tipo == 7)
        return QStringLiteral("UG, BALCO, FORN_IDENT");
    QStringList itens;
    for (int i = 0; i < chave.size(); ++i) {
        const QString& c = chave.at(i);
        if (c == QLatin1String("EVTCE") || c == QLatin1String("HISTOTCE"))
            continue;
        // Merging requires SUBDESDOBRO to come next, a stricter test than in selecaoMT, which
        // replaces CDCATEC either way. The size check guards a CDCATEC in last place, and the
        // extra step forward keeps SUBDESDOBRO from being selected again by itself.
        if (c == QLatin1String("CDCATEC") && i + 1 < chave.size() && chave.at(i + 1) == QLatin1String("SUBDESDOBRO")) {
            itens += QStringLiteral("[CATSUB]");
            ++i;
        } else {
            itens += c == QLatin1String("ISF") ? QStringLiteral("[ISF]") : c;
        }
    }
    return itens.join(QStringLiteral(", "));
}

// ---- PB

const QString kUnidade5 = QStringLiteral("COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')");

// Gives the SQL text that PB returns for mode G. Some expressions read VINCODIGO, DESCON, or
// DESCON_DETALHE besides CONDIA_TCE, so a query that embeds them must bring in those tables under
// these names. The year counts for types 3 to 6; for the others the caller passes 0.
QString grupoPB(int tipo, int ano)
{
    switch (tipo) {
    case 0: return QStringLiteral("'Sem conta corrente'");
    case 1: return ContaCorrente::ISF;
    // kUnidade5 pads on the right and cuts to five, so CODLO '12' becomes '12000', and a null
    // becomes 'XXXXX'. NDOC is padded on the left: '123' becomes '0000123'.
    case 2: return kUnidade5 + QStringLiteral("||RIGHT('0000000'||CONDIA_TCE.NDOC,7)");
    // The limit here is 2021, while types 4, 5 and 6 change after 2016. Up to 2021 a null code is
    // replaced by '00'.
    case 3: return ano <= 2021 ? QStringLiteral("COALESCE(VINCODIGO.VINCODIGO_TCE, '00')") : QStringLiteral("CONDIA_TCE.FONCODIGO");
    case 4:
        if (ano <= 2016)
            return QStringLiteral("REPLACE(CONDIA_TCE.CODRE,'.','')");
        // After 2016 a code starting with 95 is looked up in RECORC_DEDUCOES. The others are
        // looked up in RECDIS through RECTAB, and when that yields null, COALESCE falls back to
        // the first eight characters of CODRE without their dots.
        return QStringLiteral("CASE WHEN CONDIA_TCE.CODRE LIKE '95%' THEN (SELECT FIRST 1 left(replace(D.CODRE, '.', "
                              "''), 8) FROM RECORC_DEDUCOES D WHERE D.COD_TCE = CONDIA_TCE.CODRE) ELSE "
                              "COALESCE((SELECT FIRST 1 RECDIS.COD_TCE FROM RECDIS inner join RECTAB on RECDIS.CODRE = "
                              "RECTAB.CODRE WHERE RECTAB.CODRENUMERO = CONDIA_TCE.CODRE), "
                              "replace(left(CONDIA_TCE.CODRE, 8), '.', '')) END"
                              "|| VINCODIGO.VINCODIGO_TCE || VINCODIGO.VINCODIGO_TCE");
    case 5:
        if (ano <= 2016)
            return QStringLiteral("RIGHT('0000000000000'||CONDIA_TCE.CONTA,13)||") + ContaCorrente::ISF;
        // After 2016 bank and agency come before the account, and a digit from 1 to 7 stands
        // between account and ISF. Agency '1234-5' loses its hyphen and is padded to '012345'.
        // BALCO_TCE '111115001' gives 3; a null or a value outside the list gives 1.
        return QStringLiteral("DESCON.BANCO||RIGHT('000000'||replace(DESCON.AGENCIA, '-', ''),6)||"
                              "RIGHT('0000000000000'||replace(CONDIA_TCE.CONTA, '-', ''),13)||CASE "
                              "DESCON_DETALHE.BALCO_TCE WHEN '111115000' THEN 2 WHEN '111115001' THEN 3 WHEN "
                              "'111115002' THEN 4 WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 WHEN '111115099' "
                              "THEN 7 ELSE 1 END|| ")
               + ContaCorrente::ISF;
    case 6: {
        // This text opens REPLACE( and ends in ||, so whatever is appended has to supply one more
        // operand and close the call. REPLACE then takes the dots out of the joined string as a
        // whole.
        const QString partes = QStringLiteral("REPLACE(") + kUnidade5
                               + QStringLiteral("||RIGHT('00'||CONDIA_TCE.CDFUNCAO,2)||RIGHT('000'||CONDIA_TCE."
                                                "CDSUBFUNCAO,3)||RIGHT('0000'||CONDIA_TCE.CDPROGRAMA,4)||RIGHT('0000'"
                                                "||CONDIA_TCE.CDPROJATIV,4)||");
        if (ano <= 2016)
            return partes + QStringLiteral("CONDIA_TCE.CDCATEC,'.','')");
        return partes + QStringLiteral("LEFT(CONDIA_TCE.CDCATEC,9),'.','')||VINCODIGO.VINCODIGO_TCE");
    }
    case 7:
        // Pads on the left to fourteen characters. A null FORN_IDENT makes the padded value null,
        // and COALESCE then supplies fourteen zeros, so the identifier part keeps its width ahead
        // of the ISF part.
        return QStringLiteral("COALESCE(RIGHT('00000000000000'||CONDIA_TCE.FORN_IDENT,14), '00000000000000')||")
               + ContaCorrente::ISF;
    case 8:
        return QStringLiteral("CONDIA_TCE.ANO_DOC||") + kUnidade5
               + QStringLiteral("||RIGHT('0000000'||CONDIA_TCE.NDOC,7)||RIGHT('0000000'||CONDIA_TCE.NUMLIQ,7)||")
               + ContaCorrente::ISF;
    // Unlike kUnidade5 this pads CODLO on the left: '12' gives '00012' here and '12000' in type 2,
    // so one form cannot stand in for the other.
    case 9: return QStringLiteral("COALESCE(RIGHT('00000'||CONDIA_TCE.CODLO,5),'XXXXX')||CONDIA_TCE.NDOC||CONDIA_TCE.ANO_DOC");
    case 10: return QStringLiteral("CONDIA_TCE.EXERC_COMPET||CONDIA_TCE.CDPROGRAMA||CONDIA_TCE.CDPROJATIV");
    // CamposContaCorrentePB turns away types outside 0 to 10 before calling, so it does not get
    // here.
    default: return QString();
    }
}

// ---- PE

const QString kISFN = QStringLiteral("CASE   WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN "
                                     "'1'   WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN "
                                     "'2' ELSE '99' END");

} // namespace TPCASPContaCorrenteBAMTPAPBPEPI_

// chaveBA picks the key by type and year, comConta adds the account pair, and Responde fills
// Resultado for the mode asked. An unknown type or a mode other than A and S returns with
// Resultado unchanged.
void TPCASP::CamposContaCorrenteBA(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const int ano = exercicio();
    const std::optional<QString> resto = TPCASPContaCorrenteBAMTPAPBPEPI_::chaveBA(Tipo, ano);
    if (!resto || !TPCASPContaCorrenteBAMTPAPBPEPI_::modoAouS(Modo))
        return;
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    // Covers the short names of both year tables in chaveBA. "D8, V3", for example, stands for
    // eleven columns: eight from D8 and three from V3.
    n.Sequencia(QStringLiteral("V3"), QStringLiteral("FONGRUPO, VINGRUPO, VINCODIGO"))
        .Sequencia(QStringLiteral("D8"),
                   QStringLiteral("CDCATEC, CODLO, UO, UE, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV"))
        .Sequencia(QStringLiteral("B5"), QStringLiteral("BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML"))
        .Sequencia(QStringLiteral("F2"), QStringLiteral("FORN_TIPO, FORN_IDENT"));
    TLinha l{TPCASPContaCorrenteBAMTPAPBPEPI_::comConta(*resto)};
    // From 2016 type 9 selects the movement's own indicator.
    if (ano >= 2016 && Tipo == 9)
        l.S = QStringLiteral("UG, BALCO, FONGRUPO, ISF");
    ContaCorrente::Responde(n, l, Modo, Resultado, false);
}

// The type is first reduced to a base type, which selects the key; the select list is then derived
// from that key rather than written out per type. Unknown types and modes other than A and S leave
// Resultado unchanged.
void TPCASP::CamposContaCorrenteMT(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    // The year is compared as text and must be exactly 2015; earlier and later years share the
    // general table.
    const bool em2015 = FExercicio == QLatin1String("2015");
    // Entry i is the base for type 68 + i: 68 behaves as 8, 77 as 57 and 83 as 10. The sixteen
    // entries match the range tested below, so table and range must change together.
    static const int kComoTipo[] = {8, 6, 40, 11, 32, 63, 4, 25, 56, 57, 41, 42, 55, 66, 24, 10};
    int base = Tipo;
    if (Tipo >= 68 && Tipo <= 83) {
        // This exit has to come before the mapping: 68 would otherwise become 8, which does have a
        // key in 2015.
        if (em2015)
            return;
        base = kComoTipo[Tipo - 68];
    }
    // From here on base replaces Tipo for both the key and the select list, so a mapped type
    // follows the same rules as its base.
    const std::optional<QString> resto = TPCASPContaCorrenteBAMTPAPBPEPI_::chaveMT(base, em2015);
    if (!resto || !TPCASPContaCorrenteBAMTPAPBPEPI_::modoAouS(Modo))
        return;
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    // These registrations serve two helpers: chaveMT writes the sequence names into its keys, and
    // selecaoMT puts the item names in brackets. They have to be in place before Nomes expands the
    // key below.
    n.Sequencia(QStringLiteral("F4"), QStringLiteral("FONINDUSO, FONGRUPO, FONCODIGO, FONRO"))
        .Sequencia(QStringLiteral("P7"),
                   QStringLiteral("CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, SUBDESDOBRO"))
        .Sequencia(QStringLiteral("B4"), QStringLiteral("BANCO, AGENCIA, CONTA_XML, CONTA_TIPO"))
        .Sequencia(QStringLiteral("F2"), QStringLiteral("FORN_TIPO, FORN_IDENT"))
        .Sequencia(QStringLiteral("K6"), QStringLiteral("NUMCONTRATO, ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_XML, "
                                                        "CONTRATO_ADIT, CONTRATO_ADIT_ANO"))
        .Item(QStringLiteral("CATSUB"), QStringLiteral("CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')"),
              QStringLiteral("CDCATEC"))
        .Item(QStringLiteral("CATSUB-SN"),
              QStringLiteral("CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')"))
        .Item(QStringLiteral("IU0"), QStringLiteral("COALESCE(CONDIA_TCE.FONINDUSO, 0)"), QStringLiteral("FONINDUSO"))
        .Item(QStringLiteral("ORGAORECEBEDOR"), QStringLiteral("ORGAORECEBEDOR"))
        .Item(QStringLiteral("ORGAOCONCESSOR"), QStringLiteral("ORGAOCONCESSOR"));
    const QString chave = TPCASPContaCorrenteBAMTPAPBPEPI_::comConta(*resto);
    // selecaoMT looks for single columns such as CDCATEC, which a key like "P7, F4" holds in short
    // form, so it is given the expanded names and not the key text.
    const TLinha l{chave, TPCASPContaCorrenteBAMTPAPBPEPI_::selecaoMT(n.Nomes(chave), base, em2015)};
    ContaCorrente::Responde(n, l, Modo, Resultado, false);
}

// Answers A and S directly, without Responde. A returns the names of the expanded key, while S
// goes through selecaoPA, which removes the event columns.
void TPCASP::CamposContaCorrentePA(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const std::optional<QString> resto = TPCASPContaCorrenteBAMTPAPBPEPI_::chavePA(Tipo);
    if (!resto || !TPCASPContaCorrenteBAMTPAPBPEPI_::modoAouS(Modo))
        return;
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    n.Sequencia(QStringLiteral("F3"), QStringLiteral("FONINDUSO, FONGRUPO, FONCODIGO"))
        .Sequencia(QStringLiteral("E2"), QStringLiteral("EVTCE, HISTOTCE"))
        .Item(QStringLiteral("CATSUB"), QStringLiteral("CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')"),
              QStringLiteral("CDCATEC"));
    const QString chave = TPCASPContaCorrenteBAMTPAPBPEPI_::comConta(*resto);
    if (Modo == QLatin1String("A")) {
        QStringList nomes = n.Nomes(chave);
        // Where the other types carry the event columns, type 7 carries two empty names.
        if (Tipo == 7)
            nomes << QString() << QString();
        // Type 7 returns six entries: UG, BALCO, FORN_TIPO, FORN_IDENT and two empty strings. Type
        // 6 has the same key and returns four.
        Resultado = nomes;
        return;
    }
    Resultado = n.Selecao(TPCASPContaCorrenteBAMTPAPBPEPI_::selecaoPA(n.Nomes(chave), Tipo));
}

// Mode G gets an SQL expression from grupoPB, A the names of the key, and S a select list. Other
// types and modes leave Resultado unchanged.
void TPCASP::CamposContaCorrentePB(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    if (Tipo < 0 || Tipo > 10)
        return;
    const bool a = Modo == QLatin1String("A"), s = Modo == QLatin1String("S"), g = Modo == QLatin1String("G");
    if (!a && !s && !g)
        return;
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    // Makes the select list read this code from the VINCODIGO table; the plain name VINCODIGO_TCE
    // is swapped for [VTCE] at the end of the method.
    n.Item(QStringLiteral("VTCE"), QStringLiteral("VINCODIGO.VINCODIGO_TCE"));
    if (g) {
        // The year is read just for the types whose expression depends on it. A year test added to
        // another type in grupoPB would see 0 and take its earliest branch unless this range is
        // widened too.
        const bool porAno = Tipo >= 3 && Tipo <= 6;
        Resultado = TPCASPContaCorrenteBAMTPAPBPEPI_::grupoPB(Tipo, porAno ? exercicio() : 0);
        return;
    }
    QString resto;
    // There is no default because the range check admits 0 to 10 and each of those has a case.
    // Type 0 leaves resto empty and so keeps the account pair alone.
    switch (Tipo) {
    case 0: break;
    case 1: resto = QStringLiteral("ISF"); break;
    case 2:
    case 9: resto = QStringLiteral("CODLO, NDOC, ANO_DOC"); break;
    case 3: resto = QStringLiteral("VINGRUPO, VINCODIGO"); break;
    // The key column changes after 2021, whereas grupoPB changes its type 4 expression after 2016.
    // The two limits are independent.
    case 4: resto = exercicio() <= 2021 ? QStringLiteral("CODRE, VINCODIGO_TCE") : QStringLiteral("CODRE, FONCODIGO"); break;
    case 5: resto = QStringLiteral("CONTA, ISF"); break;
    case 6: resto = QStringLiteral("CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, VINCODIGO_TCE"); break;
    case 7: resto = QStringLiteral("FORN_IDENT, ISF"); break;
    case 8: resto = QStringLiteral("CODLO, NDOC, NUMLIQ, ISF"); break;
    case 10: resto = QStringLiteral("CDPROGRAMA, CDPROJATIV, EXERC_COMPET"); break;
    }
    const QString chave = TPCASPContaCorrenteBAMTPAPBPEPI_::comConta(resto);
    if (a) {
        Resultado = n.Nomes(chave);
        return;
    }
    // Type 2 leaves out the key's ANO_DOC and type 8 adds an ANO_DOC its key lacks, so both have
    // fixed lists. Type 9 has the same key as type 2 but takes the derived list. The replacement
    // touches type 6 and, up to 2021, type 4; no other key contains VINCODIGO_TCE.
    QString selecao;
    if (Tipo == 2)
        selecao = QStringLiteral("UG, BALCO, CODLO, NDOC");
    else if (Tipo == 8)
        selecao = QStringLiteral("UG, BALCO, CODLO, ANO_DOC, NDOC, NUMLIQ, [ISF]");
    else
        selecao = ContaCorrente::SelecaoDaChave(n.Nomes(chave)).replace(QStringLiteral("VINCODIGO_TCE"),
                                                                         QStringLiteral("[VTCE]"));
    Resultado = n.Selecao(selecao);
}

// Mode G is assembled completely in here and returns early. A and S go on to build a key and hand
// it to Responde.
void TPCASP::CamposContaCorrentePE(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    if (Tipo < 0 || Tipo > 7)
        return;
    const bool a = Modo == QLatin1String("A"), s = Modo == QLatin1String("S"), g = Modo == QLatin1String("G");
    if (!a && !s && !g)
        return;
    // Types 0, 1 and 6 do not depend on the year, so ano stays 0 for them. A year rule added to
    // one of them would see 0 unless this test changes as well.
    const bool porAno = Tipo != 0 && Tipo != 1 && Tipo != 6;
    const int ano = porAno ? exercicio() : 0;
    const TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    if (g) {
        // Three periods: up to 2014 the code of the VINCODIGO table, from 2015 to 2020 VINGRUPO
        // joined with VINCODIGO, from 2021 FONRO. Types 0, 1 and 6 do not use the value.
        const QString fonte = ano <= 2014   ? QStringLiteral("VINCODIGO.VINCODIGO_TCE")
                              : ano <= 2020 ? QStringLiteral("(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)")
                                            : QStringLiteral("(CONDIA_TCE.FONRO)");
        // Ends in ||, so another operand must follow; types 2, 4 and 5 append fonte.
        const QString funcional =
            QStringLiteral("CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC from 1 for 9)||");
        switch (Tipo) {
        case 0: Resultado = QStringLiteral("CONDIA_TCE.UG||CONDIA_TCE.BALCO||") + TPCASPContaCorrenteBAMTPAPBPEPI_::kISFN + QStringLiteral(" AS ISF"); break;
        // kISFN prefers the row's own ISF to the indicator of CONPLA_TCE. 'F' gives '1', 'P' gives
        // '2', and anything else, including null in both places, gives '99'.
        case 1: Resultado = TPCASPContaCorrenteBAMTPAPBPEPI_::kISFN; break;
        case 2: Resultado = QStringLiteral("REPLACE((") + funcional + fonte + QStringLiteral("),'.','')"); break;
        case 3:
            // Appends three zeros and keeps the last eleven characters, so '12345678' becomes
            // '12345678000'. From 2018 CODRE is first cut to eight characters, so '1234567890'
            // gives that same result.
            Resultado = (ano <= 2017 ? QStringLiteral("REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)||")
                                     : QStringLiteral("REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||"))
                        + fonte + QStringLiteral("), '.', '')");
            break;
        case 4:
            // Types 4 and 5 join the same parts and differ in the place of ANO_DOC: in front here,
            // at the end in type 5.
            Resultado = QStringLiteral("REPLACE((CONDIA_TCE.ANO_DOC||") + funcional + fonte + QStringLiteral("),'.','')");
            break;
        case 5:
            Resultado = QStringLiteral("REPLACE((") + funcional + fonte + QStringLiteral("||CONDIA_TCE.ANO_DOC),'.','')");
            break;
        case 6:
            // Bank, agency, agency digit, account and account digit get widths of 3, 5, 1, 11 and
            // 1, padded with zeros on the left, followed by the indicator. Bank '1' gives '001'
            // and agency '123' gives '00123'.
            Resultado = QStringLiteral("REPLACE(( RIGHT(('000'||CONDIA_TCE.BANCO),3)    || "
                                       "RIGHT(('000000'||CONDIA_TCE.AGENCIA),5) || RIGHT(('0'||CONDIA_TCE.DVAGENCIA),1) "
                                       "||  RIGHT(('00000000000'||CONDIA_TCE.CONTA_XML),11) || "
                                       "RIGHT(('0'||CONDIA_TCE.DVCONTA_XML),1) || ")
                        + TPCASPContaCorrenteBAMTPAPBPEPI_::kISFN + QStringLiteral("),'.','')");
            break;
        case 7: Resultado = fonte; break;
        }
        return;
    }
    // The key changes to FONRO in the same year as fonte: 2020 still uses VINGRUPO and VINCODIGO.
    // Up to 2014 the key has that pair as well, although mode G reads VINCODIGO_TCE.
    const bool desde2021 = ano >= 2021;
    QString resto;
    switch (Tipo) {
    case 0:
    case 1: resto = QStringLiteral("ISF"); break;
    case 2:
        resto = desde2021 ? QStringLiteral("CDFUNCAO, CDSUBFUNCAO, CDCATEC, FONRO")
                          : QStringLiteral("CDFUNCAO, CDSUBFUNCAO, CDCATEC, VINGRUPO, VINCODIGO");
        break;
    case 3: resto = desde2021 ? QStringLiteral("CODRE, FONRO") : QStringLiteral("CODRE, VINGRUPO, VINCODIGO"); break;
    case 4:
    case 5:
        resto = desde2021 ? QStringLiteral("ANO_DOC, CDFUNCAO, CDSUBFUNCAO, CDCATEC, FONRO")
                          : QStringLiteral("ANO_DOC, CDFUNCAO, CDSUBFUNCAO, CDCATEC, VINGRUPO, VINCODIGO");
        break;
    case 6: resto = QStringLiteral("BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, ISF"); break;
    case 7: resto = desde2021 ? QStringLiteral("FONRO") : QStringLiteral("VINGRUPO, VINCODIGO"); break;
    }
    TLinha l{TPCASPContaCorrenteBAMTPAPBPEPI_::comConta(resto)};
    // Sets a select list for type 5 alone; type 4 has the same key and leaves its list to
    // Responde.
    if (Tipo == 5 && desde2021)
        l.S = QStringLiteral("UG, BALCO, ANO_DOC, CDFUNCAO, CDSUBFUNCAO, FONRO");
    ContaCorrente::Responde(n, l, Modo, Resultado, false);
}

// Each type has a literal row with the key first and the select list second. The rows spell out UG
// and BALCO instead of using comConta, because BALCO is not always second: types 1 and 2 put
// FONINDUSO in between, and type 4 puts FONINDUSO and IE there.
void TPCASP::CamposContaCorrentePI(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    if (Tipo < 0 || Tipo > 21)
        return;
    const bool a = Modo == QLatin1String("A"), s = Modo == QLatin1String("S"), g = Modo == QLatin1String("G");
    if (!a && !s && !g)
        return;
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    // GRP0 turns a null FONGRUPO into the integer 0. CT1 and CT2 are alternative readings of
    // CONTA_TIPO for type 2: CT1 gives '0' when BALCO starts with 111110100, CT2 turns '5' into
    // '1' and '6' into '2', and both pass other cases through.
    n.Sequencia(QStringLiteral("B5"), QStringLiteral("BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML"))
        .Item(QStringLiteral("GRP0"), QStringLiteral("CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER)"),
              QStringLiteral("FONGRUPO"))
        .Item(QStringLiteral("CT1"),
              QStringLiteral("CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0'   ELSE "
                             "CONDIA_TCE.CONTA_TIPO END"),
              QStringLiteral("CONTA_TIPO"))
        .Item(QStringLiteral("CT2"),
              QStringLiteral("CASE     WHEN CONDIA_TCE.CONTA_TIPO = '5' THEN '1'     WHEN CONDIA_TCE.CONTA_TIPO = '6' "
                             "THEN '2'     ELSE CONDIA_TCE.CONTA_TIPO   END"),
              QStringLiteral("CONTA_TIPO"));
    // These are the types whose rows test the year; for the others ano stays 0. A new year test in
    // another case needs its type added here.
    const bool porAno = Tipo == 2 || Tipo == 15 || Tipo == 16 || Tipo == 20;
    const int ano = porAno ? exercicio() : 0;
    TLinha l;
    switch (Tipo) {
    case 0: l = {"UG, BALCO", "UG, BALCO", ""}; break;
    case 1: l = {"UG, FONINDUSO, BALCO, FONRO, FONGRUPO, ISF", "UG, FONINDUSO, BALCO, FONRO, [GRP0], [ISF], IE", "="}; break;
    case 2:
        // The select list changes after 2022 in one item, CT1 giving way to CT2. CONTA and IE are
        // selected without being part of the key.
        l = {"UG, FONINDUSO, BALCO, B5, CONTA_TIPO, ISF, FONRO, FONGRUPO, TIPO_MOV",
             ano <= 2022 ? "UG, FONINDUSO, BALCO, B5, CONTA, [CT1], [ISF], FONRO, [GRP0], TIPO_MOV, IE"
                         : "UG, FONINDUSO, BALCO, B5, CONTA, [CT2], [ISF], FONRO, [GRP0], TIPO_MOV, IE",
             "="};
        break;
    case 3: l = {"UG, BALCO, FORN_TIPO, FORN_IDENT, ISF", "UG, BALCO, FORN_IDENT, [ISF]", "="}; break;
    case 4:
        l = {"UG, FONINDUSO, IE, BALCO, CODRE, FONRO, FONGRUPO, ISF",
             "UG, FONINDUSO, IE, BALCO, CODRE, FONRO, [GRP0], [ISF]", "="};
        break;
    case 5:
    case 6:
        l = {"UG, FONINDUSO, BALCO, CODRE, FONRO, FONGRUPO", "UG, FONINDUSO, BALCO, CODRE, FONRO, [GRP0]", "="};
        break;
    case 7:
        l = {"UG, BALCO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONRO, FONGRUPO, FONINDUSO",
             "", "="};
        break;
    case 8:
        l = {"UG, IE, BALCO, NUMEROATO, CDCATEC, CODLO, UO, FONINDUSO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, "
             "FONRO, FONGRUPO, DECRETO_TIPOALT",
             "UG, IE, BALCO, NUMEROATO, CDCATEC, CODLO, UO, FONINDUSO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, "
             "FONRO, [GRP0], DECRETO_TIPOALT",
             "="};
        break;
    // Types 9 to 12 hold ANO_DOC in the key but do not select it; types 13 to 15 do, placed after
    // NDOC.
    case 9: l = {"UG, BALCO, CODLO, UO, NDOC, ANO_DOC", "UG, BALCO, CODLO, UO, NDOC", "="}; break;
    case 10:
        l = {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NDOCA, TIPO_MOV",
             "UG, BALCO, CODLO, UO, DATA_XML, NDOC, NDOCA, TIPO_MOV", "="};
        break;
    case 11:
        l = {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NUMLIQ", "UG, BALCO, CODLO, UO, DATA_XML, NDOC, NUMLIQ, GRUPO",
             "="};
        break;
    case 12:
        l = {"UG, BALCO, CODLO, UO, NDOC, ANO_DOC, ORDPGSEQ, FONRO, FONGRUPO, VINGRUPO, VINCODIGO, DATA_XML, B5, "
             "CONTA_TIPO, FORN_IDENT, NUMLIQ, CONTA, FONINDUSO",
             "UG, BALCO, CODLO, UO, NDOC, ORDPGSEQ, FONRO, [GRP0], VINGRUPO, VINCODIGO, DATA_XML, B5, CONTA_TIPO, "
             "FORN_IDENT, NUMLIQ, CONTA, FONINDUSO, GRUPO",
             "="};
        break;
    case 13:
        l = {"UG, BALCO, CODLO, UO, DTREF, ANO_DOC, NDOC, NUMLIQ",
             "UG, BALCO, CODLO, UO, DTREF, NDOC, ANO_DOC, NDOC_TIPO, NUMLIQ", "="};
        break;
    case 14:
        l = {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NUMLIQ",
             "UG, BALCO, CODLO, UO, DATA_XML, NDOC, ANO_DOC, NDOC_TIPO, NUMLIQ", "="};
        break;
    case 15:
        // From 2016 NDOC_TIPO joins both lists. NUMLIQ belongs to the key in either period but is
        // not selected up to 2015.
        if (ano <= 2015)
            l = {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NUMLIQ",
                 "UG, BALCO, CODLO, UO, DATA_XML, NDOC, ANO_DOC", "="};
        else
            l = {"UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NDOC_TIPO, NUMLIQ",
                 "UG, BALCO, CODLO, UO, DATA_XML, NDOC, ANO_DOC, NDOC_TIPO, NUMLIQ", "="};
        break;
    case 16:
        // From 2016 the bank columns are written out because NUMLIQ, FONRO and FONGRUPO stand
        // between DVAGENCIA and CONTA_XML, which the unbroken run of B5 cannot express.
        if (ano <= 2015)
            l = {"UG, BALCO, CODLO, UO, NDOC, ANO_DOC, DATA_XML, B5, CONTA_TIPO, ORDPGSEQ", "", "="};
        else
            l = {"UG, BALCO, CODLO, UO, NDOC, NDOC_TIPO, ANO_DOC, DATA_XML, BANCO, AGENCIA, DVAGENCIA, NUMLIQ, FONRO, "
                 "FONGRUPO, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ORDPGSEQ, CONTA, FONINDUSO",
                 "UG, BALCO, CODLO, UO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, DVAGENCIA, NUMLIQ, FONRO, FONGRUPO, "
                 "ATO_DATA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ORDPGSEQ, NDOC_TIPO, FORN_IDENT, CONTA, FONINDUSO",
                 "="};
        break;
    case 17:
        l = {"UG, BALCO, CODLO, UO, DATA_XML, DATAE, ANO_DOC, NDOC, FORN_TIPO, FORN_IDENT",
             "UG, BALCO, CODLO, UO, DATA_XML, DATAE, NDOC, FORN_IDENT", "="};
        break;
    case 18: l = {"UG, BALCO, ORGAORECEBEDOR", "", "="}; break;
    case 19: l = {"UG, BALCO, ORGAOCONCESSOR", "", "="}; break;
    case 20:
        // From 2022 TIPO_RECURSO and FORN_IDENT join the key. The third list is then written out
        // because it differs from the select list in order: IE comes before FORN_IDENT there and
        // after it in the select list.
        if (ano <= 2021)
            l = {"UG, BALCO, ISF, ANO_DOC, DATA_XML, NUMLIQ",
                 "UG, BALCO, [ISF], NDOC, ANO_DOC, CODLO, ANO_DOC, DATA_XML, NUMLIQ, IE", "="};
        else
            l = {"UG, BALCO, ISF, ANO_DOC, DATA_XML, NUMLIQ, TIPO_RECURSO, FORN_IDENT",
                 "UG, BALCO, [ISF], NDOC, ANO_DOC, CODLO, ANO_DOC, DATA_XML, NUMLIQ, FORN_IDENT, IE, TIPO_RECURSO",
                 "UG, BALCO, [ISF], NDOC, ANO_DOC, CODLO, ANO_DOC, DATA_XML, NUMLIQ, IE, FORN_IDENT, TIPO_RECURSO"};
        break;
    case 21: l = {"UG, BALCO, ISF", "UG, BALCO, [ISF]", "="}; break;
    }
    // All three modes pass through here, unlike PB and PE, which deal with G before this stage.
    ContaCorrente::Responde(n, l, Modo, Resultado);
}
