#pragma once
// The step runner of the funding-source seed (TVerificacoesCadastro::ATUALIZA_FONTES).
//
// How a state's block uses it. The block is `void Fontes_<UF>(TExecutorFontes& x)`
// in checks/seed/<UF>.cpp, declared in BlocosFontes.h and named in the table of
// AtualizaFontes.cpp; it runs only on a client base of its state, in one
// transaction (rolled back when it raises). It tests x.Ano() and runs its steps:
//
//   const TListaFontes l = x.Lista("CE/FONGRUPO_2022.jsonl");
//                      a list of checks/seed/ (a resource), its rows of other
//                      exercises ({"desde": N} / {"ate": N}) already left out
//   x.Tabela(TTabelaFonte::FONGRUPO, l);
//                      whole-table step: the base's rows of the table, each row
//                      of the list updated by its code or inserted; VINGRUPO
//                      rows go through the group writer (group and its code)
//   if (x.Vazio("SELECT * FROM FONRO WHERE FONRO = 1990000003 ")) { ...scope... }
//                      probe: true when the base lacks the code (the DB
//                      condition with "AND" is added); write the scope only then
//   x.Conta("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE ...")
//                      count probe (DB condition added), the integer Q
//   x.FaltaAlgum(TTabelaFonte::FONGRUPO, {"546", "804"})
//                      probe of several codes: true when the base lacks one
//   x.Executa("UPDATE VINGRUPO SET NOME_ANT= VINGRUPONOME WHERE NOME_ANT IS NULL ")
//                      a statement on the class's connection, as written: add
//                      x.FiltroDB("AND") yourself so it reaches only the base
//   x.ApagaSemUso(TTabelaFonte::FONGRUPO);
//                      clean-up: the base's codes of the table that no known
//                      referencing table uses (never one in use)
//   x.ComGuarda("Erro ao atualizar fontes do exercício " + ..., [&] { ... });
//                      a block with a guard of its own: on failure its work is
//                      rolled back, the text + the error is shown and kept in
//                      Erros(), and the routine goes on
//
// Lists: UTF-8 JSON Lines, one row a line, an array of the writer's parameters
// in the writer's order, texts exactly as the court publishes them, null for a
// text not known (such a row only updates a code the base already has; the run
// reports the codes it left), and optionally a last {"desde": N} / {"ate": N}:
//   FONINDUSO [code, description]          FONGRUPO [code, type, description]
//   FONCODIGO [code, type, description, bound]   FONRO [code, description]
//   VINCODIGO [group, code, name]          VINGRUPO [group, groupName, codeName, code, detail]
// A list made from another (twins of the previous exercise, year-computed
// rows) is built in the block's code from the base list (ComGemeas, Linha).
#include "platform/base/Variant.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class TVerificacoesCadastro;

enum class TTabelaFonte { FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO };

// The table's name as the statements spell it.
QString NomeTabelaFonte(TTabelaFonte t);
// How many parameters a row of the table's writer takes.
int ParametrosTabelaFonte(TTabelaFonte t);

// One row of a list: the writer's parameters (nullopt: a text not known).
struct TLinhaFonte {
    std::vector<std::optional<QString>> valores;
    std::optional<int> desde, ate;
    // The row's flags of its list's own (keys a caller allows besides the years).
    QJsonObject opcoes;

    bool ValeNo(int ano) const { return (!desde || ano >= *desde) && (!ate || ano <= *ate); }
    // The parameter as text (empty when not known).
    QString Texto(size_t i) const { return i < valores.size() && valores[i] ? *valores[i] : QString(); }
    const std::optional<QString>& Valor(size_t i) const;
};

struct TListaFontes {
    QString nome; // the file's name below checks/seed/, or the block's own name
    std::vector<TLinhaFonte> linhas;

    // Parses JSON Lines; raises naming the list and line of a faulty row
    // (a key of the last object neither a year bound nor a known flag:
    // "sufixo" of the national list).
    static TListaFontes DeTexto(const QString& nome, const QByteArray& texto);
    // A list of checks/seed/ (every row, whatever its year).
    static TListaFontes DoRecurso(const QString& nome);
    // Every list of checks/seed/, by name.
    static QStringList Recursos();
    TListaFontes DoAno(int ano) const;
    // The list and after it each row again with its code's first character
    // `de` turned into `para` and `sufixo` after each text (rows whose code
    // does not start with `de` are not doubled).
    TListaFontes ComGemeas(QChar de, QChar para, const QString& sufixo) const;
    // Appends a row of the given parameters.
    TListaFontes& Linha(std::vector<std::optional<QString>> valores);
};

class TExecutorFontes {
public:
    explicit TExecutorFontes(TVerificacoesCadastro& v);

    int Ano() const;
    const QString& UF() const;
    QString FiltroDB(const QString& conector) const;

    // The list of checks/seed/ for this exercise.
    TListaFontes Lista(const QString& nome) const;

    // Whole-table step. `indice`: IndexFieldNames (empty: the table's key);
    // `sql`: the opening text without the DB condition (empty: "SELECT * FROM " + table).
    void Tabela(TTabelaFonte t, const TListaFontes& lista, const QString& indice = QString(),
                const QString& sql = QString());
    // Probe: sql + DB condition with "AND" returns no row.
    bool Vazio(const QString& sql);
    // Count probe: the integer column Q of sql + DB condition with `conector`.
    int Conta(const QString& sql, const QString& conector = QStringLiteral("AND"),
              const std::vector<Variant>& valores = {});
    // Probe of several codes: true when the base lacks one of them in the
    // table (by its code column; not for VINCODIGO, whose key is two).
    bool FaltaAlgum(TTabelaFonte t, const QStringList& codigos);
    void Executa(const QString& sql);
    // Deletes the base's rows of the table whose code no known referencing
    // table of the database uses, and that also meet `condicao` when given
    // ("PADRAO='S'": only the seed's own); returns the rows deleted.
    qint64 ApagaSemUso(TTabelaFonte t, const QString& condicao = QString(), const std::vector<Variant>& valores = {});
    // Rewrites the base's codes of the table as whole numbers of at least
    // `digitos` digits ("7" -> "007", "0045" -> "045", "2501" stays) and,
    // with them, the rows of the referencing tables that name them, so that
    // no reference is left on a code that is gone. A code that is not a
    // whole number raises; of two codes that meet ("1" and "001") the one
    // whose new value the base already has keeps its code and references
    // (of two that would both move there, the first in code order moves).
    void Renumera(TTabelaFonte t, int digitos);
    void ComGuarda(const QString& mensagem, const std::function<void()>& bloco);

    // ---- for the frame
    // Runs a block in a transaction of its own.
    void Transacao(const std::function<void()>& bloco);
    // The codes left for want of a text, by list.
    const std::map<QString, QStringList>& SemTexto() const { return m_semTexto; }
    // "Fontes sem descrição, não gravadas: <list>: a, b; ..." or empty.
    QString TextoSemTexto() const;

private:
    void fechaAux();
    void gravaLinha(TTabelaFonte t, const TListaFontes& lista, const TLinhaFonte& linha);

    TVerificacoesCadastro& m_v;
    std::map<QString, QStringList> m_semTexto;
};

// The codes as parameters ":C0, :C1, ..." of a list (`IN (...)`), with their
// values in that order.
QString ParametrosCodigos(const QStringList& codigos);
std::vector<Variant> ValoresCodigos(const QStringList& codigos);

// The text of an exception as the user reads it.
QString MensagemFontes(const std::exception& e);
