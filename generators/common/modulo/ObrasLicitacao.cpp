// The works and address records of the tenders' summary, shared by the
// years that write them alike.
#include "generators/common/modulo/ObrasLicitacao.h"

#include "generators/common/modulo/TModuloEdital.h"

#include "core/Funcoes.h"

namespace ObrasLicitacao {

using CamposCds::campo;

// Every query here starts from this text, and the fragments added after it rely on its aliases CL
// and C. The join is an inner one: a CADLIC row without its CADLICITACAO row gives nothing.
const char* const kProcesso = " FROM CADLIC CL JOIN CADLICITACAO C ON C.FK_CADLIC = CL.PK_CADLIC ";

// The tenders of the entity with a notice publication in the month.
QString Processos_Do_Mes(bool apenasObras)
{
    // Needs :EMPRESA, :INICIO and :FIM bound. EXISTS keeps a tender with several publications in
    // the month from multiplying its rows. With `apenasObras`, a null ESPECIETCE counts as '2' and
    // so is left out.
    return QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
           + TModuloEdital::SQL_Modalidades_Por_Texto()
           + QStringLiteral("AND EXISTS (SELECT 1 FROM PUBLICLIC P WHERE P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' "
                            "AND P.DTPUB BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ")
           + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
           + TModuloGerador::SQL_Da_Base({"CL", "C"});
}

// The columns of a process every record of the file repeats.
const char* const kColunasProcesso =
    "CL.NUMLIC, CO.NUMERO AS NUMOBRA, CO.SEQUENCIAL AS SEQOBRA, CL.PROCLIC AS NROPROCESSO_KWIM, "
    "CL.ANO AS EXERCICIOLICITACAO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
    "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
    "CL.UNIDADE_TCE AS UNIDRESP, ";

// Characters 5 to 8 of the batch text are the number: "00010023" gives "0023"; without GLOBAL in
// DISCR7 the column is null. The column reads alias LT, which Obras joins through the items but
// Enderecos does not, so the join for the addresses travels with the column.
const TLote kLotePrecoGlobal{
    .coluna = "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN SUBSTRING(COALESCE(LT.LOTELIC, CO.LOTELIC) FROM 5 FOR 4) "
              "END AS NROLOTE",
    .juncaoEnderecos = "LEFT JOIN CADLOTELIC LT ON LT.FK_CADLIC = CL.PK_CADLIC AND LT.DB = CL.DB ",
};

// Record 11's works, one row per work, batch and budget function.
QString Obras(bool apenasObras, const TLote& lote)
{
    // DISTINCT folds the rows that the joins to items and their details multiply. The activity
    // lands in one of three columns by TIPO_TCE: type '1' with activity '3' fills TIPOATIVOBRA
    // with "03" and leaves the other two null. ORDER BY counts columns: 7, 1 and 3 come from
    // kColunasProcesso, 16 and 17 are the function and subfunction, 19 is the batch. A column
    // added before these, or a `lote.coluna` of more than one column, shifts the order.
    return QStringLiteral("SELECT DISTINCT ") + QLatin1String(kColunasProcesso)
           + QStringLiteral(
               "CO.TIPO_TCE AS CLASSEOBJETO, "
               "CASE WHEN CO.TIPO_TCE = '1' THEN LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0') END AS TIPOATIVOBRA, "
               "CASE WHEN CO.TIPO_TCE = '2' THEN LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0') END AS TIPOATIVSERVICOS, "
               "CASE WHEN CO.TIPO_TCE = '3' THEN LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0') END AS TIPOATIVSERVICOSESP, "
               "CASE WHEN CO.TIPO_TCE = '2' AND CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END "
               "AS DESCRATIVSERVICOS, "
               "CASE WHEN CO.TIPO_TCE = '3' AND CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END "
               "AS DESCRATIVSERVICOSESP, "
               "DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, ")
           + QLatin1String(lote.coluna) + QLatin1String(kProcesso)
           + QStringLiteral("LEFT JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC AND CP.DB = CL.DB "
                            "LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CP.PK_CADPROLIC AND CD.DB = CL.DB "
                            "LEFT JOIN CADPROLIC_DETALHE_FIC CF ON CF.NUMLIC = CP.NUMLIC AND CF.ITEM = CP.ITEM "
                            "AND CF.DB = CL.DB "
                            "LEFT JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC AND CO.DB = CL.DB "
                            "LEFT JOIN CADLOTELIC LT ON LT.PK_CADLOTELIC = CP.FK_CADLOTELIC "
                            "LEFT JOIN DESDIS DD ON DD.FICHA = COALESCE(CF.FICHA, CD.FICHA, CP.FICHA) AND DD.DB = CL.DB ")
           + Processos_Do_Mes(apenasObras) + QStringLiteral(" ORDER BY 7, 1, 3, 19, 16, 17");
}

// Record 12's addresses: the work's own location (in the client's city),
// then its further ones.
QString Enderecos(bool apenasObras, bool adicionais, const TLote& lote)
{
    // Both forms return the same columns in the same order, with ORDEM 0 for the work's own
    // location and 1 for the further ones, so they can stand in one UNION; a column changed in one
    // must change in the other. The own location has no number, hence the typed null, and takes
    // its city from the first CADCLI row. CADOBRA is an inner join here: a tender without works
    // gives no address, while Obras still returns a row for it.
    return QStringLiteral("SELECT ") + QLatin1String(kColunasProcesso)
           + (adicionais ? QStringLiteral("1 AS ORDEM, OE.PK_CADOBRA_ENDERECOS AS CHAVE, OE.ENDERECO AS LOGRADOURO, "
                                          "OE.NUMERO, OE.CEP, OE.BAIRRO, OE.CIDADE AS MUNICIPIO, "
                                          "OE.LAT_INICIAL AS LATITUDE, OE.LONG_INICIAL AS LONGITUDE, ")
                         : QStringLiteral("0 AS ORDEM, 0 AS CHAVE, CO.LOCALIZACAO AS LOGRADOURO, "
                                          "CAST(NULL AS VARCHAR(10)) AS NUMERO, CO.CEP, CO.BAIRRO, "
                                          "(SELECT FIRST 1 K.CID FROM CADCLI K ORDER BY K.PK_CADCLI) AS MUNICIPIO, "
                                          "CO.LAT_INICIAL AS LATITUDE, CO.LONG_INICIAL AS LONGITUDE, "))
           + QStringLiteral("CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, ") + QLatin1String(lote.coluna) + QLatin1String(kProcesso)
           + QStringLiteral("JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC AND CO.DB = CL.DB ")
           + (adicionais ? QStringLiteral("JOIN CADOBRA_ENDERECOS OE ON OE.FK_CADOBRA = CO.PK_CADOBRA ") : QString())
           + QLatin1String(lote.juncaoEnderecos) + Processos_Do_Mes(apenasObras)
           + (adicionais ? TModuloGerador::SQL_Da_Base(QStringLiteral("OE")) : QString());
}

const char* const kObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                           "CADASTRO DE OBRAS >> ";

// Builds the path the user follows to the field: tab "X" and field "CEP" end the text with `X >>
// CAMPO "CEP"`. The pieces are read as UTF-8 because the prefix holds accents.
QString Campo_Obra(const char* aba, const char* nome)
{
    return QString::fromUtf8(kObras) + QString::fromUtf8(aba) + QStringLiteral(" >> CAMPO \"") + QString::fromUtf8(nome)
           + QLatin1Char('"');
}

QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QString::fromLatin1(codigo), largura, valor);
}

QString Inicio(const char* tipo, const TProcesso& p, TClientDataSet& cds)
{
    // The opening fields that the records share, in the order they are written: type, body, unit,
    // an empty field of four, exercise and process number. `cds` must stand on a row that has the
    // last two under these names, as the queries built with kColunasProcesso do.
    return F("IN", 2, QLatin1String(tipo)) + F("TF", 3, p.orgao) + F("ST", 8, p.unidade) + F("ST", 4, QString())
           + F("ST", 4, campo(cds, "EXERCICIOLICITACAO")) + F("ST", 16, campo(cds, "NROPROCESSOLICITATORIO"));
}

// The batch of records 11 and 12: none for a process of a single one.
QString Lote(TClientDataSet& cds, const TProcesso& p)
{
    // Only the text "1", blanks aside, counts as a single batch. An empty or other count takes
    // NROLOTE, which may itself be null, as it is under kLotePrecoGlobal for a process not judged
    // by global price.
    return p.qtdLotes.trimmed() == QLatin1String("1") ? QString() : campo(cds, "NROLOTE");
}

} // namespace ObrasLicitacao
