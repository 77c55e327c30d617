/*
 * Builds the month's revenue records from two grouped queries over the same postings, one totalled
 * per nature of revenue and one split further by source and documents. Gravar_Receitas opens both
 * datasets and hands them to Gravar_Naturezas, which matches the source rows to each nature by a
 * shared key and writes the nature's line followed by its sources. The field tables read the
 * current row of whichever dataset TValores carries, so the dataset must be positioned before a
 * line is formatted. Gravar_ARC uses the same path for reversals, after writing the corrections.
 * Missing data is logged and the line is still written.
 */
#include "generators/common/arquivos/AM/ReceitasMes.h"

#include "generators/common/modulo/CamposCds.h"

#include <algorithm>

namespace ReceitasMes {

using CamposCds::campo;

// The number comes from the caller's loop and not from the dataset, which is how a nature's line
// and its source lines carry the same one.
QString sequencia(const TValores& v)
{
    return v.sequencia;
}
QString orgao(const TValores& v)
{
    return v.dm.CodigoSicom;
}
QString deducao(const TValores& v)
{
    return campo(v.cds, "DEDUCAORECEITA");
}
QString identDeducao(const TValores& v)
{
    return campo(v.cds, "IDENTDEDUCAO");
}
QString natureza(const TValores& v)
{
    return campo(v.cds, "NATUREZARECEITA");
}
QString regularizacao(const TValores& v)
{
    return campo(v.cds, "REGULARIZACAOREPASSE");
}
QString anoRepasse(const TValores& v)
{
    return campo(v.cds, "ANOREPASSE");
}
QString emenda(const TValores& v)
{
    return campo(v.cds, "TIPOEMENDA");
}
QString fonte(const TValores& v)
{
    return campo(v.cds, "CODFONTRECURSOS");
}
QString tipoDocumento(const TValores& v)
{
    return campo(v.cds, "TIPODOCUMENTO");
}
QString nroDocumento(const TValores& v)
{
    return campo(v.cds, "NRODOCUMENTO");
}
QString nroConvenio(const TValores& v)
{
    return campo(v.cds, "NROCONVENIO");
}
QString dataAssinatura(const TValores& v)
{
    return CamposCds::data(v.cds, "DATAASSINATURA");
}
// SQL_Receitas does not select NROCONTRATOOP, so a record with this field needs a dataset opened
// by a query that does.
QString nroContratoOp(const TValores& v)
{
    return campo(v.cds, "NROCONTRATOOP");
}
QString dataAssinaturaOp(const TValores& v)
{
    return CamposCds::data(v.cds, "DATAASSINATURAOP");
}
QString tipoAtualizacao(const TValores& v)
{
    return campo(v.cds, "TIPOATUALIZACAO");
}
QString valor(const TValores& v)
{
    return CamposCds::valor(v.cds, "VALOR");
}
// Reversal queries keep postings that sum to a negative amount, while the record carries the
// magnitude: -150 goes out as 150.
QString semSinal(const TValores& v)
{
    return ReceitasMes::valor(v).remove(QLatin1Char('-'));
}

// Built on the first call and shared from then on. Registro10_Sem_Repasse derives from this table,
// so a field added here also appears there unless its name is put in the list of removed ones.
const TTabelaCampos<TValores>& Registro10_Repasse()
{
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgao},
        {.nome = "deducaoReceita", .tipo = u"TF", .tamanho = 1, .valor = deducao},
        {.nome = "identDeducao", .tipo = u"ST", .tamanho = 2, .valor = identDeducao},
        {.nome = "naturezaReceita", .tipo = u"ST", .tamanho = 8, .valor = natureza},
        {.nome = "regularizacaoRepasse", .tipo = u"ST", .tamanho = 1, .valor = regularizacao},
        {.nome = "anoRepasse", .tipo = u"ST", .tamanho = 4, .valor = anoRepasse},
        {.nome = "emendaParlamentar", .tipo = u"ST", .tamanho = 1, .valor = emenda},
        {.nome = "vlArrecadado", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

const TTabelaCampos<TValores>& Registro10_Sem_Repasse()
{
    // Copies the ten fields and drops three, leaving seven in the same order. The copy is needed
    // because the source table is const and shared.
    static const TTabelaCampos<TValores> t = [] {
        TTabelaCampos<TValores> r = Registro10_Repasse();
        std::erase_if(r, [](const TCampo<TValores>& c) {
            // The QByteArray makes the comparisons below go by text and not by pointer. The names
            // must match those in Registro10_Repasse: after a rename there, the field would
            // silently stay in this layout.
            const QByteArray n(c.nome);
            return n == "regularizacaoRepasse" || n == "anoRepasse" || n == "emendaParlamentar";
        });
        return r;
    }();
    return t;
}

namespace ReceitasMes_ {

// A source's record: its type, its documents and its amount.
TTabelaCampos<TValores> comDocumentos(QString (*tipo)(const TValores&), const char* nomeValor,
                                      QString (*montante)(const TValores&))
{
    // Records 11 and 21 share this layout and differ in the fixed type, the name of the amount and
    // whether its sign is kept, hence the three parameters.
    return {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 3, .valor = fonte},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = tipoDocumento},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = nroDocumento},
        {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = nroConvenio},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = dataAssinatura},
        {.nome = nomeValor, .tipo = u"VL", .tamanho = 14, .valor = montante},
    };
}

} // namespace ReceitasMes_

