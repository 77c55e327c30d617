// 5.10 CONV: the agreements and transfer contracts the entity received
// (10), their grantors (11), their amendments (20, 21) and, in December, the
// revenue forecasts of the agreements' funding sources (30, 31).
// Records: registro10 (the agreement), registro11 (its grantor), registro20
// (the amendment), registro21 (its kind), registro30 (the source's forecast),
// registro31 (its part per agreement).
#include "generators/common/arquivos/AM/CONV/CONV.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Convenios.h"

namespace CONV_ {

// The place the log sends the user to for gaps in the agreement and in its grantor's sphere;
// Onde_Aditamento adds the tab to it for the amendment's kind.
const QString kOnde = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONVÊNIOS/TERMOS");

QString Onde_Aditamento()
{
    return kOnde + QStringLiteral(" - ABA \"ADITAMENTO/QUITAÇÃO\"");
}

using Convenios::Falta;

// Returns the column as text exactly as it is held, blanks included; callers that compare or test
// for blank trim it themselves. Amounts go through CamposCds::valor instead.
QString Texto(TClientDataSet& cds, const char* campo)
{
    return cds.FieldByName(QString::fromLatin1(campo)).AsString();
}

// The court's form of the number when the agreement has it.
QString Numero(TClientDataSet& cds)
{
    // The trim serves the test only: a column of blanks falls back to NUMCONV, while a filled one
    // is returned untouched. Records 10 and 20 both use this, so an agreement has the same number
    // in the two.
    const QString padrao = Texto(cds, "NUMCONV_PADRAOTCE");
    return padrao.trimmed().isEmpty() ? Texto(cds, "NUMCONV") : padrao;
}

// Turns the grantor's letter into the digit record 11 sends. The match is exact: "F" gives "1",
// while "f", "F " or any letter not listed gives an empty text, which registro11 logs as missing.
QString Esfera(const QString& tipo)
{
    if (tipo == QLatin1String("F"))
        return QStringLiteral("1");
    if (tipo == QLatin1String("E"))
        return QStringLiteral("2");
    if (tipo == QLatin1String("M"))
        return QStringLiteral("3");
    if (tipo == QLatin1String("X"))
        return QStringLiteral("4");
    if (tipo == QLatin1String("P"))
        return QStringLiteral("5");
    return QString();
}


// What record 11 repeats of its agreement and picks its grantor by.
struct Convenio {
    // Code and base together pick the grantor, since a code alone may repeat in another base.
    // `valor` is kept as already formatted for record 10, so both records show the same amount.
    QString codigo, base, valor;
};

// Writes the agreement on CdsAux's current row and hands back what its grantors need. The checks
// only log: a line with gaps is still written, so the file keeps one record 10 for each agreement
// found.
Convenio registro10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    // Filled by position: code, base and value have to stay in the order in which the struct
    // declares them.
    const Convenio c{Texto(cds, "CONVENIO"), Texto(cds, "DB"), CamposCds::valor(cds, "VALOR")};
    const QString assinatura = Texto(cds, "DTASSI");
    const QString objeto = Texto(cds, "ESPECIF");
    const QString inicio = Texto(cds, "DATA");
    const QString fim = Texto(cds, "DTVENC");
    const QString fonte = Texto(cds, "FONTE");
    // Holds the code by reference, so each entry names the agreement on the current row without
    // passing it at every check.
    const auto erro10 = [&](const QString& campo, const QString& onde) {
        dm.Gravar_Log({QStringLiteral("(10) ") + campo + QStringLiteral(" DO CONVÊNIO CÓDIGO: ") + c.codigo,
                       QStringLiteral("NÃO INFORMADO."), onde, false});
    };
    if (Falta(assinatura))
        erro10(QStringLiteral("DATA DE ASSINATURA"), kOnde);
    if (Falta(objeto))
        erro10(QStringLiteral("OBJETO"), kOnde);
    if (Falta(inicio))
        erro10(QStringLiteral("DATA INICIAL DA VIGÊNCIA"), kOnde);
    if (Falta(fim))
        erro10(QStringLiteral("DATA FINAL DA VIGÊNCIA"), kOnde);
    // The source is empty when the agreement has no detail line with a complete source and a group
    // of 570 or more. With lines of groups 500 and 700 the one of 700 is used; with 500 alone the
    // column is null and this entry is logged.
    if (Falta(fonte))
        erro10(QStringLiteral("CÓDIGO DA FONTE DE RECURSOS"),
               kOnde
                   + QStringLiteral(". Permitido informar somente a especificação da fonte de recurso igual a 570, "
                                    "571, 572, 575, 631, 632, 633, 636, 665, 700, 701, 702 e 703."));
    // The fields go out in the order they are joined here, so the order and the widths are the
    // layout itself. The amendments and forecasts take theirs from tables instead, which lets a
    // year replace them.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 30, Numero(cds))
                        + Formata_Campo(QStringLiteral("DS"), 8, assinatura)
                        + Formata_Campo(QStringLiteral("ST"), 500, objeto)
                        + Formata_Campo(QStringLiteral("DS"), 8, inicio)
                        + Formata_Campo(QStringLiteral("DS"), 8, fim)
                        + Formata_Campo(QStringLiteral("ST"), 7, fonte)
                        + Formata_Campo(QStringLiteral("VL"), 14, c.valor)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALORCONTRAPARTIDA")),
                    true);
    return c;
}

