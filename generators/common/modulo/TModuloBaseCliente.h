#pragma once
// The client base of the run: the SQL that keeps a query to its base, the
// statements the run goes on without (Executar_SQL, Avisar_Falha_Gravacao)
// and the walk over a check's rows (Para_Cada_Linha).
#include "generators/common/modulo/TModuloContexto.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <vector>

class TLeituraConsistente;
class EFDDBEngineException;

class TModuloBaseCliente : public TModuloContexto {
public:
    explicit TModuloBaseCliente(const TPerfilAno& perfil) : TModuloContexto(perfil) {}

    // Runs one statement; an error does not stop the run: it becomes a
    // warning row (Avisar_Falha_Gravacao). Inside the run's reading it goes
    // in a transaction of its own (Espera_Bloqueio), and a row it changed
    // renews the reading's view, so that later queries see it.
    void Executar_SQL(const QString& sql, const TValores& valores = {});
    // A row the statement `sql` was to change held past that wait: the
    // failure that stops the run, in Portuguese, naming the registration and
    // asking the user to save or cancel the edit and generate again; the
    // engine's codes kept.
    static EFDDBEngineException Falha_Bloqueio(const EFDDBEngineException& e, const QString& sql);
    // A write the run goes on without: a warning row of the current file and
    // line saying what could not be done (`oque`, after "Não foi possível ")
    // and the database's reason. During the preparation, before the run's
    // log starts, the row waits for it.
    void Avisar_Falha_Gravacao(const QString& oque, const std::exception& e);
    // The database's reason of a failure in Portuguese, its own text after it.
    static QString Motivo_Falha(const std::exception& e);
    // " AND <alias>.DB = :DB " for each alias on a database of several client
    // bases, nothing on one of a single base. CdsAux8 and Executar_SQL
    // bind :DB to the client's base.
    static QString SQL_Da_Base(const QString& alias);
    static QString SQL_Da_Base(std::initializer_list<const char*> aliases);
    // The same for a TCE_RESTOS row `alias`, whose base is `base` (":DB" or
    // a column): rows imported before their base was recorded have none and
    // belong to every base. With ":DB", nothing on a database of a single base.
    static QString SQL_Restos_Da_Base(const QString& alias, const QString& base = QStringLiteral(":DB"));
    // " AND <coluna> IN (:<prefixo>0, ...)" over `chaves`, each bound in
    // `valores`; no key binds a null one, which finds nothing. Empty (read
    // everything) when a key is null, as IN never finds it, or when there
    // are more than one list takes.
    static QString SQL_Entre_Chaves(const QString& coluna, const char* prefixo, const QList<Variant>& chaves,
                                    TValores& valores);
    // "<chave> IS NOT NULL AND <coluna> = COALESCE(<chave>, -2147483648)" for
    // an integer key: the rows of <coluna> = <chave> (a null key finds none
    // either way), but a null key is looked up as a value, not as a null,
    // whose look-up walks every null of <coluna>'s index: an outer join on a
    // key most outer rows leave null would walk them once per row.
    static QString SQL_Igual_Chave(const QString& coluna, const QString& chave);
    // Binds a query's :DB, when it has one left unset, to the client's base.
    static void Vincular_Base(TFDQuery& q);
    // The value of SQL_Da_Base's :DB, none on a database of a single base.
    static TValores Valores_Da_Base();
    // The client record of the run's base (one row, none when it has none)
    // into `cds`, and the run's base's entities into CdsAux2.
    void Abrir_Cliente_Da_Base(TClientDataSet& cds);
    void Abrir_Entidades_Da_Base();

    // ---- walking a check's rows
    // Runs `sql` on CdsAux8 and calls `porLinha` on each of its rows, in order.
    void Para_Cada_Linha(const QString& sql, const TValores& valores, const std::function<void()>& porLinha);
    // As Para_Cada_Linha, only when the first row's `chave` is above 0 (the
    // suite's sign that a query found something); true when it was.
    bool Para_Cada_Linha_Achada(const QString& sql, const TValores& valores, const QString& chave,
                                const std::function<void()>& porLinha);
    // The display text of a column of CdsAux8's current row.
    QString Aux8(const QString& campo);

    // ---- the run's month as a range of days, which an index on the date serves
    // "CAST(<coluna> AS DATE) BETWEEN :INI_MES AND :FIM_MES": the same rows as
    // the date's month and year tested apart (EXTRACT), the run's year's. The
    // cast is the expression the month indexes hold (schema 490): a query
    // that tests a date beside its key never takes them for its look-ups.
    static QString SQL_No_Mes(const QString& coluna);
    // The run's month of any year, as EXTRACT(MONTH ...) = :MES alone: the
    // run's year by its range, the few rows of other years by their month.
    static QString SQL_No_Mes_De_Todo_Ano(const QString& coluna);
    // `valores` with what SQL_No_Mes binds (the first and last days of mesAtu
    // in AnoAtu), and with what SQL_No_Mes_De_Todo_Ano binds.
    TValores Valores_No_Mes(TValores valores = {}) const;
    TValores Valores_No_Mes_De_Todo_Ano(TValores valores = {}) const;
    // "CAST(<coluna> AS DATE) BETWEEN :INI_ANO AND :FIM_MES": the run's year
    // up to its month, as EXTRACT(MONTH ...) <= :MES and EXTRACT(YEAR ...) =
    // :ANO tested apart; Valores_Ate_O_Mes binds those two days.
    static QString SQL_Ate_O_Mes(const QString& coluna);
    TValores Valores_Ate_O_Mes(TValores valores = {}) const;


protected:
    // Set while Reiniciar_Execucao prepares the database: the warnings of
    // its failed writes wait there for the run's log (Iniciar_Escrita).
    bool m_preparando = false;
    std::vector<TLinhaLog> m_avisosPreparacao;
    // The view the writers of the running package read (none outside them);
    // a repair made inside it is committed into it.
    TLeituraConsistente* m_leitura = nullptr;
};