const TTabelaCampos<TValores>& Registro11_Documentos()
{
    static const TTabelaCampos<TValores> t = ReceitasMes_::comDocumentos(Fixo<u'1', u'1'>, "vlArrecadadoFonte", valor);
    return t;
}

const TTabelaCampos<TValores>& Registro21_Documentos()
{
    // Takes semSinal because the rows behind record 21 hold negative sums, as do those of record
    // 20.
    static const TTabelaCampos<TValores> t = ReceitasMes_::comDocumentos(Fixo<u'2', u'1'>, "vlEstornadoFonte", semSinal);
    return t;
}

// The entity's code comes before the sequence number here, the reverse of record 10, so the two
// tables cannot share their opening fields.
const TTabelaCampos<TValores>& Registro20_Estorno()
{
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgao},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "deducaoReceita", .tipo = u"TF", .tamanho = 1, .valor = deducao},
        {.nome = "identDeducao", .tipo = u"ST", .tamanho = 2, .valor = identDeducao},
        {.nome = "naturezaReceita", .tipo = u"ST", .tamanho = 8, .valor = natureza},
        {.nome = "vlEstornado", .tipo = u"VL", .tamanho = 14, .valor = semSinal},
    };
    return t;
}

// An empty list matches nothing, but an empty prefix inside the list would match every nature.
bool Com_Prefixo(const QString& natureza, const QStringList& prefixos)
{
    return std::any_of(prefixos.begin(), prefixos.end(), [&](const QString& p) { return natureza.startsWith(p); });
}

// The same list feeds the SQL parameters and the check in Verificar_Contribuinte, which keeps both
// on the same natures. The text of that check's message spells the prefixes out, so it has to
// change along with this list.
const QStringList& Naturezas_RPPS()
{
    static const QStringList n = {QStringLiteral("1218"), QStringLiteral("7218")};
    return n;
}