// The grantor of CdsAux1's current row; one abroad has a name, not a number.
void registro11(TModuloGerador& dm, const Convenio& c)
{
    // Reads CdsAux1, which GeraAM_CONV has already placed on a grantor of `c`; nothing here checks
    // that the two belong together.
    TClientDataSet& cds = dm.CdsAux1;
    const QString tipoEsfera = Texto(cds, "TIPOESFERA");
    const bool exterior = tipoEsfera == QLatin1String("X");
    const QString esfera = Esfera(tipoEsfera);
    // An unknown letter and an empty one end in the same entry, because Esfera returns an empty
    // text for both. The line is written all the same, with the sphere blank.
    if (Falta(esfera))
        dm.Gravar_Log({QStringLiteral("(11) ESFERA DO CONCEDENTE DO CONVÊNIO CÓDIGO: ") + c.codigo,
                       QStringLiteral("NÃO INFORMADO."), kOnde, false});
    // Number and name exclude each other: sphere "X" sends the name and an empty number, any other
    // sends the number and an empty name. The amount is the agreement's, not a column of the
    // grantor's row.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.codigo)
                        + Formata_Campo(QStringLiteral("ST"), 14, exterior ? QString() : Texto(cds, "AUDESP_NUMERO"))
                        + Formata_Campo(QStringLiteral("ST"), 1, esfera)
                        + Formata_Campo(QStringLiteral("ST"), 120, exterior ? Texto(cds, "NOMEFOR") : QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, c.valor),
                    true);
}

