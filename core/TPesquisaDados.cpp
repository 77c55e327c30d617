/*
 * Runs a search picker over one table: it builds the SELECT, opens it in query1 and tells the
 * caller which rows may be chosen. Showing it prepares the statement and title, each search
 * rebuilds the statement along one of three paths (units, funding-source tables, anything else),
 * and closing clears the settings for the next use. For the funding-source tables a computed
 * VALIDO column is added and filled row by row through a check object shared by the pickers; the
 * filter and the confirmation rules read that column. The name and code searched for travel as
 * parameters.
 */
#include "core/TPesquisaDados.h"

#include "core/Configuracao.h"
#include "core/FuncoesBD.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"

#include <QRegularExpression>

namespace TPesquisaDados_ {

// One pointer for the whole program, handed out by reference so that DefineVerificacoes can set
// it. It is not owned here: the object must outlive its use by the pickers or be replaced by null.
IVerificacoesFonte*& verificacoes()
{
    static IVerificacoesFonte* v = nullptr;
    return v;
}

const QString kCrLf = QStringLiteral("\r\n");
const QString kValido = QStringLiteral("VALIDO");

// The caller's connection wins, then the data module's; without either the result is null and
// conexao() raises at the first use.
TFDConnection* conexaoOuDM(TFDConnection* c)
{
    if (c)
        return c;
    return DM ? &DM->Conexao : nullptr;
}

bool ehIdentificador(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return re.match(s).hasMatch();
}

// Gives the text searches below a single form: lower case, one line, single blanks. A "SELECT *"
// and a "FROM fonro" on separate lines become "select * from fonro".
QString normaliza(const QString& sql)
{
    QString n = sql.toLower();
    n.replace(kCrLf, QStringLiteral(" "));
    n.replace(QLatin1Char('\r'), QLatin1Char(' '));
    n.replace(QLatin1Char('\n'), QLatin1Char(' '));
    while (n.contains(QLatin1String("  ")))
        n.replace(QLatin1String("  "), QLatin1String(" "));
    return n;
}

// The statement up to its "order by".
QString semOrderBy(const QString& sql)
{
    const qsizetype p = sql.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    return p < 0 ? sql : sql.left(p);
}

bool temPalavra(const QString& sql, const char* palavra)
{
    const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(QLatin1String(palavra)),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

// Each item of a column list with the alias in front.
QString qualifica(const QString& lista, const QString& alias)
{
    // With alias "t", "nome desc, a.codigo" becomes "t.nome desc, a.codigo": an item that has a
    // dot keeps its own qualifier.
    QStringList itens = lista.split(QLatin1Char(','));
    for (QString& i : itens) {
        i = i.trimmed();
        if (!i.contains(QLatin1Char('.')))
            i = alias + QLatin1Char('.') + i;
    }
    return itens.join(QStringLiteral(", "));
}

void defineParametros(TFDQuery& q, const std::vector<std::pair<QString, QString>>& valores)
{
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).setAsString(valor);
}

void reabre(TFDQuery& q)
{
    q.Close();
    q.Open();
}

} // namespace TPesquisaDados_

TPesquisaDados::TPesquisaDados(TFDConnection* conexao) : query1(TPesquisaDados_::conexaoOuDM(conexao)), m_conexao(TPesquisaDados_::conexaoOuDM(conexao))
{
    query1.setName(QStringLiteral("query1"));
    // The validity column is the picker's own: nothing goes back to the table.
    query1.setCachedUpdates(true);
}

TPesquisaDados::~TPesquisaDados() = default;

void TPesquisaDados::DefineVerificacoes(IVerificacoesFonte* v) { TPesquisaDados_::verificacoes() = v; }

TFDConnection& TPesquisaDados::conexao() const
{
    if (!m_conexao)
        throw Exception(QStringLiteral("A pesquisa não tem conexão com o banco de dados."));
    return *m_conexao;
}

bool TPesquisaDados::EhTabelaValidade(const QString& tabela)
{
    static const QStringList kTabelas{QStringLiteral("foninduso"), QStringLiteral("fongrupo"),
                                      QStringLiteral("foncodigo"), QStringLiteral("fonro"),
                                      QStringLiteral("fonte_stn")};
    return kTabelas.contains(tabela);
}