// The detail query fills the two document columns just for these natures, so a blank here means
// that the posting's party has no usable data. A party whose codtip is neither '01' nor '02', for
// example, arrives with a null type and is logged.
void Verificar_Contribuinte(TModuloGerador& dm, const QString& registro, const QString& natureza,
                            TClientDataSet& fonte)
{
    if (!Com_Prefixo(natureza, Naturezas_RPPS()))
        return;
    const QString resolver = QStringLiteral("INFORMAR EM CONTAS > RECEITA > LANÇAMENTO > CONCESSOR.\r"
                                            "OBRIGATÓRIO PARA NATUREZA DE RECEITA INICIADA EM \"1218\" OU \"7218\".");
    const auto falta = [&](const char* coluna, const char* legenda) {
        // Trimming makes a value of blanks count as missing. The record number is put in front of
        // the caption, as in "(11) TIPO DO DOCUMENTO...".
        if (campo(fonte, coluna).trimmed().isEmpty())
            dm.Gravar_Log({QLatin1Char('(') + registro + QStringLiteral(") ") + QString::fromUtf8(legenda),
                           QStringLiteral("NÃO INFORMADO."), resolver, false});
    };
    falta("TIPODOCUMENTO", "TIPO DO DOCUMENTO DO ÓRGÃO CONTRIBUINTE DO RPPS OU DO SERVIDOR LICENCIADO");
    falta("NRODOCUMENTO", "NÚMERO DO DOCUMENTO DO ÓRGÃO CONTRIBUINTE DO RPPS OU DO SERVIDOR LICENCIADO");
}

// Returns one row per posting, still ungrouped. `colunas` is pasted before the amount in both
// halves, so it must be empty or end in a comma and a space. `correcao` selects the postings that
// go against the normal sign; zero and null amounts fall out either way.
QString SQL_Postagens(const QString& colunas, bool correcao)
{
    // Shared by both halves, which must expose the aliases re, rd and rt before it. The origin
    // `rto` is an inner join, so a posting whose code has no origin in the same base is left out,
    // while the party and the agreement are optional.
    const QString origem = QStringLiteral(" JOIN rectab rto ON rto.codre = rt.codre_origem AND rto.db = rt.db "
                                          "LEFT JOIN desfor f ON f.codif = re.fk_desfor ")
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("f"))
                           + QStringLiteral(" LEFT JOIN cadconv cv ON cv.pk_cadconv = re.fk_cadconv "
                                            "WHERE rd.empresa = :EMPRESA AND rd.extra = 'N' AND ")
                           + TModuloGerador::SQL_Lancamento_No_Periodo() + TModuloGerador::SQL_Da_Base({"re", "rd"});
    // The first half takes the plain revenues, skipping codes that begin with 9 except those that
    // begin with 999. The second takes postings with a deduction entry and flips their sign: a
    // deduction of -50 counts as 50, and its reversal of 50 as -50. Both halves therefore give
    // positive amounts normally and negative ones under `correcao`. UNION ALL is needed so that
    // two identical postings are both summed.
    return QStringLiteral("SELECT '2' AS deducaoReceita, CAST(NULL AS VARCHAR(2)) AS identDeducao, ") + colunas
           + QStringLiteral("re.varec AS valor FROM receit re "
                            "JOIN recdis rd ON rd.pk_recdis = re.fk_ficha "
                            "JOIN rectab rt ON rt.pk_rectab = rd.fk_rectab ")
           + origem + QStringLiteral(" AND (rt.codrenumero NOT LIKE '9%' OR rt.codrenumero LIKE '999%') AND re.varec ")
           + (correcao ? QStringLiteral("< 0") : QStringLiteral("> 0"))
           + QStringLiteral(" UNION ALL SELECT '1' AS deducaoReceita, SUBSTRING(rd.codre FROM 1 FOR 2) AS identDeducao, ")
           + colunas
           + QStringLiteral("-re.varec AS valor FROM receit re "
                            "JOIN recdis rd ON rd.pk_recdis = re.fk_ficha "
                            "JOIN recdis ded ON ded.ficha = re.fichadeduz")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("ded"))
           + QStringLiteral(" JOIN rectab rt ON rt.pk_rectab = ded.fk_rectab ") + origem + QStringLiteral(" AND re.varec ")
           + (correcao ? QStringLiteral("> 0") : QStringLiteral("< 0"));
}

