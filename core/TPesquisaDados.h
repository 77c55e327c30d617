#pragma once
// What the code-table picker shows and does, without its window: a search
// over one table that its caller configures through the public fields, the
// validity column of the funding-source code tables, and the budget units.
//
// The caller's TABELA and CAMPO are checked against the database catalogue
// before they become part of a statement; MostraCampos, Filtro and query1's
// SQL are the calling program's own text, never something a user typed. What
// the user types reaches the database only as a parameter.
#include "platform/db/TFDQuery.h"

#include <QString>

class TFDConnection;

// The funding-source checks of the registration rules, as the picker calls
// them: true when the code is valid for the client's state and year.
class IVerificacoesFonte {
public:
    virtual ~IVerificacoesFonte() = default;
    virtual bool VALIDA_IDUSO_FR(const QString& codigo) = 0;
    virtual bool VALIDA_GRUPO_FR(const QString& codigo) = 0;
    virtual bool VALIDA_CODIGO_FR(const QString& codigo) = 0;
    virtual bool VALIDA_FONRO_FR(const QString& codigo) = 0;
};

class TPesquisaDados {
public:
    // On `conexao`, or DM's main connection when none is given.
    explicit TPesquisaDados(TFDConnection* conexao = nullptr);
    virtual ~TPesquisaDados();
    TPesquisaDados(const TPesquisaDados&) = delete;
    TPesquisaDados& operator=(const TPesquisaDados&) = delete;

    static QString TituloPadrao() { return QStringLiteral("   PESQUISA..."); }

    // The caller's configuration.
    QString TABELA;
    QString CAMPO;
    QString MostraCampos;
    QString Filtro;
    int Tag = 0;                      // 8: keep query1's SQL when no column list is given
    bool FControleUser = false;       // the budget-unit list is not loaded on show
    bool FCampoDataAtribuido = false; // the query is not configured on show
    TFDQuery query1;                  // the caller reads its current row after OK
    QString Titulo = TituloPadrao();  // the title panel

    // The checks the validity column asks (not owned); without them every
    // code counts as valid.
    static void DefineVerificacoes(IVerificacoesFonte* verificacoes);

    // Showing: configures and opens the query, sets the title and the
    // "Somente Válidos" box from the client's state.
    void AoMostrar();
    // "&Pesquisar" with the typed code and name.
    void Pesquisar(const QString& codigo, const QString& nome);
    // Closing: the configuration is cleared so that the picker can be used again.
    void AoFechar();

    // "Somente Válidos": its state, and whether the window shows it.
    bool SomenteValidos() const { return m_somenteValidos; }
    bool SomenteValidosVisivel() const { return m_somenteValidosVisivel; }
    // Changes the state; a change applies (or removes) its filter.
    void DefineSomenteValidos(bool marcado);

    bool ValidadeConfigurada() const { return m_validadeConfigurada; }
    // Whether "&Confirmar" may be pressed on the current row.
    bool PodeConfirmar() const;
    // Whether a double click or Enter in the grid confirms the current row.
    bool ConfirmaPelaGrade() const;
    // Whether the grid shows the row drawn as invalid (red).
    bool LinhaInvalida(int linha) const;
    // The grid hides its first column (budget-unit search).
    bool OcultaPrimeiraColuna() const { return m_ocultaPrimeiraColuna; }

    // The table after the first "from" of a statement and its alias ("t"
    // when the statement has none), in lower case.
    struct TTabelaAlias {
        QString tabela;
        QString alias;
        bool temAlias = false;
    };
    static TTabelaAlias LeTabelaEAlias(const QString& sql);
    // The funding-source code tables that get a validity column.
    static bool EhTabelaValidade(const QString& tabela);
    // The statement with the validity column, before the caller's condition
    // and order are added.
    static QString ComandoBaseValidade(const QString& sql, const TTabelaAlias& ta);
    // The title of a table's picker; empty for tables without one.
    static QString TituloDaTabela(const QString& tabela);

private:
    TFDConnection& conexao() const;
    // The trimmed name, raising when it is no table or view of the database.
    QString tabelaDoCatalogo(const QString& nome) const;
    // Each item of a column list must be a column of the table or a field of
    // query1; raises otherwise.
    void confereColunas(const QString& lista, const QString& tabela) const;
    void configuraConsulta();
    void calculaValidade();
    void aplicaFiltroValidos();
    void pesquisaUnidades(const QString& codigo, const QString& nome);
    void pesquisaValidade(const QString& codigo, const QString& nome);
    void pesquisaGeral(const QString& nome);
    QString valido() const;
    // query1's statement, as this picker builds it.
    void defineSQL(const QString& sql);

    TFDConnection* m_conexao;
    bool m_somenteValidos = false;
    bool m_somenteValidosVisivel = false;
    bool m_validadeConfigurada = false;
    bool m_ocultaPrimeiraColuna = false;
    QString m_tabelaValidade; // the validity table read from the statement
    QString m_alias;
    QString m_comandoBase;
    bool m_lembrouSQL = false;
    QString m_sqlLembrado;
    QString m_sqlProprio; // the last statement this picker built
    QString m_sqlDeixado; // this picker's statement left when it was closed
};
