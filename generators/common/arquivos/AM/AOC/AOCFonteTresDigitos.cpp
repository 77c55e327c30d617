/*
 * Writes the month's decrees that alter the budget, each with its records 10 to 15, and describes
 * the layout and rules of a year. Gravar_Arquivo opens the file and gravarDecretos fills it: the
 * queries are opened first, CdsAux with the decrees and CdsAux1 to CdsAux5 with their details,
 * then the details are indexed by key and visited decree by decree. What changes from year to year
 * comes in TAno, as field tables, SQL pieces and record functions. The record functions read
 * current rows, so a dataset has to be placed on its row before the call.
 */
#include "generators/common/arquivos/AM/AOC/AOCFonteTresDigitos.h"
#include "generators/common/arquivos/AM/AOC/AvisosDecreto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <optional>

namespace AOCFonteTresDigitos {

// Compares the names by their text, since two equal literals need not share an address. The answer
// steers more than the line: by it the queries choose their columns and the record functions their
// checks, so renaming a field in a table changes those too.
bool Tem_Campo(const TTabelaCampos<TValores>& tabela, const char* nome)
{
    return std::any_of(tabela.begin(), tabela.end(),
                       [nome](const TCampo<TValores>& c) { return QByteArray(c.nome) == nome; });
}

namespace AOCFonteTresDigitos_ {

using CamposCds::campo;
using CamposCds::TLinhasPorChave;

// The organ that sends the file, from the module; codOrgao below is that of the altered account,
// from the row.
QString orgaoRemessa(const TValores& v) { return v.dm.CodigoSicom; }
// The number comes from the walk and not from the row, so the records below a decree carry the
// same number as its record 10.
QString decreto(const TValores& v) { return v.decreto; }
QString dataDecreto(const TValores& v) { return campo(v.cds, "DATADECRETO"); }
// Already trimmed by the caller, which uses it as a key as well; operacaoCredito compares it whole
// with "04".
QString origem(const TValores& v) { return v.origem; }
QString codOrigem(const TValores& v) { return campo(v.cds, "CODORIGEM"); }
QString codOrgao(const TValores& v) { return campo(v.cds, "CODORGAO"); }
QString codUnidade(const TValores& v) { return campo(v.cds, "CODUNIDADE"); }
QString codFuncao(const TValores& v) { return campo(v.cds, "CODFUNCAO"); }
QString codSubfuncao(const TValores& v) { return campo(v.cds, "CODSUBFUNCAO"); }
QString codPrograma(const TValores& v) { return campo(v.cds, "CODPROGRAMA"); }
QString idAcao(const TValores& v) { return campo(v.cds, "IDACAO"); }
QString natureza(const TValores& v) { return campo(v.cds, "NATUREZADESPESA"); }
QString fonte(const TValores& v) { return campo(v.cds, "CODFONTERECURSOS"); }
QString valor(const TValores& v) { return CamposCds::valorArredondado(v.cds, "VALOR"); }
QString tipoDecreto(const TValores& v) { return campo(v.cds, "TIPODECRETO"); }
QString justificativa(const TValores& v) { return Remove_Acentos(campo(v.cds, "JUSTIFICATIVA")); }

// Only a credit operation names its contract.
bool operacaoCredito(const TValores& v) { return v.origem == QLatin1String("04"); }
// The column is read for origin 04 alone; with origin "03" the field goes out empty even if the
// alteration has a contract. The query selects the contract columns only when record 14 lists
// nroContratoOp.
QString nroContrato(const TValores& v) { return operacaoCredito(v) ? campo(v.cds, "NROCONTRATO") : QString(); }
QString dataContrato(const TValores& v) { return operacaoCredito(v) ? campo(v.cds, "DATACONTRATO") : QString(); }

const TTabelaCampos<TValores>& Registro10_()
{
    // The date is read from DATADECRETO, a column that the decrees' query in CdsAux selects, so
    // this table goes with that dataset.
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgaoRemessa},
        {.nome = "nroDecreto", .tipo = u"ST", .tamanho = 8, .valor = decreto},
        {.nome = "dataDecreto", .tipo = u"DS", .tamanho = 8, .valor = dataDecreto},
    };
    return t;
}