// `rpps` and `convenio` are SQL conditions. Where one fails, its CASE gives null, so postings that
// differ just in a party or agreement that need not be named fall into the same group. The text
// ends in a comma because SQL_Postagens appends the amount right after it.
QString SQL_Documentos(const QString& fonte, const QString& rpps, const QString& convenio)
{
    return fonte + QStringLiteral(" AS codFontRecursos, CASE WHEN ") + rpps
           + QStringLiteral(" THEN CASE f.codtip WHEN '02' THEN '1' WHEN '01' THEN '2' END END "
                            "AS tipoDocumento, CASE WHEN ")
           + rpps + QStringLiteral(" THEN f.audesp_numero END AS nroDocumento, CASE WHEN ") + convenio
           // The agreement as its register names it (a blank court number is none).
           + QStringLiteral(" THEN ") + TModuloGerador::SQL_Numero_Convenio(QStringLiteral("cv"))
           + QStringLiteral(" END AS nroConvenio, CASE WHEN ")
           + convenio + QStringLiteral(" THEN cv.dtassi END AS dataAssinatura, ");
}

namespace ReceitasMes_ {

// The sources that must name their agreement.
const QStringList kFontesConvenio = {QStringLiteral("122"), QStringLiteral("123"), QStringLiteral("124"),
                                     QStringLiteral("142")};

// `coluna` beginning with one of `prefixos`, each a parameter `nome`<i>.
QString sqlPrefixos(const QString& coluna, const QStringList& prefixos, const QString& nome)
{
    // Two prefixes under NATRPPS become (rto.codrenumero LIKE :NATRPPS0 OR rto.codrenumero LIKE
    // :NATRPPS1). The parentheses let a caller join the result with AND. The list must hold at
    // least one prefix, since an empty one leaves bare parentheses.
    QStringList partes;
    for (qsizetype i = 0; i < prefixos.size(); ++i)
        partes << coluna + QStringLiteral(" LIKE :") + nome + QString::number(i);
    return QStringLiteral("(") + partes.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

// Names and numbering must follow those in the SQL text: item 0 of NATRPPS is bound as NATRPPS0.
// With `prefixo` the value becomes a LIKE pattern, "1218" turning into "1218%"; without it the
// value stays exact, as the IN list of sources needs.
void valoresPrefixos(TModuloGerador::TValores& v, const QStringList& lista, const QString& nome, bool prefixo)
{
    for (qsizetype i = 0; i < lista.size(); ++i)
        v.push_back({nome + QString::number(i), prefixo ? lista.at(i) + QLatin1Char('%') : lista.at(i)});
}

// The prefixes each in double quotes, the last after " E ".
QString listaPrefixos(const QStringList& prefixos)
{
    QStringList aspas;
    for (const QString& p : prefixos)
        aspas << QLatin1Char('"') + p + QLatin1Char('"');
    // Taken off before the join so that it can follow " E ". Three prefixes A, B and C give "A",
    // "B" E "C"; a single one comes out alone, and an empty list gives an empty text.
    const QString ultimo = aspas.isEmpty() ? QString() : aspas.takeLast();
    return aspas.isEmpty() ? ultimo : aspas.join(QStringLiteral(", ")) + QStringLiteral(" E ") + ultimo;
}

// A correction of an entity of code 0: every field empty, the amount 0.
struct TCorrecao {};

const TTabelaCampos<TCorrecao>& correcao10()
{
    static const TTabelaCampos<TCorrecao> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "codCorrecao", .tipo = u"ST", .tamanho = 15},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2},
        {.nome = "deducaoReceita", .tipo = u"ST", .tamanho = 1},
        {.nome = "identDeducaoReduzida", .tipo = u"ST", .tamanho = 2},
        {.nome = "naturezaReceitaReduzida", .tipo = u"ST", .tamanho = 8},
        {.nome = "identDeducaoAcrescida", .tipo = u"ST", .tamanho = 2},
        {.nome = "naturezaReceitaAcrescida", .tipo = u"ST", .tamanho = 8},
        {.nome = "vlCorrecao", .tipo = u"VL", .tamanho = 14},
    };
    return t;
}

// Records 11 (the source reduced) and 12 (the source increased).
template <char16_t tipo>
const TTabelaCampos<TCorrecao>& correcaoFonte()
{
    // The parameter is the second digit of the record type, so u'2' yields "12". Each
    // instantiation keeps its own static table, which lets Tabelas_ARC hold pointers to both.
    static const TTabelaCampos<TCorrecao> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', tipo>},
        {.nome = "codCorrecao", .tipo = u"ST", .tamanho = 15},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 3},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14},
        {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8},
        {.nome = "vlCorrecaoFonte", .tipo = u"VL", .tamanho = 14},
    };
    return t;
}