// The amendment of CdsAux2's current row, numbered `aditivo` in the file.
void registro20(TModuloGerador& dm, const QString& aditivo, const TTabelaCampos<Escritores::TAditivoCONV>& campos)
{
    // Prepares every value a record 20 may need and leaves the choice to `campos`. It neither
    // moves CdsAux2 nor counts the line; both are the caller's part.
    TClientDataSet& cds = dm.CdsAux2;
    const QString codigo = Texto(cds, "CONVENIO");
    const QString assinatura = Texto(cds, "DTASSI");
    const QString termo = Texto(cds, "TERMO");
    // Takes the fourth and fifth characters of the term: "TA-02/2023" gives "02". A term of three
    // characters or fewer gives an empty sequence.
    const QString seqTermo = termo.mid(3, 2);
    if (Falta(assinatura))
        dm.Gravar_Log({QStringLiteral("Data de assinatura do convênio código: ") + codigo,
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Convênios/Termos"), false});
    // The sequence is written by its digits alone: a term out of the pattern
    // is sequence "00" or its digits, and no check of it is the court's.
    const Escritores::TAditivoCONV v{.orgao = dm.CodigoSicom,
                                     .numero = Numero(cds),
                                     .assinatura = assinatura,
                                     .seqTermo = seqTermo,
                                     .aditivo = aditivo,
                                     .descricao = Texto(cds, "DESCRICAO").left(500),
                                     .dataAditivo = Texto(cds, "DTLAN"),
                                     .fimVigencia = Texto(cds, "DATAFIMVIGENCIA"),
                                     .valorSomado = CamposCds::valor(cds, "VALORATUALIZADO"),
                                     .valorAditivoOuConvenio = CamposCds::valor(cds, "VALORADITIVOOUCONVENIO"),
                                     .contrapartida = CamposCds::valor(cds, "VLCONTRAATUALIZADO"),
                                     .contrapartidaConvenio = CamposCds::valor(cds, "VALORCONTRAPARTIDA"),
                                     .valorAditivoOuConvenioSemContrapartida =
                                         CamposCds::valor(cds, "VALORSEMCONTRAPARTIDA")};
    // The same amendment carries several amounts side by side: added to the agreement, the
    // amendment's own or else the agreement's, and that one less the counterpart. The table
    // decides which reaches the line, so a layout changes its amount without touching the query.
    dm.Gravar_Linha(Formata_Registro(campos, v), true);
}

// Only a kind "99" is described.
void registro21(TModuloGerador& dm, const QString& aditivo)
{
    // Reads the same CdsAux2 row as the record 20 before it, so it has to run before the cursor
    // moves on.
    TClientDataSet& cds = dm.CdsAux2;
    const QString codigo = Texto(cds, "CONVENIO");
    const QString tipo = Texto(cds, "TIPO_ADITIVO");
    // Trimmed for the comparison, so a kind padded with blanks still counts as "99"; the kind
    // itself is written as it was read.
    const bool outro = tipo.trimmed() == QLatin1String("99");
    // A description stored with any other kind is left out of the line, even when it is filled in.
    const QString descricao = outro ? Texto(cds, "DESCR_TIPO_ADITIVO") : QString();
    // One entry at most for each amendment: without a kind there is no telling whether a
    // description is needed, so the second check runs only when the kind is "99".
    if (Falta(tipo))
        dm.Gravar_Log({QStringLiteral("(21) TIPO DO TERMO ADITIVO"), QStringLiteral("NÃO INFORMADO. CONVÊNIO: ") + codigo,
                       Onde_Aditamento(), false});
    else if (outro && Falta(descricao))
        dm.Gravar_Log({QStringLiteral("(21) DESCRIÇÃO DO TIPO DO TERMO ADITIVO"),
                       QStringLiteral("NÃO INFORMADO. CONVÊNIO: ") + codigo, Onde_Aditamento(), false});
    // `aditivo` is the number given to the record 20 just written, and the only thing in this line
    // that ties it to its amendment.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21"))
                        + Formata_Campo(QStringLiteral("ST"), 20, aditivo)
                        + Formata_Campo(QStringLiteral("ST"), 2, tipo)
                        + Formata_Campo(QStringLiteral("ST"), 250, descricao),
                    true);
}

// The forecast of CdsAux3's current row, numbered `previsao` in the file.
void registro30(TModuloGerador& dm, const QString& previsao, const TTabelaCampos<Escritores::TPrevisaoCONV>& campos)
{
    // Writes the forecast's total; `previsao` is the number that the record 31 lines after it
    // repeat.
    TClientDataSet& cds = dm.CdsAux3;
    const Escritores::TPrevisaoCONV v{.previsao = previsao,
                                      .orgao = dm.CodigoSicom,
                                      .natureza = Texto(cds, "NATUREZA"),
                                      .fonte = Texto(cds, "FONTE"),
                                      .valor = CamposCds::valor(cds, "VLPREVISAO")};
    dm.Gravar_Linha(Formata_Registro(campos, v), true);
}

// Tells whether the part on CdsAux4's row belongs to the forecast on CdsAux3's row. The comparison
// is by exact text, so both queries have to build nature and source with the same expressions, as
// Previsoes_CONV does.
bool daPrevisao(TModuloGerador& dm)
{
    return Texto(dm.CdsAux4, "NATUREZA") == Texto(dm.CdsAux3, "NATUREZA")
           && Texto(dm.CdsAux4, "FONTE") == Texto(dm.CdsAux3, "FONTE");
}

// CdsAux4's current row: the part of one agreement ("1") or the rest ("2").
void registro31(TModuloGerador& dm, const QString& previsao)
{
    // Moves no cursor and makes no test of its own: the caller has already matched the row with
    // daPrevisao.
    TClientDataSet& cds = dm.CdsAux4;
    const QString prev = Texto(cds, "PREV");
    // Number and signature are sent for a part tied to an agreement; for the rest both fields are
    // emptied here, whatever the query returned.
    const bool vinculado = prev == QLatin1String("1");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31"))
                        + Formata_Campo(QStringLiteral("ST"), 15, previsao)
                        + Formata_Campo(QStringLiteral("ST"), 1, prev)
                        + Formata_Campo(QStringLiteral("ST"), 30, vinculado ? Texto(cds, "NROCONVENIO") : QString())
                        + Formata_Campo(QStringLiteral("DS"), 8, vinculado ? Texto(cds, "DTASSI") : QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALOR")),
                    true);
}

} // namespace CONV_