// The account a credit alters: its organ, unit, classification and source,
// the same fields in records 14 and 15.
TTabelaCampos<TValores> contaAlterada()
{
    // Returned by value, as comConta inserts a copy in each table. idSubAcao has no function but
    // stays in the list to hold its place in the line.
    return {
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = codOrgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = codUnidade},
        {.nome = "codFuncao", .tipo = u"TF", .tamanho = 2, .valor = codFuncao},
        {.nome = "codSubFuncao", .tipo = u"TF", .tamanho = 3, .valor = codSubfuncao},
        {.nome = "codPrograma", .tipo = u"ST", .tamanho = 4, .valor = codPrograma},
        {.nome = "idAcao", .tipo = u"ST", .tamanho = 4, .valor = idAcao},
        {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "naturezaDespesa", .tipo = u"ST", .tamanho = 6, .valor = natureza},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 3, .valor = fonte},
    };
}

// `inicio`, the altered account and the amount `nomeValor`.
TTabelaCampos<TValores> comConta(TTabelaCampos<TValores> inicio, const char* nomeValor)
{
    // The line is put together as the record's own fields, the account and last the amount.
    // `inicio` is taken by value because it is extended and returned.
    const TTabelaCampos<TValores> conta = contaAlterada();
    inicio.insert(inicio.end(), conta.begin(), conta.end());
    inicio.push_back({.nome = nomeValor, .tipo = u"VL", .tamanho = 14, .valor = valor});
    return inicio;
}