// Each caption becomes its own log entry. With `verificar` off nothing is logged, and the caller
// writes its records all the same.
void faltam(TModuloGerador& dm, bool verificar, std::initializer_list<const char*> legendas)
{
    if (!verificar)
        return;
    for (const char* l : legendas)
        dm.Gravar_Log({QString::fromUtf8(l), QStringLiteral("NÃO INFORMADO."), QString(), false});
}

} // namespace ReceitasMes_

// With `detalhe` off, gives one row per nature; with it on, one per nature, source and set of
// documents. `repasse` adds the transfer columns to either form. The parameters named in the text
// have to be bound by Valores_Receitas called with the same `detalhe` and `convenios`.
QString SQL_Receitas(const TModuloGerador& dm, bool correcao, bool detalhe, bool repasse,
                     const QStringList& convenios)
{
    using namespace ReceitasMes_;
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("rd"), false);
    const QString rpps = sqlPrefixos(QStringLiteral("rto.codrenumero"), Naturezas_RPPS(), QStringLiteral("NATRPPS"));
    QStringList fontes;
    for (qsizetype i = 0; i < kFontesConvenio.size(); ++i)
        fontes << QStringLiteral(":FONCONV") + QString::number(i);
    // An agreement is asked for when both the nature's prefix and the source match.
    // Verificar_Fonte repeats this pair of conditions in code, so a change to one must be made in
    // the other.
    const QString convenio = QStringLiteral("(") + sqlPrefixos(QStringLiteral("rto.codrenumero"), convenios,
                                                               QStringLiteral("NATCONV"))
                             + QStringLiteral(" AND ") + fonte + QStringLiteral(" IN (")
                             + fontes.join(QStringLiteral(", ")) + QStringLiteral("))");
    // The nature is cut to eight characters of the origin's code, so codes that differ after the
    // eighth are summed together.
    QString colunas = QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, ");
    // A null or blank regularisation flag counts as 'N', giving '2' and no year; 'S' gives '1'
    // with the year, or null if that is blank. An amendment other than 'I' or 'B', null included,
    // becomes '3'.
    if (repasse)
        colunas += QStringLiteral("CASE WHEN COALESCE(NULLIF(re.regularizacao_repasse, ''), 'N') = 'S' THEN '1' "
                                  "ELSE '2' END AS regularizacaoRepasse, "
                                  "CASE WHEN COALESCE(NULLIF(re.regularizacao_repasse, ''), 'N') = 'S' "
                                  "THEN NULLIF(TRIM(re.ano_repasse), '') END AS anoRepasse, "
                                  "CASE re.emenda_parlamentar WHEN 'I' THEN '1' WHEN 'B' THEN '2' ELSE '3' END "
                                  "AS tipoEmenda, ");
    if (detalhe)
        colunas += SQL_Documentos(fonte, rpps, convenio);
    const QString postagens = SQL_Postagens(colunas, correcao);
    // These names serve as the outer select list and, through their positions, as the GROUP BY and
    // ORDER BY, so the three cannot drift apart.
    QStringList grupo = {QStringLiteral("deducaoReceita"), QStringLiteral("identDeducao"),
                         QStringLiteral("naturezaReceita")};
    // The source rows do not carry this column, which is why the keys that match them to a nature
    // cannot include it.
    if (repasse && !detalhe)
        grupo << QStringLiteral("regularizacaoRepasse");
    if (repasse)
        grupo << QStringLiteral("anoRepasse") << QStringLiteral("tipoEmenda");
    if (detalhe)
        grupo << QStringLiteral("codFontRecursos") << QStringLiteral("tipoDocumento") << QStringLiteral("nroDocumento")
              << QStringLiteral("nroConvenio") << QStringLiteral("dataAssinatura");
    // With the three basic columns this gives "1, 2, 3". The first is ordered apart from the
    // others because '2', the plain revenues, has to come before '1', the deductions.
    QStringList posicoes;
    for (qsizetype i = 1; i <= grupo.size(); ++i)
        posicoes << QString::number(i);
    // The plain revenues before the deductions.
    return QStringLiteral("SELECT ") + grupo.join(QStringLiteral(", ")) + QStringLiteral(", SUM(valor) AS valor FROM (")
           + postagens + QStringLiteral(") x GROUP BY ") + posicoes.join(QStringLiteral(", "))
           + QStringLiteral(" ORDER BY 1 DESC, ") + posicoes.mid(1).join(QStringLiteral(", "));
}