// The default record 20. Its updated value is the agreement's plus the amendment's, so 50000 and
// an amendment of 10000 give 60000, and its counterpart is the accumulated one. A year that wants
// other amounts passes a table of its own.
const TTabelaCampos<Escritores::TAditivoCONV>& Escritores::Campos_Aditivo_CONV()
{
    using V = TAditivoCONV;
    // Each entry is name, type, width and source, given by position; the order of the entries is
    // the order in the line. The table is built once and lives for the whole run, so references to
    // it stay valid.
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'2', u'0'>},
        {"codOrgao", u"TF", 2, Membro<&V::orgao>},
        {"nroConvenio", u"ST", 30, Membro<&V::numero>},
        {"dataAssiOrig", u"DS", 8, Membro<&V::assinatura>},
        {"nroSeqTermo", u"IN", 2, Membro<&V::seqTermo>},
        {"codAditivo", u"ST", 20, Membro<&V::aditivo>},
        {"dscAlteracao", u"ST", 500, Membro<&V::descricao>},
        {"dataAssiAdit", u"DS", 8, Membro<&V::dataAditivo>},
        {"dataFimVigencia", u"DS", 8, Membro<&V::fimVigencia>},
        {"valorAtualizado", u"VL", 14, Membro<&V::valorSomado>},
        {"vlContraAtualizado", u"VL", 14, Membro<&V::contrapartida>},
    };
    return campos;
}

// The default record 30. codPrevisao has the same width, 15, as the number in registro31, since
// the two have to match in the file.
const TTabelaCampos<Escritores::TPrevisaoCONV>& Escritores::Campos_Previsao_CONV()
{
    using V = TPrevisaoCONV;
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'3', u'0'>},
        {"codPrevisao", u"ST", 15, Membro<&V::previsao>},
        {"codOrgao", u"ST", 2, Membro<&V::orgao>},
        {"naturezaReceita", u"ST", 8, Membro<&V::natureza>},
        {"codFontRecursos", u"ST", 7, Membro<&V::fonte>},
        {"vlPrevisao", u"VL", 14, Membro<&V::valor>},
    };
    return campos;
}

// Calls `cada` with the supplier code of each grantor of the agreements due in the period. The
// agreement is joined to itself by code, base and entity to reach the grantor through FK_CODIF,
// which holds the supplier's key.
void Escritores::Concedentes_CONV(TModuloGerador& dm, const std::function<void(const QString&)>& cada)
{
    // There is no DISTINCT: a supplier that granted two agreements is passed twice, so `cada` has
    // to accept repeats. The first text ends in AND without a blank, so the condition added after
    // it must bring its own.
    dm.Para_Cada_Linha(QStringLiteral("SELECT f.CODIF FROM CADCONV c "
                                      "JOIN CADCONV g ON g.CONVENIO = c.CONVENIO AND g.DB = c.DB "
                                      "AND g.EMPRESA = :EMPRESA "
                                      "JOIN DESFOR f ON f.PK_DESFOR = g.FK_CODIF "
                                      "WHERE c.TIPO BETWEEN 4 AND 7 AND c.EMPRESA = :EMPRESA AND")
                           + Convenios::Devido(QStringLiteral("c"), QStringLiteral("DTASSI"))
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("c")) + QStringLiteral(" ORDER BY c.CONVENIO"),
                       {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                        {QStringLiteral("INI"), Variant(Convenios::Data(dm.DataINI))},
                        {QStringLiteral("FIM"), Variant(Convenios::Data(dm.DataFIM))}},
                       [&] {
                           // The code is trimmed before the test and passed on trimmed; a supplier
                           // with a blank code is skipped rather than passed as empty.
                           const QString codif = dm.Aux8(QStringLiteral("CODIF")).trimmed();
                           if (!codif.isEmpty())
                               cada(codif);
                       });
}

// The form for years whose record 20 is the default table.
bool Escritores::GeraAM_CONV(TModuloGerador& dm, const TRegrasCONV& regras)
{
    return GeraAM_CONV(dm, regras, Campos_Aditivo_CONV());
}