const TTabelaCampos<TValores>& Registro11_()
{
    // The decree's number fills two fields, 15 and 8 wide. The wide one is repeated at the head of
    // records 12 to 15 and ties them to this one.
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "codReduzidoDecreto", .tipo = u"ST", .tamanho = 15, .valor = decreto},
        {.nome = "nroDecreto", .tipo = u"ST", .tamanho = 8, .valor = decreto},
        {.nome = "tipoDecretoAlteracao", .tipo = u"TF", .tamanho = 2, .valor = tipoDecreto},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 500, .valor = justificativa},
        {.nome = "vlAlteracao", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

const TTabelaCampos<TValores>& Registro14_()
{
    // Registro14_Sem_Contrato takes the two contract fields out by their names, so a new name here
    // must be carried over there and to the Tem_Campo tests.
    static const TTabelaCampos<TValores> t = comConta(
        {
            {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'4'>},
            {.nome = "codReduzidoDecreto", .tipo = u"ST", .tamanho = 15, .valor = decreto},
            {.nome = "origemRecAlteracao", .tipo = u"ST", .tamanho = 2, .valor = origem},
            {.nome = "nroContratoOp", .tipo = u"ST", .tamanho = 30, .valor = nroContrato},
            {.nome = "dataAssinaturaContratoOp", .tipo = u"DS", .tamanho = 8, .valor = dataContrato},
            {.nome = "codOrigem", .tipo = u"ST", .tamanho = 15, .valor = codOrigem},
        },
        "vlAcrescimo");
    return t;
}

const TTabelaCampos<TValores>& Registro15_()
{
    // A reduction names no contract, and its query selects none. codOrigem is the value that pairs
    // it with the credit added.
    static const TTabelaCampos<TValores> t = comConta(
        {
            {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'5'>},
            {.nome = "codReduzidoDecreto", .tipo = u"ST", .tamanho = 15, .valor = decreto},
            {.nome = "origemRecAlteracao", .tipo = u"ST", .tamanho = 2, .valor = origem},
            {.nome = "codOrigem", .tipo = u"ST", .tamanho = 15, .valor = codOrigem},
        },
        "vlReducao");
    return t;
}

// The month's alterations with their decree.
const char* const kOrigem = " FROM desald ds JOIN caddecreto c ON c.pk_caddecreto = ds.fk_decreto ";
// The month is that of the alteration's entry, not of the decree's date. Both pieces begin and end
// with a blank, so they can be joined to others without running words together.
const char* const kMes = " WHERE EXTRACT(MONTH FROM ds.dtlan) = :MES AND EXTRACT(YEAR FROM ds.dtlan) = :ANO ";
// The types of decree whose resources have no origin.
const char* const kSemOrigem = "c.tipo_decreto IN ('05', '08', '09', '10', '12', '13', '14', '15')";

// Sums over a derived table: the origin is a CASE and the nature a
// subquery, which a GROUP BY does not take directly.
QString agrupado(const QString& colunas, const QString& linhas, const QString& grupo, const QString& ordem)
{
    // `linhas` must name its amount `valor`, and the ordinals in `grupo` and `ordem` count the
    // columns of `colunas`. With decree, date and origin there, the group is "1, 2, 3" and the sum
    // comes fourth.
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(", SUM(x.valor) AS valor FROM (") + linhas
           + QStringLiteral(") x GROUP BY ") + grupo + QStringLiteral(" ORDER BY ") + ordem;
}

// Records 14 and 15: the account's organ, unit, classification and source;
// with `comContrato` (credits added only) also their contract's number and
// signature.
QString sqlCreditos(const TModuloGerador& dm, const TAno& ano, bool acrescimo, bool comContrato)
{
    // ds.codpar goes out as codOrigem and pairs the credits added with those reduced. The joins to
    // the account, entity and unit are left ones, so an alteration lacking one of them still gives
    // a row. FIRST 1 keeps the nature's subquery to a single value, which a subquery used as a
    // column requires.
    QString linhas =
        QStringLiteral("SELECT c.decretonum, ") + ano.origem(acrescimo)
        + QStringLiteral(" AS origem, ds.codpar AS codOrigem, "
                         // An empty unit court code is no code: the units' file registers that
                         // unit under its body, "0" and unit, and so every file names it.
                         "COALESCE(NULLIF(TRIM(tu.codtce), ''), dd.orgao || '0' || dd.unidade) AS codUnidade, "
                         "dd.funcao AS codFuncao, dd.subfuncao AS codSubfuncao, dd.programa AS codPrograma, "
                         "dd.projativ AS idAcao, "
                         "(SELECT FIRST 1 tc.categoria || tc.grupo || tc.modalidade || tc.elemento "
                         "FROM tabcatec tc WHERE tc.catec = dd.catec) AS naturezaDespesa, ")
        + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false) + QStringLiteral(" AS codFonteRecursos, ");
    // These aliases depend on the join to contratos made further down under the same condition;
    // the two tests have to stay alike.
    if (comContrato)
        linhas += TModuloGerador::SQL_Numero_Contrato(QStringLiteral("ct"))
                  + QStringLiteral(" AS nroContrato, ct.dtassi AS dataContrato, ");
    // A reduction is stored negative and sent positive: -150.00 becomes 150.00. The expression
    // needs the alias because the outer sum reads x.valor, while ds.valor already bears that name.
    linhas += QStringLiteral("te.codaudesp AS codOrgao, ")
              + (acrescimo ? QStringLiteral("ds.valor") : QStringLiteral("-ds.valor AS valor")) + QLatin1String(kOrigem)
              + QStringLiteral("LEFT JOIN desdis dd ON dd.ficha = ds.ficha "
                               "LEFT JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                               "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db ");
    if (comContrato)
        linhas += QStringLiteral("LEFT JOIN contratos ct ON ct.codigo = ds.contrato AND ct.db = ds.db ");
    // The strict comparisons leave an alteration of zero out of both sides.
    linhas += QLatin1String(kMes) + TModuloGerador::SQL_Da_Base(QStringLiteral("ds"))
              + (acrescimo ? QStringLiteral(" AND ds.valor > 0") : QStringLiteral(" AND ds.valor < 0"));
    // Outside the derived table the order of the columns matters, for the ordinals below count
    // them: ten here, two more with the contract and the organ at the end.
    QString colunas = QStringLiteral("x.decretonum, x.origem, x.codOrigem, x.codUnidade, x.codFuncao, "
                                     "x.codSubfuncao, x.codPrograma, x.idAcao, x.naturezaDespesa, "
                                     "x.codFonteRecursos");
    if (comContrato)
        colunas += QStringLiteral(", x.nroContrato, x.dataContrato");
    colunas += QStringLiteral(", x.codOrgao");
    // Thirteen columns to group with the contract and eleven without. The order takes the first
    // eleven in both cases; the eleventh is then the contract's number or the organ.
    return agrupado(colunas, linhas,
                    comContrato ? QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13")
                                : QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"),
                    QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"));
}

// The decrees' alterations adding to an account of theirs, and those of
// the month of the decrees the year reports.
QString sqlContas() { return QLatin1String(kOrigem) + QStringLiteral("JOIN desdis dd ON dd.ficha = ds.ficha "); }
QString sqlAcrescimos(const TAno& ano)
{
    // It opens with WHERE, so a query must place its joins before it, and ends in a blank, so
    // GROUP BY or ORDER BY can follow. The year's condition may name only ds and c: the decrees'
    // query uses this text without joining desdis.
    return QLatin1String(kMes) + TModuloGerador::SQL_Da_Base(QStringLiteral("ds")) + QStringLiteral(" AND ds.valor > 0 ")
           + (ano.decretos.isEmpty() ? QString() : QStringLiteral("AND ") + ano.decretos + QLatin1Char(' '));
}

// The laws behind the month's decrees, found as the year finds them.
QString sqlLeis(const TAno& ano)
{
    // The join to autorcam is an inner one, so a decree whose law is not found gets no record 12.
    // The type of alteration comes from the decree's: '02' gives '2', '09' gives '3', '11' gives
    // '5', and a type outside the list gives null. The rule ledger shows this same text, through
    // Regras.
    return QStringLiteral("SELECT c.decretonum, a.lei AS nroLeiAlteracao, c.dtlei AS dataLeiAlteracao, "
                          "a.tipolei AS tpLeiOrigDecreto, "
                          "CAST(CASE WHEN c.tipo_decreto = '01' THEN '1' WHEN c.tipo_decreto = '02' THEN '2' "
                          "WHEN c.tipo_decreto IN ('08', '09', '10') THEN '3' WHEN c.tipo_decreto = '05' THEN '4' "
                          "WHEN c.tipo_decreto = '11' THEN '5' END AS VARCHAR(1)) AS tipoLeiAlteracao, "
                          "SUM(ds.valor) AS valor")
           + sqlContas() + QStringLiteral("JOIN autorcam a ON ")
           + (ano.leiDoDecreto.isEmpty() ? Lei_Pelo_Numero_E_Data() : ano.leiDoDecreto) + sqlAcrescimos(ano)
           + QStringLiteral("GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2");
}

// The month's decrees (CdsAux) and their details (CdsAux1 to CdsAux5).
void abrirDecretos(TModuloGerador& dm, const TAno& ano)
{
    // The module keeps month and year as text. A text that is no number turns into 0, which
    // matches no month, and the queries come back empty.
    const TMotorGerador::TValores periodo{{QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                                          {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
    const QString base = TModuloGerador::SQL_Da_Base(QStringLiteral("ds"));
    const QString contas = sqlContas();
    const QString acrescimos = sqlAcrescimos(ano);
    // A decree has one row for each of its alterations, and DISTINCT brings them down to one
    // record 10.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT c.decretonum, c.dtlan AS dataDecreto") + QLatin1String(kOrigem)
                          + acrescimos + QStringLiteral("ORDER BY 1, 2"),
                      dm.CdsAux, periodo);
    // A type of the decree per justification only where the layout sends
    // it: registers of one decree number, date and type are otherwise one.
    const bool comJustificativa = Tem_Campo(*ano.registro11, "justificativa");
    // The number of grouped columns follows the choice made above: four with the justification and
    // three without. Unlike the decrees' query, this one requires the account, so an alteration
    // whose ficha has no row in desdis adds nothing to the amount.
    dm.Abrir_Consulta(QStringLiteral("SELECT c.decretonum, c.dtlan, c.tipo_decreto AS tipoDecreto, ")
                          + (comJustificativa ? QStringLiteral("c.hist AS justificativa, ") : QString())
                          + QStringLiteral("SUM(ds.valor) AS valor") + contas + acrescimos
                          + (comJustificativa ? QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4")
                                              : QStringLiteral("GROUP BY 1, 2, 3 ORDER BY 1, 2, 3")),
                      dm.CdsAux1, periodo);
    // The law: the year's of the decree's law number and date.
    dm.Abrir_Consulta(sqlLeis(ano), dm.CdsAux2, periodo);
    // The origin must be the same expression as in the credits' query, ano.origem(true), because
    // gravarDecretos matches the two by its value. The account is joined for the columns that
    // expression may test. The year's choice of decrees is not applied here; rows of a decree
    // outside it are simply not looked up.
    dm.Abrir_Consulta(agrupado(QStringLiteral("x.decretonum, x.dtlan, x.origem"),
                               QStringLiteral("SELECT c.decretonum, c.dtlan, ") + ano.origem(true)
                                   + QStringLiteral(" AS origem, ds.valor") + QLatin1String(kOrigem)
                                   + QStringLiteral("LEFT JOIN desdis dd ON dd.ficha = ds.ficha") + QLatin1String(kMes)
                                   + base + QStringLiteral(" AND ds.valor > 0"),
                               QStringLiteral("1, 2, 3"), QStringLiteral("1, 2, 3")),
                      dm.CdsAux3, periodo);
    // The year's own query fills CdsAux4 and CdsAux5 is left unopened. gravarDecretos goes by
    // registroCredito when it decides to index CdsAux5, so a year that sets sqlCreditos has to set
    // registroCredito as well. The query must give DECRETONUM and ORIGEM, the key of the index.
    if (ano.sqlCreditos) {
        dm.Abrir_Consulta(ano.sqlCreditos(dm, ano), dm.CdsAux4, periodo);
        return;
    }
    // The contract is joined and selected only for a year whose record 14 sends it.
    dm.Abrir_Consulta(sqlCreditos(dm, ano, true, Tem_Campo(*ano.registro14, "nroContratoOp")), dm.CdsAux4, periodo);
    dm.Abrir_Consulta(sqlCreditos(dm, ano, false, false), dm.CdsAux5, periodo);
}

// A type of the decree: the current row of CdsAux1. A layout that sends
// the justification checks it.
void registro11(TModuloGerador& dm, const TAno& ano, const QString& numero)
{
    TClientDataSet& cds = dm.CdsAux1;
    // The table is tested first because the query selects JUSTIFICATIVA only for a layout that has
    // the field. The missing text is logged and the record is written all the same.
    if (Tem_Campo(*ano.registro11, "justificativa") && campo(cds, "JUSTIFICATIVA").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) JUSTIFICATIVA DO DECRETO E ATO ADMINISTRATIVO"),
                       QStringLiteral("NÃO INFORMADO.DECRETO NRO. ") + numero,
                       QStringLiteral("INFORMAR EM CONTAS > DESPESA > MANUTENÇÃO DE DOTAÇÃO > ")
                           + AvisosDecreto::Local_Justificativa(campo(cds, "TIPODECRETO")),
                       false});
    // The origin is passed empty because the shared record 11 has no field that reads it.
    dm.Gravar_Linha(Formata_Registro(*ano.registro11, TValores{dm, cds, numero, QString()}), true);
}

// An origin of the decree's resources: the current row of CdsAux3.
void registro13(TModuloGerador& dm, const QString& numero, const QString& origemRec)
{
    // Written field by field, as record 12 is, so neither appears among the tables that Descrever
    // returns.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("13"))
                        + Formata_Campo(QStringLiteral("ST"), 15, numero)
                        + Formata_Campo(QStringLiteral("ST"), 2, origemRec)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(dm.CdsAux3, "VALOR")),
                    true);
}