// The prefix and source parameters are added for the detail query alone, because the text of the
// nature query does not mention them.
TModuloGerador::TValores Valores_Receitas(const TModuloGerador& dm, bool detalhe, const QStringList& convenios)
{
    using namespace ReceitasMes_;
    TModuloGerador::TValores v = dm.Valores_Receitas_Mes();
    if (detalhe) {
        valoresPrefixos(v, Naturezas_RPPS(), QStringLiteral("NATRPPS"), true);
        valoresPrefixos(v, convenios, QStringLiteral("NATCONV"), true);
        valoresPrefixos(v, kFontesConvenio, QStringLiteral("FONCONV"), false);
    }
    return v;
}

// Both datasets come from the same postings. Amounts of 100 and 50 in one nature under two sources
// give one row of 150 in `naturezas` and two rows in `fontes`.
void Abrir_Receitas(TModuloGerador& dm, bool correcao, bool repasse, const QStringList& convenios,
                    TClientDataSet& naturezas, TClientDataSet& fontes)
{
    dm.Abrir_Consulta(SQL_Receitas(dm, correcao, false, repasse, convenios), naturezas,
                      Valores_Receitas(dm, false, convenios));
    dm.Abrir_Consulta(SQL_Receitas(dm, correcao, true, repasse, convenios), fontes,
                      Valores_Receitas(dm, true, convenios));
}

// Expects `cds` on the source row about to be written, and `natureza` from its parent row. The
// nature has at most eight characters, so a longer prefix in `convenios` could match in the SQL
// but not here.
void Verificar_Fonte(TModuloGerador& dm, const QString& registro, const QString& natureza, TClientDataSet& cds,
                     const QStringList& convenios)
{
    const auto vazio = [&](const char* coluna) { return campo(cds, coluna).trimmed().isEmpty(); };
    const auto erro = [&](const QString& legenda, const QString& resolver) {
        dm.Gravar_Log({legenda, QStringLiteral("NÃO INFORMADO."), resolver, false});
    };
    Verificar_Contribuinte(dm, registro, natureza, cds);
    if (Com_Prefixo(natureza, convenios) && ReceitasMes_::kFontesConvenio.contains(campo(cds, "CODFONTRECURSOS"))) {
        const QString r2 = QStringLiteral("INFORMAR EM CONTAS > RECEITA > LANÇAMENTO > CONVÊNIO.\r"
                                          "OBRIGATÓRIO PARA NATUREZA DE RECEITA FOR INICIADA COM ")
                           + ReceitasMes_::listaPrefixos(convenios)
                           + QStringLiteral("  VINCULADAS ÀS FONTES DE RECURSOS 122, 123, 124 E 142");
        if (vazio("NROCONVENIO"))
            erro(QStringLiteral("(11) NÚMERO DO CONVÊNIO OU INSTRUMENTO CONGÊNERE"), r2);
        if (vazio("DATAASSINATURA"))
            erro(QStringLiteral("(11) DATA DA ASSINATURA DO CONVÊNIO OU INSTRUMENTO CONGÊNERE"), r2);
    }
}