// Writes the whole file in order: each agreement followed by its grantors, then the amendments,
// then in December the forecasts. The result tells only whether the file could be opened; gaps in
// the data go to the log and do not change it.
bool Escritores::GeraAM_CONV(TModuloGerador& dm, const TRegrasCONV& regras,
                             const TTabelaCampos<TAditivoCONV>& registro20)
{
    // Nothing has been queried or written yet, so leaving here needs no clean-up.
    if (!dm.Abrir_Arquivo())
        return false;
    // Counts the lines of every record from here on, and decides at the end whether the file is
    // empty. Left over from an earlier file, it would hide an empty month.
    dm.Contador = 0;
    const Variant empresa{qint64(dm.CodEntidade)};
    // EMPRESA, INI and FIM are the names used inside the SQL texts. The grantors' query takes
    // EMPRESA alone, as a grantor is looked up whatever the date of its agreement.
    const TModuloGerador::TValores periodo{{QStringLiteral("EMPRESA"), empresa},
                           {QStringLiteral("INI"), Variant(Convenios::Data(dm.DataINI))},
                           {QStringLiteral("FIM"), Variant(Convenios::Data(dm.DataFIM))}};

    // Records 10 and 11: the agreements due in the period with their grantors.
    dm.Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.DB, c.NUMCONV, c.NUMCONV_PADRAOTCE, c.DTASSI, c.ESPECIF, "
                                     "c.DATA, c.DTVENC, c.VALOR, c.VALORCONTRAPARTIDA, "
                                     "(SELECT FIRST 1 ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("d"), false)
                          + QStringLiteral(" FROM CADCONV_DETALHE d WHERE d.FK_CADCONV = c.PK_CADCONV "
                                           "AND CHAR_LENGTH(TRIM(d.FONINDUSO)) > 0 "
                                           "AND CHAR_LENGTH(TRIM(d.FONGRUPO)) > 0 "
                                           "AND CHAR_LENGTH(TRIM(d.FONCODIGO)) > 0 "
                                           "AND CASE WHEN TRIM(d.FONGRUPO) SIMILAR TO '[0-9]+' "
                                           "THEN CAST(TRIM(d.FONGRUPO) AS INTEGER) ELSE 0 END >= 570 "
                                           "ORDER BY d.FONINDUSO, d.FONGRUPO, d.FONCODIGO) AS FONTE "
                                           "FROM CADCONV c WHERE c.TIPO BETWEEN 4 AND 7 AND c.EMPRESA = :EMPRESA AND")
                          + Convenios::Devido(QStringLiteral("c"), QStringLiteral("DTASSI"))
                          + dm.SQL_Da_Base(QStringLiteral("c"))
                          + QStringLiteral(" ORDER BY c.CONVENIO"),
                      dm.CdsAux, periodo);
    // The grantors of the entity's agreements, picked per agreement below by
    // code and base: another entity's agreement of the same code keeps its
    // own grantor. FK_CODIF holds the supplier's key, not its code.
    dm.Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.DB, c.TIPOESFERA, f.AUDESP_NUMERO, f.NOMEFOR "
                                     "FROM CADCONV c JOIN DESFOR f ON f.PK_DESFOR = c.FK_CODIF "
                                     "WHERE c.EMPRESA = :EMPRESA")
                          + dm.SQL_Da_Base(QStringLiteral("c")),
                      dm.CdsAux1, {{QStringLiteral("EMPRESA"), empresa}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // The record 11 lines have to follow their own record 10, so the grantors are written inside
    // this loop and not in a pass of their own.
    while (!dm.CdsAux.Eof()) {
        const CONV_::Convenio convenio = CONV_::registro10(dm);
        ++dm.Contador;
        // CdsAux1 holds the grantors of all the entity's agreements and is walked from the start
        // for each one. Without First the second agreement would begin at the end of the set and
        // get no record 11.
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            // Both parts must match: code 15 in one base and code 15 in another are different
            // agreements, and comparing the code alone would give each the other's grantor.
            if (CONV_::Texto(dm.CdsAux1, "CONVENIO") != convenio.codigo
                || CONV_::Texto(dm.CdsAux1, "DB") != convenio.base)
                continue;
            CONV_::registro11(dm, convenio);
            ++dm.Contador;
        }
        // The only step in the loop that takes CdsAux to the next agreement. A `continue` of the
        // outer loop placed before it would repeat the same row for ever.
        dm.Proximo_Registro();
    }
    // The grantors are needed by record 11 alone, so the set is released before the amendments are
    // opened.
    dm.CdsAux1.Close();
    Aditivos_CONV(dm, regras, registro20);
    // The month is compared as text, so it has to be the two digits "12". In the other months
    // records 30 and 31 are not even queried.
    if (dm.mesAtu == QLatin1String("12"))
        Previsoes_CONV(dm, Campos_Previsao_CONV());
    // Tested after all the records: a December without agreements but with forecasts is not empty.
    // It must come before the file is closed, since it still writes to it.
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
    return true;
}