// A credit added from the origin: the current row of CdsAux4. A credit
// operation (04) must name its contract where the layout sends it.
void registro14(TModuloGerador& dm, const TAno& ano, const QString& numero, const QString& origemRec)
{
    // The same values serve the check and the line, so the warning speaks of just what is sent.
    const TValores v{dm, dm.CdsAux4, numero, origemRec};
    // Both tests come before the contract is read: another origin sends the fields empty on
    // purpose, and a year without them has no such columns in its query. The line is written
    // whatever the check finds.
    if (operacaoCredito(v) && Tem_Campo(*ano.registro14, "nroContratoOp"))
        AvisosDecreto::Verificar_Contrato_Operacao(dm, numero, nroContrato(v).trimmed().isEmpty(),
                                                   Data_Vazia(dataContrato(v)));
    dm.Gravar_Linha(Formata_Registro(*ano.registro14, v), true);
}

// CdsAux5 must stand on the row of the reduction. The table is the shared one, with no choice by
// year.
void registro15(TModuloGerador& dm, const QString& numero, const QString& origemRec)
{
    dm.Gravar_Linha(Formata_Registro(Registro15_(), TValores{dm, dm.CdsAux5, numero, origemRec}), true);
}

// Each decree of CdsAux with its records, counted in Contador.
void gravarDecretos(TModuloGerador& dm, const TAno& ano)
{
    // The indexes below read the datasets, so the queries have to be opened first.
    abrirDecretos(dm, ano);
    // The key function keeps a reference to the dataset, which belongs to dm and outlives the
    // index.
    const auto porDecreto = [](TClientDataSet& cds) {
        return TLinhasPorChave(cds, [&cds] { return campo(cds, "DECRETONUM"); });
    };
    const TLinhasPorChave tipos = porDecreto(dm.CdsAux1);
    const TLinhasPorChave leis = porDecreto(dm.CdsAux2);
    const TLinhasPorChave origens = porDecreto(dm.CdsAux3);
    // The origin is trimmed here and in the walk, so that blanks at the end of the SQL value do
    // not keep two equal origins apart.
    const TLinhasPorChave acrescidos(dm.CdsAux4, [&dm] {
        return TLinhasPorChave::chave({campo(dm.CdsAux4, "DECRETONUM"), campo(dm.CdsAux4, "ORIGEM").trimmed()});
    });
    // A year of its own records below 13 opens no credits reduced.
    std::optional<TLinhasPorChave> reduzidos;
    // Left without a value, the index must not be dereferenced; the walk leaves by `continue`
    // before reaching it under this same condition.
    if (!ano.registroCredito)
        reduzidos.emplace(dm.CdsAux5, [&dm] {
            // CODORIGEM goes into the key as read, untrimmed, and the walk looks it up in the same
            // form.
            return TLinhasPorChave::chave({campo(dm.CdsAux5, "DECRETONUM"), campo(dm.CdsAux5, "ORIGEM").trimmed(),
                                           campo(dm.CdsAux5, "CODORIGEM")});
        });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // The advance sits in the loop's header, so it also happens for a decree without details.
    for (dm.CdsAux.First(); !dm.CdsAux.Eof(); dm.Proximo_Registro()) {
        const QString numero = campo(dm.CdsAux, "DECRETONUM");
        // Taken from the year, as record 12 is; the function finds its row as the current one of
        // CdsAux.
        ano.registro10(dm, numero);
        ++dm.Contador;
        for (const int linha : tipos.linhas(numero)) {
            dm.CdsAux1.setRecNo(linha);
            registro11(dm, ano, numero);
            ++dm.Contador;
        }
        for (const int linha : leis.linhas(numero)) {
            dm.CdsAux2.setRecNo(linha);
            ano.registro12(dm, numero);
            ++dm.Contador;
        }
        // The records go out as a tree: an origin, then its credits added, and under each of them
        // the credits reduced. Writing the 14s in one run and the 15s in another would part the
        // pairs.
        for (const int linha : origens.linhas(numero)) {
            dm.CdsAux3.setRecNo(linha);
            const QString origemRec = campo(dm.CdsAux3, "ORIGEM").trimmed();
            registro13(dm, numero, origemRec);
            ++dm.Contador;
            // The year's own record takes the place of both 14 and 15, for the same credits of the
            // decree and origin.
            if (ano.registroCredito) {
                for (const int credito : acrescidos.linhas(TLinhasPorChave::chave({numero, origemRec}))) {
                    dm.CdsAux4.setRecNo(credito);
                    ano.registroCredito(dm, numero, origemRec);
                    ++dm.Contador;
                }
                continue;
            }
            for (const int acrescido : acrescidos.linhas(TLinhasPorChave::chave({numero, origemRec}))) {
                dm.CdsAux4.setRecNo(acrescido);
                // Read from the row just reached, since the value changes from credit to credit
                // within an origin.
                const QString par = campo(dm.CdsAux4, "CODORIGEM");
                registro14(dm, ano, numero, origemRec);
                ++dm.Contador;
                // A credit without a pair has nothing to match reductions by, so it ends with its
                // record 14. The trim serves this test alone; the key below uses the value as
                // read.
                if (par.trimmed().isEmpty())
                    continue;
                // For decree 12, origin 03 and pair 7 the key is those three values, and the
                // reductions found are the ones of pair 7 whose origin also came out as 03. That
                // origin comes from ano.origem(false), so the year's two expressions must agree on
                // the pairs it sends.
                for (const int reduzido : reduzidos->linhas(TLinhasPorChave::chave({numero, origemRec, par}))) {
                    dm.CdsAux5.setRecNo(reduzido);
                    registro15(dm, numero, origemRec);
                    ++dm.Contador;
                }
            }
        }
    }
    // The indexes hold row numbers of these datasets, so closing waits until the walk is over.
    for (TClientDataSet* cds : {&dm.CdsAux1, &dm.CdsAux2, &dm.CdsAux3, &dm.CdsAux4, &dm.CdsAux5})
        cds->Close();
}

} // namespace AOCFonteTresDigitos_