// Opens the same query three times for entity 0, so records appear just when tabempresa holds a
// row with that code. One such row gives one record 10, one 11 and one 12.
void Gravar_Correcoes(TModuloGerador& dm, bool verificar)
{
    using namespace ReceitasMes_;
    const QString sql = QStringLiteral("SELECT empresa FROM tabempresa WHERE empresa = :EMPRESA");
    const TModuloGerador::TValores zero{{QStringLiteral("EMPRESA"), Variant(qint64(0))}};
    dm.Abrir_Consulta(sql, dm.CdsAux, zero);
    dm.Abrir_Consulta(sql, dm.CdsAux1, zero);
    dm.Abrir_Consulta(sql, dm.CdsAux2, zero);
    const TCorrecao vazia;
    for (dm.CdsAux.First(); !dm.CdsAux.Eof(); dm.CdsAux.Next()) {
        // The deduction flag is empty: the identifiers' checks of a
        // deduction's correction do not apply.
        faltam(dm, verificar,
               {"(10) CÓDIGO DA CORREÇÃO DA RECEITA", "(10) CÓDIGO DO ÓRGÃO",
                "(10) TRATA-SE DE UMA CORREÇÃO DE DEDUÇÃO DE RECEITA?", "(10) NATUREZA DA RECEITA REDUZIDA",
                "(10) ESPECIFICAÇÃO DA RECEITA REDUZIDA", "(10) NATUREZA DA RECEITA ACRESCIDA",
                "(10) ESPECIFICAÇÃO DA RECEITA ACRESCIDA"});
        dm.Gravar_Linha(Formata_Registro(correcao10(), vazia), true);
        // First() rewinds the dataset on each pass of the outer loop; otherwise a second record 10
        // would find it at its end and get no sources.
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            faltam(dm, verificar, {"(11) CÓDIGO DA FONTE DE RECURSOS REDUZIDA"});
            dm.Gravar_Linha(Formata_Registro(correcaoFonte<u'1'>(), vazia), true);
        }
        for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
            faltam(dm, verificar, {"(12) CÓDIGO DA FONTE DE RECURSOS ACRESCIDA"});
            dm.Gravar_Linha(Formata_Registro(correcaoFonte<u'2'>(), vazia), true);
        }
    }
    for (TClientDataSet* cds : {&dm.CdsAux, &dm.CdsAux1, &dm.CdsAux2})
        cds->Close();
}

// Descrever is called twice because its template takes one row type per call: records 10 to 12 are
// built on TCorrecao, 20 and 21 on TValores. The result keeps the order 10, 11, 12, 20, 21.
std::vector<TTabelaRegistro> Tabelas_ARC()
{
    using namespace ReceitasMes_;
    std::vector<TTabelaRegistro> t = Descrever<TCorrecao>(
        QStringLiteral("ARC"), {{"10", &correcao10()}, {"11", &correcaoFonte<u'1'>()}, {"12", &correcaoFonte<u'2'>()}});
    for (TTabelaRegistro& r :
         Descrever<TValores>(QStringLiteral("ARC"), {{"20", &Registro20_Estorno()}, {"21", &Registro21_Documentos()}}))
        t.push_back(std::move(r));
    return t;
}

// Called on both the nature and the source dataset, so it may read just the columns that both
// select. It suits queries opened without `repasse`, whose natures are grouped by exactly these
// three columns.
QString Chave_Fonte_Da_Deducao(TClientDataSet& cds)
{
    return CamposCds::TLinhasPorChave::chave(
        {campo(cds, "DEDUCAORECEITA"), campo(cds, "IDENTDEDUCAO"), campo(cds, "NATUREZARECEITA")});
}

// Needs datasets opened with `repasse`, as the year and the amendment type are not selected
// otherwise. Without them in the key, natures that differ in year or amendment would each receive
// the other's sources as well.
QString Chave_Fonte_Por_Identificador(TClientDataSet& cds)
{
    return CamposCds::TLinhasPorChave::chave({campo(cds, "DEDUCAORECEITA"), campo(cds, "IDENTDEDUCAO"),
                                              campo(cds, "NATUREZARECEITA"), campo(cds, "ANOREPASSE"),
                                              campo(cds, "TIPOEMENDA")});
}