// Opens the period's amendments in CdsAux2 and writes nothing, so that a layout can walk them in
// its own way; Aditivos_CONV and Aditivos_CONV_Sem_Codigo both start here. The caller walks the
// rows straight after, without going back to the first.
void Escritores::Abrir_Aditivos_CONV(TModuloGerador& dm, const TRegrasCONV& regras)
{
    // By default an amendment sent to the court counts from its sending date and any other from
    // its DTLAN: entered in January and sent in March, it is left out of February's counterpart
    // and enters in March's. With `contrapartidaDoPeriodo` only those due in the period are added.
    const TModuloGerador::TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                                           {QStringLiteral("INI"), Variant(Convenios::Data(dm.DataINI))},
                                           {QStringLiteral("FIM"), Variant(Convenios::Data(dm.DataFIM))}};
    // Records 20 and 21: the amendments due in the period; the counterpart is
    // what the agreement and its amendments (those known by the period's end,
    // or only those due in it) add up to.
    const QString contrapartidas =
        regras.contrapartidaDoPeriodo
            ? Convenios::Devido(QStringLiteral("x"), QStringLiteral("DTLAN"))
            : QStringLiteral(" ((x.DTLAN <= :FIM AND x.DTENVIO_TCE IS NULL) OR x.DTENVIO_TCE <= :FIM) ");
    // Agreement of 50000 with counterpart 5000, amendment of 10000, amendments' counterparts 1000:
    // VALORATUALIZADO is 60000, VALORADITIVOOUCONVENIO 10000, VALORSEMCONTRAPARTIDA 5000 and
    // VLCONTRAATUALIZADO 6000. With a null amendment value the first three are 50000, 50000 and
    // 45000. The counterpart's sum depends on the agreement alone, so its amendments in one file
    // share it. The key closes the ordering to keep the numbering stable when dates repeat.
    dm.Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.NUMCONV, c.NUMCONV_PADRAOTCE, c.DTASSI, a.TERMO, "
                                     "a.DESCRICAO, "
                                     "a.DTLAN, COALESCE(a.DATAENCERRAMENTO, c.DTVENC) AS DATAFIMVIGENCIA, "
                                     "COALESCE(a.VALOR, 0) + COALESCE(c.VALOR, 0) AS VALORATUALIZADO, "
                                     "COALESCE(a.VALOR, c.VALOR) AS VALORADITIVOOUCONVENIO, "
                                     "COALESCE(a.VALOR, c.VALOR, 0) - COALESCE(c.VALORCONTRAPARTIDA, 0) "
                                     "AS VALORSEMCONTRAPARTIDA, "
                                     "COALESCE((SELECT SUM(COALESCE(x.VL_CONTRAPARTIDA, 0)) FROM CADCONVADITAMENTO x "
                                     "WHERE x.FK_CADCONV = c.PK_CADCONV AND")
                          + contrapartidas
                          + QStringLiteral("), 0) + COALESCE(c.VALORCONTRAPARTIDA, 0) "
                                     "AS VLCONTRAATUALIZADO, c.VALORCONTRAPARTIDA, "
                                     "a.TIPO_ADITIVO, a.DESCR_TIPO_ADITIVO "
                                     "FROM CADCONVADITAMENTO a JOIN CADCONV c ON c.PK_CADCONV = a.FK_CADCONV "
                                     "WHERE c.TIPO BETWEEN 4 AND 7 AND c.EMPRESA = :EMPRESA AND")
                          + Convenios::Devido(QStringLiteral("a"), QStringLiteral("DTLAN")) + dm.SQL_Da_Base({"a", "c"})
                          + QStringLiteral(" ORDER BY c.NUMCONV, c.DTASSI, a.DTLAN, a.PK_CADCONVADITAMENTO"),
                      dm.CdsAux2, periodo);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
}

// Lets other writers use the record 20 of this file with a table of their own. CdsAux2 has to be
// open on a row; counting, progress and moving on stay with the caller.
void Escritores::Registro20_CONV(TModuloGerador& dm, const QString& aditivo,
                                 const TTabelaCampos<TAditivoCONV>& registro20)
{
    CONV_::registro20(dm, aditivo, registro20);
}