QString TPesquisaDados::TituloDaTabela(const QString& tabela)
{
    static const std::pair<const char*, const char*> kTitulos[] = {
        {"foninduso", "  PESQUISA FONTE DE RECURSO: INDICADOR DE USO"},
        {"fongrupo", "  PESQUISA FONTE DE RECURSO: GRUPO"},
        {"foncodigo", "  PESQUISA FONTE DE RECURSO: CODIGO"},
        {"fonro", "  PESQUISA FONTE DE RECURSO: DETALHAMENTO"},
        {"tabcatec", "  PESQUISA DE CATEGORIAS"},
        {"tabunidade", "  PESQUISA LOCAIS"},
    };
    for (const auto& [nome, titulo] : kTitulos)
        if (tabela == QLatin1String(nome))
            return QString::fromUtf8(titulo);
    return QString();
}

// Finds the first table after FROM and decides whether the word behind it is an alias: it counts
// as one only when the statement also uses it with a dot. "select a.* from fonro a" gives alias
// "a"; in "select * from fonro where x = 1" the word is "where", no "where." occurs, and the alias
// stays "t".
TPesquisaDados::TTabelaAlias TPesquisaDados::LeTabelaEAlias(const QString& sql)
{
    TTabelaAlias r;
    r.alias = QStringLiteral("t");
    const QString n = TPesquisaDados_::normaliza(sql);
    static const QRegularExpression reFrom(QStringLiteral("\\bfrom ([^ ]+)"));
    const QRegularExpressionMatch m = reFrom.match(n);
    if (!m.hasMatch())
        return r;
    r.tabela = m.captured(1);
    const qsizetype depois = m.capturedEnd(1) + 1;
    if (depois < n.size()) {
        const qsizetype fim = n.indexOf(QLatin1Char(' '), depois);
        const QString palavra = fim < 0 ? n.mid(depois) : n.mid(depois, fim - depois);
        if (!palavra.isEmpty() && n.contains(palavra + QLatin1Char('.'))) {
            r.alias = palavra;
            r.temAlias = true;
        }
    }
    return r;
}

// Adds an empty VALIDO column for calculaValidade to fill. "select * from fonro" becomes "select
// t.*, CAST(NULL AS VARCHAR(1)) AS VALIDO from fonro t"; the star has to be qualified because
// Firebird does not accept a bare star beside other columns.
QString TPesquisaDados::ComandoBaseValidade(const QString& sql, const TTabelaAlias& ta)
{
    QString base = TPesquisaDados_::normaliza(sql);
    if (!base.contains(QLatin1String("group by"))) {
        // A star already qualified ("a.*") stays as it is.
        const qsizetype estrela = base.indexOf(QLatin1Char('*'));
        if (estrela >= 0 && (estrela == 0 || base.at(estrela - 1) != QLatin1Char('.')))
            base.replace(estrela, 1, ta.alias + QStringLiteral(".*"));
    }
    // References through the table name would no longer resolve once the table carries an alias,
    // so "fonro.nome" turns into "t.nome".
    base.replace(ta.tabela + QLatin1Char('.'), ta.alias + QLatin1Char('.'));
    const QString de = QStringLiteral(" from ") + ta.tabela;
    const qsizetype p = base.indexOf(de);
    if (p >= 0)
        base.replace(p, de.size(),
                     QStringLiteral(", CAST(NULL AS VARCHAR(1)) AS VALIDO from ") + ta.tabela
                         + (ta.temAlias ? QString() : QStringLiteral(" t")));
    return base;
}

// Returns the trimmed name or raises. The pattern is tested first, so a malformed name does not
// reach the catalog query; Firebird keeps unquoted names in upper case and pads them with blanks,
// which is why the value is put in upper case and the column trimmed.
QString TPesquisaDados::tabelaDoCatalogo(const QString& nome) const
{
    const QString t = nome.trimmed();
    const bool existe =
        TPesquisaDados_::ehIdentificador(t)
        && conexao()
                   .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = :NOME"),
                                  {Variant(t.toUpper())})
                   .toInt64()
               > 0;
    if (!existe)
        throw Exception(QStringLiteral("Tabela inválida para a pesquisa: \"%1\".").arg(t));
    return t;
}