const TTabelaCampos<TValores>& Registro11() { return AOCFonteTresDigitos_::Registro11_(); }

const TTabelaCampos<TValores>& Registro11_Sem_Justificativa()
{
    // Dropping the field does more than shorten the line: abrirDecretos then groups without the
    // decree's text, and registro11 stops asking for it.
    static const TTabelaCampos<TValores> t = Sem_Campo(Registro11(), "justificativa");
    return t;
}

const TTabelaCampos<TValores>& Registro14_Sem_Contrato()
{
    // Without nroContratoOp the query leaves out the contract join and registro14 its check, so
    // the date has to go with it. codOrigem stays, as the pairing with record 15 needs it.
    static const TTabelaCampos<TValores> t =
        Sem_Campo(Sem_Campo(Registro14(), "nroContratoOp"), "dataAssinaturaContratoOp");
    return t;
}

QString Origem_Recursos(bool acrescimo)
{
    // Stands first in both CASEs, so the type of the decree wins over ds.ie: type '05' with ie 1
    // gives '98', not '03'.
    const QString semOrigem = QStringLiteral("WHEN ") + QLatin1String(AOCFonteTresDigitos_::kSemOrigem)
                              + QStringLiteral(" THEN '98' ");
    // Of the reductions, only those with ie 1 get an origin besides '98'. With this function,
    // then, a credit added under '01', '02' or '04' finds no reduction to pair with.
    if (!acrescimo)
        return QStringLiteral("CAST(CASE ") + semOrigem
               + QStringLiteral("WHEN dd.dotac >= 0 AND ds.ie = 1 THEN '03' ELSE '' END AS VARCHAR(2))");
    // Types '06' and '07' give '01' whatever ie says, and even without an account, as they stand
    // outside the test of dotac: type '06' with ie 2 gives '01', not '02'. An alteration without
    // an account has dotac null, which meets no comparison, and otherwise falls to the empty
    // origin.
    return QStringLiteral("CAST(CASE ") + semOrigem
           + QStringLiteral("WHEN (dd.dotac >= 0 AND ds.ie = 3) OR c.tipo_decreto IN ('06', '07') THEN '01' "
                            "WHEN dd.dotac >= 0 AND ds.ie = 2 THEN '02' "
                            "WHEN dd.dotac >= 0 AND ds.ie = 1 THEN '03' "
                            "WHEN dd.dotac >= 0 AND ds.ie = 4 THEN '04' ELSE '' END AS VARCHAR(2))");
}