// Walks the amendments and writes a record 20 and its record 21 for each row, so the two always
// come in pairs.
void Escritores::Aditivos_CONV(TModuloGerador& dm, const TRegrasCONV& regras,
                               const TTabelaCampos<TAditivoCONV>& registro20)
{
    Abrir_Aditivos_CONV(dm, regras);
    // Starts again in each file: the first amendment is "1", the second "2", in the order of the
    // query. It is not the number of the term, which goes in nroSeqTermo.
    int codAditivo = 0;
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        const QString aditivo = QString::number(++codAditivo);
        CONV_::registro20(dm, aditivo, registro20);
        ++dm.Contador;
        CONV_::registro21(dm, aditivo);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

// Uses the common selection: the lines whose source is an agreement's, in the current base, for
// the entity alone. No period is bound, because the forecasts are the budget's and not the
// month's.
void Escritores::Previsoes_CONV(TModuloGerador& dm, const TTabelaCampos<TPrevisaoCONV>& registro30)
{
    // Records 30 and 31: December's forecasts of the agreements' sources.
    Previsoes_CONV(dm,
                   {.filtro = dm.SQL_Fonte_Convenio(QStringLiteral("r")) + dm.SQL_Da_Base(QStringLiteral("r")),
                    .valores = {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}}},
                   registro30);
}

// Opens the totals in CdsAux3 and their parts in CdsAux4, then writes them. The caller's filter is
// placed right after an AND and reads the budget line as r, so it must open with a blank, and each
// parameter it names has to be in `valores`.
void Escritores::Previsoes_CONV(TModuloGerador& dm, const TSelecaoPrevisoesCONV& s,
                                const TTabelaCampos<TPrevisaoCONV>& registro30)
{
    // One expression gives the source in both queries. If they differed, daPrevisao would find no
    // match and the forecasts would lose their record 31 lines.
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("r"), false);
    // The line's revenue code (rt) leads to its origin (rto), and the nature is read from the
    // origin. These are inner joins, so a line whose revenue has no origin enters neither the
    // totals nor the parts.
    const QString juncoes = QStringLiteral("FROM RECORC r JOIN RECTAB rt ON rt.CODRE = r.CODRE AND rt.DB = r.DB "
                                           "JOIN RECTAB rto ON rto.CODRE = rt.CODRE_ORIGEM AND rto.DB = rt.DB ");
    const QString filtro = QStringLiteral("WHERE r.EMPRESA = :EMPRESA AND") + s.filtro;
    // Shared by the totals and by the rest, so both look at the same budget lines.
    const QString linhas = juncoes + filtro;
    // Only the first eight characters of the origin's number are sent, the width of
    // naturezaReceita: 1234567890 becomes 12345678. The text ends in a comma because another
    // column follows it in each query.
    const QString natureza = QStringLiteral("SUBSTRING(rto.CODRENUMERO FROM 1 FOR 8) AS NATUREZA, ");
    // A deduction lowers the forecast of its own line's source alone: added to
    // every source of the origin it would count once per source, and another
    // entity's is in that entity's forecast.
    const QString daFonte =
        QStringLiteral(" AND ") + dm.SQL_Fonte_Recurso(QStringLiteral("r2"), false) + QStringLiteral(" = p.FONTE");
    // Lines of 1000 and 500 with a deduction held as -200 give 1300: deductions are added, so they
    // lower the total by their own sign. They are summed in a subquery on the grouped row, since
    // joined to the lines they would repeat a line's TOTOR once per deduction. DB and ORIGEM stay
    // in the grouping because that subquery refers to them.
    dm.Abrir_Consulta(QStringLiteral("SELECT p.NATUREZA, p.FONTE, p.DB, p.ORIGEM, CAST(SUM(p.TOTOR) + "
                                     "COALESCE((SELECT SUM(d.VALOR) FROM RECORC_DEDUCOES d "
                                     "JOIN RECORC r2 ON r2.FICHA = d.FICHA "
                                     "JOIN RECTAB t2 ON t2.CODRE = r2.CODRE AND t2.DB = r2.DB "
                                     "WHERE t2.CODRE_ORIGEM = p.ORIGEM AND r2.DB = p.DB AND r2.EMPRESA = :EMPRESA")
                          + daFonte + QStringLiteral("), 0) AS NUMERIC(18,2)) AS VLPREVISAO FROM (SELECT ")
                          + natureza + fonte
                          + QStringLiteral(" AS FONTE, r.DB, rto.CODRE AS ORIGEM, COALESCE(r.TOTOR, 0) AS TOTOR ")
                          + linhas
                          + QStringLiteral(") p GROUP BY p.NATUREZA, p.FONTE, p.DB, p.ORIGEM "
                                           "ORDER BY p.NATUREZA, p.FONTE, p.DB, p.ORIGEM"),
                      dm.CdsAux3, s.valores);
    // What one budget line has tied to agreements, zero when nothing is; without the COALESCE a
    // line with no agreement would have a null rest and vanish from the sum.
    const QString vinculada = QStringLiteral("COALESCE((SELECT SUM(rc.VALORPREV) FROM RECORC_CONVENIO rc "
                                             "WHERE rc.FICHA = r.FICHA AND rc.DB = r.DB), 0)");
    // A line of 1000 with 300 and 450 tied to two agreements gives two "1" parts and a "2" of 250.
    // `restoPositivo` leaves out of the rest the lines with nothing over. GROUP BY and ORDER BY go
    // by position, so a column added to the SELECT shifts them; the order puts "1" before "2"
    // within each nature and source. The casts give the null columns of the second half the types
    // the union needs.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT '1' AS PREV, ") + natureza + fonte
            + QStringLiteral(" AS FONTE, ") + TModuloGerador::SQL_Numero_Convenio(QStringLiteral("c"))
            + QStringLiteral(" AS NROCONVENIO, c.DTASSI, CAST(SUM(COALESCE(rc.VALORPREV, 0)) AS NUMERIC(18,2)) AS VALOR ")
            + juncoes
            + QStringLiteral("JOIN RECORC_CONVENIO rc ON rc.FICHA = r.FICHA AND rc.DB = r.DB "
                             "JOIN CADCONV c ON c.CONVENIO = rc.CONVENIO AND c.DB = rc.DB AND c.EMPRESA = r.EMPRESA ")
            + filtro
            + QStringLiteral(" GROUP BY 2, 3, 4, 5 UNION ALL "
                             "SELECT '2', q.NATUREZA, q.FONTE, CAST(NULL AS VARCHAR(30)), CAST(NULL AS DATE), "
                             "CAST(SUM(q.RESTO) AS NUMERIC(18,2)) FROM (SELECT ")
            + natureza + fonte + QStringLiteral(" AS FONTE, COALESCE(r.TOTOR, 0) - ") + vinculada
            + QStringLiteral(" AS RESTO ") + linhas
            + (s.restoPositivo ? QStringLiteral(" AND COALESCE(r.TOTOR, 0) > ") + vinculada : QString())
            + QStringLiteral(") q GROUP BY 2, 3 ORDER BY 2, 3, 1, 4, 5"),
        dm.CdsAux4, s.valores);
    // Both sets have to be open by now, since the writing goes back and forth between them.
    Gravar_Previsoes_CONV(dm, registro30);
}

