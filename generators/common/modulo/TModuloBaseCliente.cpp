/*
 * Builds the SQL fragments that keep a query to the run's client base and month, gives the values
 * those fragments bind, and runs statements whose failure must not end the run. A fragment and its
 * values come from separate methods, so a caller passes both to the same query: SQL_No_Mes with
 * Valores_No_Mes, SQL_Da_Base with Valores_Da_Base. Fragments start with " AND " or stand as a
 * bare condition, so the query supplies the WHERE. A failed write goes from Executar_SQL through
 * Motivo_Falha to a log row. The row walks share the one dataset CdsAux8.
 */
#include "generators/common/modulo/TModuloBaseCliente.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/motor/TLeituraConsistente.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <ibase.h>

namespace TModuloBaseCliente_ {

// -1 stands for no data module or no client record. Callers take any negative number as a database
// without separate bases, while 0 is a base like the others.
int baseDoCliente()
{
    return DM && DM->CadCli ? DM->CadCli->DB() : -1;
}

// A statement as a log row names it: on one line, cut short.
QString instrucao(const QString& sql)
{
    constexpr qsizetype kMaximo = 150;
    // Line breaks and runs of blanks become one blank before the length is measured, so
    // indentation doesn't use up the 150 characters. A longer text keeps its first 147 and gets
    // "...", 150 in all.
    const QString t = sql.simplified();
    return t.size() > kMaximo ? t.left(kMaximo - 3) + QStringLiteral("...") : t;
}

// What the engine's codes of a failure mean to the user; empty for any other.
QString motivo(const EFDDBEngineException& e)
{
    // The user may not do it (a change of the table's structure, say).
    if (e.hasGdsCode(isc_no_priv))
        return QStringLiteral("o usuário não tem permissão para esta operação no banco de dados");
    switch (e.kind()) {
    case EFDDBEngineException::ekRecordLocked: return QStringLiteral("registro em uso por outro usuário ou processo");
    case EFDDBEngineException::ekUKViolated: return QStringLiteral("já existe um registro com a mesma chave");
    case EFDDBEngineException::ekFKViolated:
        return QStringLiteral("o registro depende de outro que não existe, ou outros dependem dele");
    case EFDDBEngineException::ekCheckViolated:
        return QStringLiteral("valor recusado por uma regra da tabela (campo obrigatório, domínio ou verificação)");
    case EFDDBEngineException::ekObjNotExists:
        return QStringLiteral("tabela, coluna ou outro objeto que não existe no banco de dados (Atualizar as "
                              "Definições de Tabela - TABDEF)");
    case EFDDBEngineException::ekUserPwdInvalid: return QStringLiteral("usuário ou senha não aceitos pelo banco de dados");
    case EFDDBEngineException::ekServerGone: return QStringLiteral("a conexão com o banco de dados foi perdida");
    case EFDDBEngineException::ekCannotOpenDatabase: return QStringLiteral("não foi possível abrir o banco de dados");
    case EFDDBEngineException::ekCmdAborted: return QStringLiteral("a operação foi cancelada");
    case EFDDBEngineException::ekOther: break;
    }
    // An empty reason makes Motivo_Falha give the database's text alone.
    return QString();
}

// The registration a table holds, as the user knows it.
QString cadastro(const QString& tabela)
{
    static const std::pair<const char*, const char*> nomes[] = {
        {"DESFOR", "Cadastro de Fornecedores / Pessoas"},
        {"CADEST", "Cadastro de Produtos"},
        {"VEICULO_TCE", "Cadastro de Veículos da Frota"},
        {"CADLIC", "Cadastro de Processos Licitatórios"},
        {"CADUNIMEDIDA", "Cadastro de Unidades de Medida"},
        {"CONTRATOS_ITENSADIT", "Cadastro de Aditamentos de Contratos (itens)"},
        {"CPFCONTRATOS", "Cadastro de Contratos (pessoas do contrato)"},
        {"CONFIG_KWIM", "Configurações do Módulo Contas"},
        {"RELACIONAMENTO_TCE_I", "Relacionamento das Despesas com o Tribunal"},
        {"GAVRO_CONTROLE_EDITAL", "Controle de Remessas do Edital"},
        {"GAVRO_CTRL_PROCESSO", "Controle de Remessas dos Processos"},
        {"DESCON_DETALHE", "Cadastro de Contas Bancárias (detalhamento)"},
        {"DESPES", "Cadastro de Empenhos"},
        {"DIVIDA", "Cadastro da Dívida"},
    };
    for (const auto& [t, nome] : nomes)
        if (tabela.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(nome);
    // A table outside the list is still named to the user, by its own name in capitals.
    return QStringLiteral("cadastro da tabela ") + tabela.toUpper();
}

// The table a statement writes: UPDATE, DELETE FROM or INSERT INTO's.
QString tabelaGravada(const QString& sql)
{
    // Anchored at the start, so a table named later in the statement, as in a subquery, is not
    // taken for the one written. "delete from DESPES where ..." gives DESPES; a SELECT gives an
    // empty string.
    static const QRegularExpression re(QStringLiteral("^\\s*(?:UPDATE|DELETE\\s+FROM|INSERT\\s+INTO)\\s+(\\w+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The first day of the run's month.
QDate inicioDoMes(const QString& mes, const QString& ano) { return QDate(ano.toInt(), mes.toInt(), 1); }

} // namespace TModuloBaseCliente_

void TModuloBaseCliente::Executar_SQL(const QString& sql, const TValores& valores)
{
    // Without a data module there is no connection: the statement is skipped and no warning row is
    // made.
    if (!DM)
        return;
    try {
        if (!DM->Conexao.Connected())
            DM->Conexao.Open();
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(sql);
        for (const auto& [nome, valor] : valores)
            q.ParamByName(nome).setValue(valor);
        // Runs after the caller's values are set, because it fills :DB only while that is null: a
        // base passed in `valores` is kept.
        Vincular_Base(q);
        if (m_leitura && m_leitura->Propria()) {
            // Never in the reading's snapshot, which a colleague's later save would refuse.
            qint64 mudadas = 0;
            // The count is taken inside the transaction, right after the statement, and the view
            // is renewed only once the transaction has returned. A statement that changed no row
            // leaves the reading as it was, with nothing new to show.
            DM->Conexao.RunInOwnTransaction(Espera_Bloqueio, [&] {
                q.ExecSQL();
                mudadas = q.RowsAffected();
            });
            // A repair the run's later queries must see.
            if (mudadas > 0)
                m_leitura->Renovar();
        } else {
            q.ExecSQL();
        }
    } catch (const std::exception& e) {
        Avisar_Falha_Gravacao(QStringLiteral("executar a instrução \"") + TModuloBaseCliente_::instrucao(sql)
                                  + QLatin1Char('"'),
                              e);
    }
}

// Builds the exception and returns it; throwing it is left to the caller. When `sql` isn't a write
// that tabelaGravada recognises, a general wording replaces the registration's name.
EFDDBEngineException TModuloBaseCliente::Falha_Bloqueio(const EFDDBEngineException& e, const QString& sql)
{
    const QString tabela = TModuloBaseCliente_::tabelaGravada(sql);
    const QString onde = tabela.isEmpty() ? QStringLiteral("um cadastro") : TModuloBaseCliente_::cadastro(tabela);
    return EFDDBEngineException(
        QStringLiteral("A geração foi interrompida: um registro do %1 está sendo alterado por outro usuário e a "
                       "alteração ainda não foi salva.\r\rPeça a quem o altera que salve ou cancele essa alteração e "
                       "gere novamente.")
            .arg(onde),
        e.gdsCodes(), e.sqlCode(), e.sqlState());
}

QString TModuloBaseCliente::Motivo_Falha(const std::exception& e)
{
    // The project's own exceptions carry their text as a QString in Message(); any other standard
    // exception gives what(), read as UTF-8.
    const auto* x = dynamic_cast<const Exception*>(&e);
    // The engine's status items, one a line, on one line.
    QStringList partes;
    // Trimming also removes a carriage return left by the split, and blank lines are dropped:
    // "a\r\n\r\nb" becomes "a; b".
    for (const QString& l : (x ? x->Message() : QString::fromUtf8(e.what())).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            partes << l.trimmed();
    const QString texto = QStringLiteral("Mensagem do banco de dados: ") + partes.join(QStringLiteral("; "));
    // Only an engine failure has codes to translate; any other exception goes out with its text
    // alone.
    const auto* banco = dynamic_cast<const EFDDBEngineException*>(&e);
    const QString motivo = banco ? TModuloBaseCliente_::motivo(*banco) : QString();
    return motivo.isEmpty() ? texto : QStringLiteral("Motivo: ") + motivo + QStringLiteral(". ") + texto;
}

void TModuloBaseCliente::Avisar_Falha_Gravacao(const QString& oque, const std::exception& e)
{
    const TLinhaLog linha{QStringLiteral("GRAVAÇÃO NO BANCO DE DADOS"),
                          QStringLiteral("Não foi possível ") + oque + QStringLiteral(". ") + Motivo_Falha(e),
                          QStringLiteral("A geração prosseguiu sem esta gravação. Corrija a causa informada e gere "
                                         "novamente."),
                          true};
    // While the database is being prepared the row is queued in m_avisosPreparacao instead of
    // written, as the run's log has not started yet.
    if (m_preparando)
        m_avisosPreparacao.push_back(linha);
    else
        Gravar_Log(linha);
}

// `chave` is written twice into the text. With coluna "A.K" and chave "B.K" it gives "B.K IS NOT
// NULL AND A.K = COALESCE(B.K, -2147483648)". The first test keeps a null key from matching a row
// that really holds -2147483648. There are no parentheses around the result, so a caller that
// negates it must add them.
QString TModuloBaseCliente::SQL_Igual_Chave(const QString& coluna, const QString& chave)
{
    return chave + QStringLiteral(" IS NOT NULL AND ") + coluna + QStringLiteral(" = COALESCE(") + chave
           + QStringLiteral(", -2147483648)");
}

QString TModuloBaseCliente::SQL_Da_Base(const QString& alias)
{
    // The same test as in Valores_Da_Base: the :DB in the text and its value must appear, or be
    // left out, together.
    if (!DM || !DM->CadCli || DM->CadCli->DB() < 0)
        return QString();
    return QStringLiteral(" AND ") + alias + QStringLiteral(".DB = :DB ");
}

QString TModuloBaseCliente::SQL_Da_Base(std::initializer_list<const char*> aliases)
{
    // Every alias compares with the same :DB, so one bound value serves them all.
    QString r;
    for (const char* a : aliases)
        r += SQL_Da_Base(QLatin1String(a));
    return r;
}

QString TModuloBaseCliente::SQL_Restos_Da_Base(const QString& alias, const QString& base)
{
    // Only a parameter can be dropped on a single-base database. A column given as `base` still
    // ties the two tables' rows, so its condition stays.
    if (base.startsWith(QLatin1Char(':')) && SQL_Da_Base(alias).isEmpty())
        return QString();
    const QString db = alias + QStringLiteral(".DB");
    // The parentheses hold the OR together; without them a row with a null or negative DB would
    // pass whatever the query's other conditions say.
    return QStringLiteral(" AND (") + db + QStringLiteral(" = ") + base + QStringLiteral(" OR ") + db
           + QStringLiteral(" IS NULL OR ") + db + QStringLiteral(" < 0) ");
}

QString TModuloBaseCliente::SQL_Entre_Chaves(const QString& coluna, const char* prefixo, const QList<Variant>& chaves,
                                            TValores& valores)
{
    // The most keys one bound list takes.
    constexpr qsizetype kMaxChaves = 1000;
    // Leaves before `valores` is touched, so the empty text goes with no stray parameters. The
    // caller then reads rows of every key and can't count on the query having narrowed them.
    if (chaves.size() > kMaxChaves
        || std::any_of(chaves.begin(), chaves.end(), [](const Variant& v) { return v.isNull(); }))
        return QString();
    // An empty list becomes a single null: IN (:K0) with a null is never true, so the query stays
    // valid and finds no row.
    const QList<Variant> lista = chaves.isEmpty() ? QList<Variant>{Variant()} : chaves;
    QStringList nomes;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        // The name goes into `valores` without the colon, and only then gets it for the SQL text.
        // Prefix "K" and two keys give "IN (:K0, :K1)" with values K0 and K1. Two lists in one
        // query need different prefixes, or their names collide.
        nomes << QLatin1String(prefixo) + QString::number(i);
        valores.emplace_back(nomes.back(), lista[i]);
        nomes.back().prepend(QLatin1Char(':'));
    }
    return QStringLiteral(" AND ") + coluna + QStringLiteral(" IN (") + nomes.join(QStringLiteral(", "))
           + QStringLiteral(") ");
}

void TModuloBaseCliente::Vincular_Base(TFDQuery& q)
{
    // A query without :DB, or with it already set, is left alone.
    if (TParam* db = q.Params().FindParam(QStringLiteral("DB")); db && db->Value().isNull() && DM && DM->CadCli)
        db->setValue(Variant(qint64(DM->CadCli->DB())));
}

TModuloBaseCliente::TValores TModuloBaseCliente::Valores_Da_Base()
{
    const int base = TModuloBaseCliente_::baseDoCliente();
    if (base < 0)
        return {};
    return {{QStringLiteral("DB"), Variant(qint64(base))}};
}

// One client base, one identification: a database of several bases keeps a
// CADCLI row for each, and only the run's own is the one submitted.
void TModuloBaseCliente::Abrir_Cliente_Da_Base(TClientDataSet& cds)
{
    // "1 = 1" gives the fragment's " AND " something to follow when it is present and a valid
    // WHERE when it is empty. The order makes "first 1" pick the lowest PK_CADCLI each time.
    Abrir_Consulta(QStringLiteral("select first 1 * from cadcli C where 1 = 1") + SQL_Da_Base(QStringLiteral("C"))
                       + QStringLiteral(" order by C.PK_CADCLI"),
                   cds, Valores_Da_Base());
}

void TModuloBaseCliente::Abrir_Entidades_Da_Base()
{
    // Only what the identification reads: the table is wide, and every
    // package's identification file opens it.
    Abrir_Consulta(QStringLiteral("select E.EMPRESA, E.NOME, E.CGC, E.TIPO from tabempresa E where 1 = 1")
                       + SQL_Da_Base(QStringLiteral("E"))
                       + QStringLiteral(" order by E.EMPRESA"),
                   CdsAux2, Valores_Da_Base());
}

// ---- walking a check's rows

void TModuloBaseCliente::Para_Cada_Linha(const QString& sql, const TValores& valores,
                                     const std::function<void()>& porLinha)
{
    // The loop's position is CdsAux8 itself, so `porLinha` must not reopen or move it, nor start
    // another of these walks.
    Abrir_Medida(CdsAux8, sql, valores);
    for (CdsAux8.First(); !CdsAux8.Eof(); CdsAux8.Next())
        porLinha();
}

bool TModuloBaseCliente::Para_Cada_Linha_Achada(const QString& sql, const TValores& valores, const QString& chave,
                                            const std::function<void()>& porLinha)
{
    bool achou = false;
    Para_Cada_Linha(sql, valores, [&] {
        // The key is read on the first row only and the answer holds for the rest. If it is 0
        // there, the remaining rows are walked without a call, even if one has a higher key. With
        // no rows the result stays false.
        if (CdsAux8.RecNo() <= 1)
            achou = CdsAux8.FieldByName(chave).AsLargeInt() > 0;
        if (achou)
            porLinha();
    });
    return achou;
}

QString TModuloBaseCliente::Aux8(const QString& campo)
{
    return CdsAux8.FieldByName(campo).DisplayText();
}

QString TModuloBaseCliente::SQL_No_Mes(const QString& coluna)
{
    // The cast drops the time of day: a timestamp of 31 January 14:30 would otherwise fall after a
    // :FIM_MES of 31 January, which compares as midnight.
    return QStringLiteral("CAST(") + coluna + QStringLiteral(" AS DATE) BETWEEN :INI_MES AND :FIM_MES");
}

TModuloBaseCliente::TValores TModuloBaseCliente::Valores_No_Mes(TValores valores) const
{
    const QDate inicio = TModuloBaseCliente_::inicioDoMes(mesAtu, AnoAtu);
    valores.emplace_back(QStringLiteral("INI_MES"), Variant(inicio));
    // The last day is found by stepping to the next month's first day and back one, which handles
    // month lengths, leap years and December: for 02/2024, 1 February, then 1 March, then 29
    // February.
    valores.emplace_back(QStringLiteral("FIM_MES"), Variant(inicio.addMonths(1).addDays(-1)));
    return valores;
}

QString TModuloBaseCliente::SQL_Ate_O_Mes(const QString& coluna)
{
    return QStringLiteral("CAST(") + coluna + QStringLiteral(" AS DATE) BETWEEN :INI_ANO AND :FIM_MES");
}

TModuloBaseCliente::TValores TModuloBaseCliente::Valores_Ate_O_Mes(TValores valores) const
{
    // For 03/2024 the range is 1 January to 31 March 2024.
    const QDate inicio = TModuloBaseCliente_::inicioDoMes(mesAtu, AnoAtu);
    valores.emplace_back(QStringLiteral("INI_ANO"), Variant(QDate(inicio.year(), 1, 1)));
    valores.emplace_back(QStringLiteral("FIM_MES"), Variant(inicio.addMonths(1).addDays(-1)));
    return valores;
}

QString TModuloBaseCliente::SQL_No_Mes_De_Todo_Ano(const QString& coluna)
{
    // For a run of 03/2024, 10/03/2024 passes by the range and 10/03/2022 by the month test, while
    // 10/05/2024 fails both: it is inside the run's year, where only the range counts. The outer
    // parentheses let the text be joined to other conditions with AND.
    const QString dia = QStringLiteral("CAST(") + coluna + QStringLiteral(" AS DATE)");
    return QStringLiteral("(") + dia + QStringLiteral(" BETWEEN :INI_MES AND :FIM_MES OR ((") + dia
           + QStringLiteral(" < :INI_ANO OR ") + dia + QStringLiteral(" > :FIM_ANO) AND EXTRACT(MONTH FROM ") + coluna
           + QStringLiteral(") = :MES))");
}

TModuloBaseCliente::TValores TModuloBaseCliente::Valores_No_Mes_De_Todo_Ano(TValores valores) const
{
    const QDate inicio = TModuloBaseCliente_::inicioDoMes(mesAtu, AnoAtu);
    // Adds INI_MES and FIM_MES first; the three below complete the five names that
    // SQL_No_Mes_De_Todo_Ano uses.
    valores = Valores_No_Mes(std::move(valores));
    valores.emplace_back(QStringLiteral("INI_ANO"), Variant(QDate(inicio.year(), 1, 1)));
    valores.emplace_back(QStringLiteral("FIM_ANO"), Variant(QDate(inicio.year(), 12, 31)));
    valores.emplace_back(QStringLiteral("MES"), Variant(qint64(inicio.month())));
    return valores;
}