QString Origem_Recursos_Reabertos_98(bool acrescimo)
{
    // Types '06' and '07' fall under '98' here, where Origem_Recursos gives them '01' on
    // additions. Type '14' is in the list for reductions only; an addition of that type goes on to
    // the tests of ie. Type '15' is in neither list.
    const QString semOrigem =
        acrescimo ? QStringLiteral("c.tipo_decreto IN ('05', '06', '07', '08', '09', '10', '12', '13')")
                  : QStringLiteral("c.tipo_decreto IN ('05', '06', '07', '08', '09', '10', '12', '13', '14')");
    // A reduction on an allocation of zero counts unless its credit is 'EX': with dotac 0, credit
    // 'EX' and ie 1 the reduction gets the empty origin, while an addition gets '03'. COALESCE
    // lets a null credit pass the comparison. The outer brackets hold the OR together when AND
    // ds.ie is joined to it.
    const QString dotacao = acrescimo ? QStringLiteral("dd.dotac >= 0")
                                      : QStringLiteral("(dd.dotac > 0 OR (dd.dotac = 0 AND COALESCE(dd.credito, '') <> 'EX'))");
    // A zero alteration is none of the month's: its rule never applies.
    return QStringLiteral("CAST(CASE WHEN ") + semOrigem + QStringLiteral(" THEN '98' WHEN ") + dotacao
           + QStringLiteral(" AND ds.ie = 3 THEN '01' WHEN ") + dotacao + QStringLiteral(" AND ds.ie = 2 THEN '02' WHEN ")
           + dotacao + QStringLiteral(" AND ds.ie = 1 THEN '03' WHEN ") + dotacao
           + QStringLiteral(" AND ds.ie = 4 THEN '04' ELSE '' END AS VARCHAR(2))");
}