// Writes each forecast followed by its parts. It depends only on the columns of CdsAux3 and
// CdsAux4, so a caller may open them from other sources as long as the names are the same.
void Escritores::Gravar_Previsoes_CONV(TModuloGerador& dm, const TTabelaCampos<TPrevisaoCONV>& registro30)
{
    {
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux3.RecordCount(), false);
        // Numbers the forecasts from 1 in the order of CdsAux3; each number is repeated in the
        // record 31 lines written under it.
        int codPrevisao = 0;
        for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
            const QString previsao = QString::number(++codPrevisao);
            CONV_::registro30(dm, previsao, registro30);
            ++dm.Contador;
            // The parts are searched from the start for each forecast, so the match does not
            // depend on the two sets being sorted alike. The cost is one full pass of CdsAux4 for
            // each row of CdsAux3.
            for (dm.CdsAux4.First(); !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
                if (!CONV_::daPrevisao(dm))
                    continue;
                CONV_::registro31(dm, previsao);
                ++dm.Contador;
            }
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
            dm.Processar_Mensagens();
        }
        // Closes the parts only; CdsAux3 is left open at its end.
        dm.CdsAux4.Close();
    }
}

// Lists the rule in force with its value and the place where it is declared. Path and field name
// are plain text that the compiler does not check, so renaming the field or moving the struct
// means changing them here, and a new rule needs its own entry.
std::vector<TRegraLida> Escritores::Regras_CONV(const TRegrasCONV& regras)
{
    const QString p = QStringLiteral("arquivos/AM/CONV/CONV.h TRegrasCONV");
    return {Regra_Valor(p, "contrapartidaDoPeriodo", regras.contrapartidaDoPeriodo)};
}