// Checks a list such as "nome desc, a.codigo" item by item and raises at the first bad one. An
// item is a column with at most one qualifier and an optional ASC or DESC; an empty item, as in
// "nome,,codigo", fails too.
void TPesquisaDados::confereColunas(const QString& lista, const QString& tabela) const
{
    static const QRegularExpression reBrancos(QStringLiteral("\\s+"));
    for (const QString& bruto : lista.split(QLatin1Char(','))) {
        const QString item = bruto.trimmed();
        const QStringList partes = item.split(reBrancos, Qt::SkipEmptyParts);
        bool ok = !partes.isEmpty() && partes.size() <= 2;
        if (ok && partes.size() == 2)
            ok = partes[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0
                 || partes[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        QString coluna;
        if (ok) {
            const QStringList nomes = partes[0].split(QLatin1Char('.'));
            ok = nomes.size() <= 2;
            for (const QString& n : nomes)
                ok = ok && TPesquisaDados_::ehIdentificador(n);
            coluna = nomes.last();
        }
        // A column of the open result passes without a catalog query, which lets aliases of the
        // caller's statement through; otherwise the table must have it. The qualifier is checked
        // for form only.
        if (ok) {
            const bool doResultado = query1.Active() && query1.FindField(coluna);
            const QString t = tabela.trimmed();
            ok = doResultado
                 || (TPesquisaDados_::ehIdentificador(t)
                     && conexao()
                                .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                                              "TRIM(RDB$RELATION_NAME) = :TABELA AND "
                                                              "TRIM(RDB$FIELD_NAME) = :COLUNA"),
                                               {Variant(t.toUpper()), Variant(coluna.toUpper())})
                                .toInt64()
                            > 0);
        }
        if (!ok)
            throw Exception(QStringLiteral("Coluna inválida para a pesquisa: \"%1\".").arg(item));
    }
}