// Logs and goes on. It reads CdsAux2's current row, so it is called once the law's row is set.
void Verificar_Tipo_Lei(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux2;
    if (CamposCds::campo(cds, "TPLEIORIGDECRETO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(12) TIPO DE LEI QUE ORIGINOU O DECRETO"),
                       QStringLiteral("NÃO INFORMADO. LEI Nº: ") + CamposCds::campo(cds, "NROLEIALTERACAO")
                           + QLatin1Char(' '),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE LEIS >> ORÇAMENTO"),
                       false});
}

// The court names the law of percentages LAOP.
void Linha_Registro12(TModuloGerador& dm, const QString& numero, const QString& tipoAlteracao)
{
    using CamposCds::campo;
    TClientDataSet& cds = dm.CdsAux2;
    // Trimmed before the comparison, or trailing blanks would keep "AOP" from becoming "LAOP".
    // Other types go out as they are.
    const QString tipoLei = campo(cds, "TPLEIORIGDECRETO").trimmed();
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12")) + Formata_Campo(QStringLiteral("ST"), 15, numero)
            + Formata_Campo(QStringLiteral("ST"), 6, campo(cds, "NROLEIALTERACAO"))
            + Formata_Campo(QStringLiteral("DS"), 8, campo(cds, "DATALEIALTERACAO"))
            + Formata_Campo(QStringLiteral("ST"), 4, tipoLei == QLatin1String("AOP") ? QStringLiteral("LAOP") : tipoLei)
            + Formata_Campo(QStringLiteral("ST"), 1, tipoAlteracao)
            + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "VALOR")),
        true);
}

// A law that is not of type LAO sends the type of alteration empty. For a decree of type '02' the
// query gives '2', which goes out under LAO and is dropped under AOP.
void Registro12_Tipo_Para_LAO(TModuloGerador& dm, const QString& numero)
{
    Verificar_Tipo_Lei(dm);
    const bool lao = CamposCds::campo(dm.CdsAux2, "TPLEIORIGDECRETO").trimmed() == QLatin1String("LAO");
    Linha_Registro12(dm, numero, lao ? CamposCds::campo(dm.CdsAux2, "TIPOLEIALTERACAO") : QString());
}