// Both datasets must be open, and both are closed on return. `verificaFonte` may be empty and
// `verificacao` null, in which case those checks are skipped. A nature with no matching source
// writes its own line alone.
void Gravar_Naturezas(TModuloGerador& dm, TClientDataSet& naturezas, TClientDataSet& fontes,
                      QString (*chave)(TClientDataSet&), const TTabelaCampos<TValores>& registro,
                      const TTabelaCampos<TValores>& detalhe, const TVerificaFonte& verificaFonte,
                      void (*verificacao)(TModuloGerador&, TClientDataSet&))
{
    // Indexes the source rows by key up front, so each nature finds its own without scanning the
    // whole dataset. The index holds record numbers, so `fontes` must not be reordered or refilled
    // while the loop runs.
    const CamposCds::TLinhasPorChave linhas(fontes, [&] { return chave(fontes); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, naturezas.RecordCount(), false);
    int seq = 0;
    for (naturezas.First(); !naturezas.Eof();) {
        // The third nature gets "3", and so do all its source lines; this number is what links
        // them in the file.
        const QString numero = QString::number(++seq);
        const QString nat = campo(naturezas, "NATUREZARECEITA");
        dm.Verificar_Codigo_Deducao(campo(naturezas, "DEDUCAORECEITA"), campo(naturezas, "IDENTDEDUCAO"));
        if (verificacao)
            verificacao(dm, naturezas);
        dm.Gravar_Linha(Formata_Registro(registro, TValores{dm, naturezas, numero}), true);
        ++dm.Contador;
        for (const int linha : linhas.linhas(chave(naturezas))) {
            // The check and the line both read the current row of `fontes`, so the move has to
            // come before them.
            fontes.setRecNo(linha);
            if (verificaFonte)
                verificaFonte(nat, fontes);
            dm.Gravar_Linha(Formata_Registro(detalhe, TValores{dm, fontes, numero}), true);
            ++dm.Contador;
        }
        naturezas.Next();
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    naturezas.Close();
    fontes.Close();
    // The counter is not reset here. The caller must set it to zero before the file's first
    // counted line, or a leftover count would suppress the empty-file mark.
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
}

// `chave`, `registro` and `detalhe` must agree with `correcao` and `repasse`: the signless tables
// go with reversals, and the key with the year and amendment goes with transfers.
void Gravar_Receitas(TModuloGerador& dm, bool correcao, bool repasse, const QStringList& convenios,
                     QString (*chave)(TClientDataSet&), const TTabelaCampos<TValores>& registro,
                     const TTabelaCampos<TValores>& detalhe, TClientDataSet& naturezas, TClientDataSet& fontes)
{
    Abrir_Receitas(dm, correcao, repasse, convenios, naturezas, fontes);
    // Goes into the contributor check's captions, so that the log names the record actually being
    // written.
    const QString doDetalhe = correcao ? QStringLiteral("21") : QStringLiteral("11");
    Gravar_Naturezas(
        dm, naturezas, fontes, chave, registro, detalhe,
        [&](const QString& natureza, TClientDataSet& fonte) {
            Verificar_Fonte(dm, doDetalhe, natureza, fonte, convenios);
        },
        nullptr);
}

void Gravar_ARC(TModuloGerador& dm, bool verificarCorrecoes, const QStringList& convenios)
{
    // Reset before anything is written, because Gravar_Naturezas relies on this count to decide
    // whether the file is empty.
    dm.Contador = 0;
    // If the file cannot be opened, no query is run and nothing is closed.
    if (!dm.Abrir_Arquivo())
        return;
    Gravar_Correcoes(dm, verificarCorrecoes);
    // The corrections come first in the file, then the reversals. Transfers are off, which is why
    // the key of three columns is enough to pair records 20 and 21.
    Gravar_Receitas(dm, true, false, convenios, Chave_Fonte_Da_Deducao, Registro20_Estorno(), Registro21_Documentos(),
                    dm.CdsAux3, dm.CdsAux4);
    dm.Fechar_Arquivo();
}

} // namespace ReceitasMes