// Prepares the opening statement from TABELA, CAMPO and MostraCampos, or from SQL already in
// query1. For a validity table it also keeps the table, alias and base statement that
// pesquisaValidade builds on later, opens the query and computes the validity column.
void TPesquisaDados::configuraConsulta()
{
    const QString tabela = TABELA.trimmed();
    const QString campo = CAMPO.trimmed();
    if (!tabela.isEmpty() && !campo.isEmpty()) {
        tabelaDoCatalogo(tabela);
        // A column list replaces whatever statement is there. Without one the whole table is read,
        // unless Tag is 8 or the present statement already mentions the table.
        if (!MostraCampos.trimmed().isEmpty())
            defineSQL(QStringLiteral("SELECT ") + MostraCampos + QStringLiteral(" FROM ") + tabela);
        else if (Tag != 8 && !query1.SQL().toLower().contains(tabela.toLower()))
            defineSQL(QStringLiteral("SELECT * FROM ") + tabela);
    }
    const TTabelaAlias ta = LeTabelaEAlias(query1.SQL());
    if (!EhTabelaValidade(ta.tabela)) {
        if (!query1.SQL().trimmed().isEmpty())
            TPesquisaDados_::reabre(query1);
        return;
    }
    if (!TPesquisaDados_::ehIdentificador(ta.alias))
        throw Exception(QStringLiteral("Apelido inválido para a pesquisa: \"%1\".").arg(ta.alias));
    if (!campo.isEmpty())
        confereColunas(campo, ta.tabela);
    m_tabelaValidade = ta.tabela;
    m_alias = ta.alias;
    m_comandoBase = ComandoBaseValidade(query1.SQL(), ta);
    QString sql = m_comandoBase + TPesquisaDados_::kCrLf;
    // The alias is put directly in front of the filter, so Filtro must begin with a bare column
    // name: "codigo = 1" becomes "t.codigo = 1".
    if (!Filtro.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + ta.alias + QLatin1Char('.') + Filtro.toLower() + TPesquisaDados_::kCrLf;
    if (!m_comandoBase.contains(QLatin1String("order by")))
        sql += (campo.isEmpty() ? QStringLiteral(" ORDER BY 2 ")
                                : QStringLiteral(" ORDER BY ") + TPesquisaDados_::qualifica(campo.toLower(), ta.alias))
               + TPesquisaDados_::kCrLf;
    defineSQL(sql);
    query1.Open();
    calculaValidade();
    TABELA = ta.tabela;
}

// Walks the rows, asks the check that fits the table and writes "1", "0" or null into VALIDO. The
// edits stay in query1's cache, as cached updates are on, and the flag that marks validity as
// ready is set only after the whole walk has succeeded.
void TPesquisaDados::calculaValidade()
{
    TField* valido = query1.FindField(TPesquisaDados_::kValido);
    if (!valido || query1.Fields().Count() == 0)
        return;
    TField* codigo = query1.FindField(m_tabelaValidade.toUpper());
    if (!codigo)
        codigo = &query1.Fields()[0];
    IVerificacoesFonte* v = TPesquisaDados_::verificacoes();
    const QString& t = m_tabelaValidade;
    query1.DisableControls();
    try {
        for (query1.First(); !query1.Eof(); query1.Next()) {
            Variant resultado;
            try {
                // True stands when no check applies: rows of fonte_stn, and every row while no
                // check object is set, get "1".
                bool ok = true;
                const QString c = codigo->AsString();
                if (v && t == QLatin1String("foninduso"))
                    ok = v->VALIDA_IDUSO_FR(c);
                else if (v && t == QLatin1String("fongrupo"))
                    ok = v->VALIDA_GRUPO_FR(c);
                else if (v && t == QLatin1String("foncodigo"))
                    ok = v->VALIDA_CODIGO_FR(c);
                else if (v && t == QLatin1String("fonro"))
                    ok = v->VALIDA_FONRO_FR(c);
                resultado = Variant(ok ? QStringLiteral("1") : QStringLiteral("0"));
            } catch (const std::exception&) {
                // A check that fails leaves the row's validity unknown.
                resultado = Variant();
            }
            query1.Edit();
            valido->setValue(resultado);
            query1.Post();
        }
        // Folds the posted values into the base rows, so they do not remain as pending changes.
        query1.MergeChangeLog();
    } catch (...) {
        query1.EnableControls();
        throw;
    }
    query1.EnableControls();
    query1.First();
    m_validadeConfigurada = true;
    valido->setVisible(false);
}

// Rebuilds the filter from scratch, and with the mark off or the query closed leaves it cleared.
// What counts as valid depends on the column: '1' when computed here, 'S' for a text column of
// another statement, TRUE for other types.
void TPesquisaDados::aplicaFiltroValidos()
{
    query1.setFiltered(false);
    query1.setFilter(QString());
    if (!m_somenteValidos || !query1.Active())
        return;
    const TField* v = query1.FindField(TPesquisaDados_::kValido);
    if (!v)
        return;
    QString filtro;
    // The column this picker computed holds "1" for every valid row, the
    // statistics-office sources included.
    if (m_validadeConfigurada && EhTabelaValidade(m_tabelaValidade))
        filtro = QStringLiteral("VALIDO = '1' ");
    else if (isStringType(v->DataType()))
        filtro = QStringLiteral("VALIDO = 'S' ");
    else
        filtro = QStringLiteral("VALIDO = TRUE ");
    query1.setFilter(filtro);
    query1.setFiltered(true);
}

void TPesquisaDados::DefineSomenteValidos(bool marcado)
{
    // An unchanged mark does nothing, so it does not renew the filter; code that reopened the
    // query calls aplicaFiltroValidos itself or switches the mark off and on.
    if (marcado == m_somenteValidos)
        return;
    m_somenteValidos = marcado;
    aplicaFiltroValidos();
}

void TPesquisaDados::AoMostrar()
{
    m_ocultaPrimeiraColuna = false;
    // The statement left from an earlier use is not the caller's.
    if (!m_sqlDeixado.isEmpty() && query1.SQL() == m_sqlDeixado)
        query1.setSQL(QString());
    m_sqlDeixado.clear();
    if (!m_validadeConfigurada && !FCampoDataAtribuido)
        configuraConsulta();
    if (Titulo.isEmpty() || Titulo == TituloPadrao()) {
        const QString t = TituloDaTabela(TABELA);
        if (!t.isEmpty())
            Titulo = t;
        if (TABELA == QLatin1String("tabunidade") && !FControleUser) {
            defineSQL(QStringLiteral("SELECT DISTINCT A.CODLO, A.NOME AS NOME_UNIDADE,A.NOME  FROM TABUNIDADE A ")
                          + Filtro_DB(QStringLiteral("A"), QStringLiteral("WHERE")));
            query1.Open();
        }
    }
    // The client's state, empty without a data module or client record; empty counts as "not RS"
    // below, so the mark goes on.
    const QString uf = DM && DM->CadCli ? DM->CadCli->Estado().trimmed().toUpper() : QString();
    m_somenteValidosVisivel = uf == QLatin1String("MT") || uf == QLatin1String("MA") || uf == QLatin1String("RR")
                              || uf == QLatin1String("PB");
    DefineSomenteValidos(uf != QLatin1String("RS"));
    // The mark alone is not enough here: if it was already on, the call above changed nothing. In
    // the other states the filter is removed even though the mark may be on, for example with
    // "SP".
    if (m_somenteValidosVisivel) {
        aplicaFiltroValidos();
    } else {
        query1.setFiltered(false);
        query1.setFilter(QString());
    }
}

void TPesquisaDados::Pesquisar(const QString& codigo, const QString& nome)
{
    m_ocultaPrimeiraColuna = false;
    if (TABELA == QLatin1String("tabunidade")) {
        pesquisaUnidades(codigo, nome);
        m_ocultaPrimeiraColuna = true;
    } else if (m_validadeConfigurada) {
        pesquisaValidade(codigo, nome);
    } else {
        pesquisaGeral(nome);
    }
}

// With code "01" and name "saude" the condition amounts to (CODLO LIKE '01%' OR NOME LIKE
// '%saude%'): a code matches from its start, a name anywhere.
void TPesquisaDados::pesquisaUnidades(const QString& codigo, const QString& nome)
{
    // The condition on the client base is the usual one: a database with a
    // single client base has none (its number is -1).
    QString sql = QStringLiteral("SELECT CODLO, PODER, ORGAO, UNIDADE, NOME, CODLO AS CODIGO, NOME AS DESCRICAO "
                                 "FROM TABUNIDADE A ")
                  + Filtro_DB(QStringLiteral("A"), QStringLiteral("WHERE"));
    const bool temDB = TPesquisaDados_::temPalavra(sql, "where");
    const QString c = codigo.trimmed();
    const QString n = nome.trimmed();
    QString condicao;
    std::vector<std::pair<QString, QString>> valores;
    // The brackets keep the OR together; without them a client condition joined by AND would bind
    // to the code half only.
    if (!c.isEmpty() && !n.isEmpty())
        condicao = QStringLiteral("(CODLO LIKE :CODIGO OR NOME LIKE :NOME)");
    else if (!c.isEmpty())
        condicao = QStringLiteral("CODLO LIKE :CODIGO");
    else if (!n.isEmpty())
        condicao = QStringLiteral("NOME LIKE :NOME");
    if (!c.isEmpty())
        valores.emplace_back(QStringLiteral("CODIGO"), c + QLatin1Char('%'));
    if (!n.isEmpty())
        valores.emplace_back(QStringLiteral("NOME"), QLatin1Char('%') + n + QLatin1Char('%'));
    if (!condicao.isEmpty())
        sql += (temDB ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + condicao;
    sql += QStringLiteral(" ORDER BY CODLO");
    defineSQL(sql);
    TPesquisaDados_::defineParametros(query1, valores);
    query1.Open();
}

void TPesquisaDados::pesquisaValidade(const QString& codigo, const QString& nome)
{
    // The filter comes off first: under VALIDO = '1' the walk that recomputes the column would
    // miss the hidden rows. It also makes the call with true at the end a real change, which
    // applies the filter anew.
    DefineSomenteValidos(false);
    if (CAMPO.trimmed().isEmpty() || CAMPO.contains(QLatin1Char(','))) {
        for (const auto& f : query1.Fields()) {
            const QString n = f->FieldName().toUpper();
            if (n.contains(QLatin1String("NOME")) || n.contains(QLatin1String("DESC"))) {
                CAMPO = f->FieldName();
                break;
            }
        }
    }
    const QString campo = CAMPO.trimmed();
    if (!campo.isEmpty())
        confereColunas(campo, m_tabelaValidade);
    // Each search starts from the kept base, not from the last statement, so conditions do not
    // pile up. Its ORDER BY is cut because conditions are appended at the end.
    QString sql = TPesquisaDados_::semOrderBy(m_comandoBase) + TPesquisaDados_::kCrLf;
    bool temWhere = TPesquisaDados_::temPalavra(sql, "where");
    if (!temWhere && !Filtro.trimmed().isEmpty()) {
        sql += QStringLiteral(" WHERE ") + Filtro + QLatin1Char(' ');
        temWhere = true;
    }
    std::vector<std::pair<QString, QString>> valores;
    const QString n = nome.trimmed();
    QString c = codigo;
    // Codes may be given with dots: "1.500" is searched as "%1500%".
    c.remove(QLatin1Char('.'));
    c = c.trimmed();
    const QString junta = temWhere ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
    // The name takes precedence: when both are given the code is ignored, unless no name column is
    // known.
    if (!n.isEmpty() && !campo.isEmpty()) {
        sql += junta + QStringLiteral("UPPER(") + campo + QStringLiteral(") LIKE :NOME");
        valores.emplace_back(QStringLiteral("NOME"), QLatin1Char('%') + n.toUpper() + QLatin1Char('%'));
    } else if (!c.isEmpty()) {
        if (!TPesquisaDados_::ehIdentificador(m_tabelaValidade))
            throw Exception(QStringLiteral("Coluna inválida para a pesquisa: \"%1\".").arg(m_tabelaValidade));
        sql += junta + m_tabelaValidade + QStringLiteral(" LIKE :CODIGO");
        valores.emplace_back(QStringLiteral("CODIGO"), QLatin1Char('%') + c + QLatin1Char('%'));
    }
    if (!campo.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + campo;
    else if (!sql.contains(QLatin1String("order by"), Qt::CaseInsensitive))
        sql += QStringLiteral(" ORDER BY 2");
    defineSQL(sql);
    TPesquisaDados_::defineParametros(query1, valores);
    query1.Open();
    calculaValidade();
    DefineSomenteValidos(true);
}

void TPesquisaDados::pesquisaGeral(const QString& nome)
{
    if (TABELA.trimmed().isEmpty()) {
        static const QRegularExpression reFrom(QStringLiteral("\\bFROM\\s+([^\\s]+)"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = reFrom.match(query1.SQL());
        if (m.hasMatch())
            TABELA = m.captured(1);
    }
    if (CAMPO.trimmed().isEmpty() && query1.Active()) {
        for (const auto& f : query1.Fields()) {
            const QString n = f->FieldName().toUpper();
            if (n.contains(QLatin1String("NOME")) || n.contains(QLatin1String("DESC"))) {
                CAMPO = f->FieldName();
                break;
            }
        }
    }
    // Kept from the first search until AoFechar. Later searches append to this text; appending to
    // the last built one would give a second WHERE.
    if (!m_lembrouSQL) {
        m_sqlLembrado = query1.SQL();
        m_lembrouSQL = true;
    }
    const QString tabela = TABELA.trimmed();
    const QString campo = CAMPO.trimmed();
    const QString n = nome.trimmed();
    const bool comLista = !MostraCampos.trimmed().isEmpty();
    const bool comFiltro = !Filtro.trimmed().isEmpty();
    QString sql;
    std::vector<std::pair<QString, QString>> valores;
    bool novo = false;
    if (!n.isEmpty()) {
        if (comLista) {
            tabelaDoCatalogo(tabela);
            if (!campo.isEmpty())
                confereColunas(campo, tabela);
            const TFiltroLike f = Filtro_Like(campo, n.toUpper());
            sql = QStringLiteral("select ") + MostraCampos + QStringLiteral(" from ") + tabela + QStringLiteral(" where ")
                  + f.condicao + (comFiltro ? QStringLiteral(" AND ") + Filtro : QString());
            for (size_t i = 0; i < f.nomes.size(); ++i)
                valores.emplace_back(f.nomes[i], f.valores[i].toString());
            novo = true;
        }
        if (!campo.isEmpty()) {
            confereColunas(campo, tabela);
            const bool evento = tabela.compare(QLatin1String("EVENTO"), Qt::CaseInsensitive) == 0;
            // Without a Filtro, "select * from evento" and CAMPO "nome" become "select * from
            // evento where nome like :NOME order by nome", so the remembered statement must end
            // before any WHERE or ORDER BY.
            sql = m_sqlLembrado + QStringLiteral(" where ") + campo + QStringLiteral(" like :NOME")
                  + (evento && comFiltro ? QStringLiteral(" AND ") + Filtro : QString()) + QStringLiteral(" order by ")
                  + campo;
            valores = {{QStringLiteral("NOME"), QLatin1Char('%') + n + QLatin1Char('%')}};
            novo = true;
        }
    } else if (comLista) {
        tabelaDoCatalogo(tabela);
        sql = QStringLiteral("select ") + MostraCampos + QStringLiteral(" from ") + tabela
              + (comFiltro ? QStringLiteral(" where ") + Filtro : QString());
        novo = true;
    } else if (!campo.isEmpty()) {
        sql = m_sqlLembrado;
        novo = true;
    }
    if (novo) {
        // The remembered text is set without defineSQL: recording it as the picker's own would
        // make the next AoMostrar discard a statement that may be the caller's.
        if (sql == m_sqlLembrado)
            query1.setSQL(sql);
        else
            defineSQL(sql);
        TPesquisaDados_::defineParametros(query1, valores);
    }
    if (!query1.SQL().trimmed().isEmpty())
        TPesquisaDados_::reabre(query1);
}

// Resets the picker for another use. The query keeps its SQL, and m_sqlDeixado remembers it only
// if the picker wrote it, so AoMostrar can tell a leftover from a statement set in between.
void TPesquisaDados::AoFechar()
{
    TABELA.clear();
    CAMPO.clear();
    MostraCampos.clear();
    Filtro.clear();
    Tag = 0;
    Titulo = TituloPadrao();
    // What the last use built or remembered belongs to it alone.
    m_validadeConfigurada = false;
    m_lembrouSQL = false;
    m_sqlLembrado.clear();
    m_ocultaPrimeiraColuna = false;
    m_sqlDeixado = query1.SQL() == m_sqlProprio ? m_sqlProprio : QString();
}

void TPesquisaDados::defineSQL(const QString& sql)
{
    query1.setSQL(sql);
    m_sqlProprio = sql;
}

QString TPesquisaDados::valido() const
{
    const TField* v = query1.Active() ? query1.FindField(TPesquisaDados_::kValido) : nullptr;
    return v ? v->AsString() : QString();
}

// Without computed validity any row may be confirmed; with it, only a row marked "1", so an
// unknown one is refused. ConfirmaPelaGrade differs in the first case, where it gives false.
bool TPesquisaDados::PodeConfirmar() const
{
    return !m_validadeConfigurada || valido() == QLatin1String("1");
}

bool TPesquisaDados::ConfirmaPelaGrade() const
{
    return m_validadeConfigurada && valido() == QLatin1String("1");
}

// Reads the row by its index, not through the current record. Only "0" counts as invalid; a null,
// left by a failed check, does not. Once AoMostrar has run for a state outside its list of four,
// the answer is false.
bool TPesquisaDados::LinhaInvalida(int linha) const
{
    if (!m_somenteValidosVisivel || !query1.Active())
        return false;
    const TField* v = query1.FindField(TPesquisaDados_::kValido);
    if (!v || linha < 0 || linha >= query1.RecordCount())
        return false;
    const Variant& valor = query1.valueAt(linha, *v);
    return !valor.isNull() && valor.toString() == QLatin1String("0");
}