// The condition sqlLeis uses when the year gives none; a and c are the aliases of that query. The
// decree's law number is cast to text to be compared with a.lei.
QString Lei_Pelo_Numero_E_Data() { return QStringLiteral("a.lei = CAST(c.lei AS VARCHAR(20)) AND a.dtlei = c.dtlei "); }

// One of the functions a year can take as its registro10; the date comes from CdsAux, which must
// stand on the decree.
void Linha_Registro10(TModuloGerador& dm, const QString& numero)
{
    dm.Gravar_Linha(Formata_Registro(AOCFonteTresDigitos_::Registro10_(), TValores{dm, dm.CdsAux, numero, QString()}),
                    true);
}

void Registro10_Com_PDF(TModuloGerador& dm, const QString& numero)
{
    // The line is the same as in Linha_Registro10; only this call is added, before it.
    AvisosDecreto::Pedir_PDF(dm, numero);
    Linha_Registro10(dm, numero);
}
const TTabelaCampos<TValores>& Registro14() { return AOCFonteTresDigitos_::Registro14_(); }

std::vector<TTabelaRegistro> Descrever(const TAno& ano)
{
    using namespace AOCFonteTresDigitos_;
    // Follows the choice made in gravarDecretos: a year with its own credit record writes no 15,
    // so none is described, and its ano.registro14 is listed as record 14.
    if (ano.registroCredito)
        return ::Descrever<TValores>(QStringLiteral("AOC"),
                                     {{"10", &Registro10_()}, {"11", ano.registro11}, {"14", ano.registro14}});
    return ::Descrever<TValores>(
        QStringLiteral("AOC"),
        {{"10", &Registro10_()}, {"11", ano.registro11}, {"14", ano.registro14}, {"15", &Registro15_()}});
}

void Gravar_Arquivo(TModuloGerador& dm, const TAno& ano)
{
    // When the file does not open nothing is written, not even the empty-file record.
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // With FazPrefeitura off no query is opened; the count stays at zero and the file holds the
    // empty-file record.
    if (dm.FazPrefeitura)
        AOCFonteTresDigitos_::gravarDecretos(dm, ano);
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

// Tells which choices a year made, for reading and comparing. The functions are known by their
// address, so a new shared function has to be added to the lists below, or it will be shown as the
// year's own.
std::vector<TRegraLida> Regras(const TAno& ano)
{
    const QString p = QStringLiteral("arquivos/AM/AOC/AOCFonteTresDigitos.h TAno");
    // The piece's function the year took, by its name; else the year's own.
    const auto escolha = [&](const char* nome, auto tomada,
                             std::initializer_list<std::pair<decltype(tomada), const char*>> dapeca) {
        QString valor = kRegraPropria;
        for (const auto& [funcao, nomeFuncao] : dapeca)
            if (tomada == funcao)
                valor = QLatin1Char('&') + QString::fromLatin1(nomeFuncao);
        return TRegraLida{p, QString::fromLatin1(nome), valor, TTipoRegra::Escolha};
    };
    using TRegistro = void (*)(TModuloGerador&, const QString&);
    using TOrigem = QString (*)(bool);
    // The law's condition is shown between quotes, so an empty one is still visible, and the whole
    // query goes with it only when the year has set its own. The pairs name their type in full
    // because the address in them must convert to the pointer type that TAno holds.
    return {
        TRegraLida{p, QStringLiteral("leiDoDecreto"), QLatin1Char('"') + ano.leiDoDecreto + QLatin1Char('"'),
                   TTipoRegra::Consulta, ano.leiDoDecreto.isEmpty() ? QString() : AOCFonteTresDigitos_::sqlLeis(ano)},
        escolha("registro10", ano.registro10,
                {std::pair<TRegistro, const char*>{&Linha_Registro10, "Linha_Registro10"},
                 {&Registro10_Com_PDF, "Registro10_Com_PDF"}}),
        Regra_Valor(p, "decretos", ano.decretos),
        escolha("origem", ano.origem,
                {std::pair<TOrigem, const char*>{&Origem_Recursos, "Origem_Recursos"},
                 {&Origem_Recursos_Reabertos_98, "Origem_Recursos_Reabertos_98"}}),
        escolha("registro12", ano.registro12,
                {std::pair<TRegistro, const char*>{&Registro12_Tipo_Para_LAO, "Registro12_Tipo_Para_LAO"}}),
    };
}

} // namespace AOCFonteTresDigitos
