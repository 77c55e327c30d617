#pragma once
// The checks the runs make of the suite's data, each logging what it finds
// under the open file and line, and the SQL fragments the checks and the
// writers share (funding sources, revenue natures, the system's patterns).
// Their bodies are in generators/common/verificacoes/.
#include "generators/common/modulo/TModuloTabelasTribunal.h"

#include <optional>
#include <utility>
#include <vector>

class TModuloVerificacoes : public TModuloTabelasTribunal {
public:
    explicit TModuloVerificacoes(const TPerfilAno& perfil) : TModuloTabelasTribunal(perfil) {}

    // The court's funding-source code of a row of `alias` as an SQL
    // expression (seven characters after the exercises of three that the
    // profile names); `segundaParte` takes the columns fri, frg and frc.
    // `ano` empty means AnoAtu.
    QString SQL_Fonte_Recurso(const QString& alias, bool segundaParte, const QString& ano = QString()) const;
    // SQL condition: a pension-fund revenue nature (the caller brackets it).
    static QString SQL_Receita_RPPS(const QString& alias);
    static bool Obrigatorio_Receita_RPPS(const QString& natureza, QString& mensagem);
    // SQL condition: a funding source of the profile's agreement or credit
    // operation list (on the court's three characters for an exercise whose
    // sources have them); whether a source is one, with the message that says so.
    QString SQL_Fonte_Convenio(const QString& alias) const;
    bool Obrigatorio_Fonte_Convenio(const QString& fonte, QString& mensagem) const;
    QString SQL_Fonte_OperacaoCredito(const QString& alias) const;
    bool Obrigatorio_Fonte_OperacaoCredito(const QString& fonte, QString& mensagem) const;
    // The credit operations' sources of the exercise AnoAtu.
    const TFontesObrigatorias& Fontes_OperacaoCredito() const;
    static QString SQL_Fonte_Listada(const QString& alias, const TFontesObrigatorias& lista, bool tresDigitos = false);
    static bool Fonte_Obrigatoria(const QString& fonte, const TFontesObrigatorias& lista, QString& mensagem);

    // GAVRO.INI [GERADOR] CNPJ_Fornecedor_Software, digits only.
    static QString CNPJ_Fornecedor_Software();

    // ---- the consistency checks' common ground
    // "Foram identificados Lançamentos ou Alterações Indevidas!"
    static QString Descricao_Padrao();
    // SQL condition: `coluna` out of the system's pattern, that is not like
    // `mascara` ('_' one character) or with fewer than `digitos` digits. A
    // NULL counts as blank, which every pattern reports.
    static QString SQL_Fora_Padrao(const QString& coluna, const QString& mascara, int digitos);
    // SQL condition: fewer than `digitos` digits in `coluna`.
    static QString SQL_Poucos_Digitos(const QString& coluna, int digitos);
    // A repair of the suite's data found by a check (or a stamp of the run):
    // its statements run all or none, with the audit log on (the run
    // switches it off), in a transaction of their own that waits
    // Espera_Bloqueio seconds for a row another user holds (within a
    // caller's own transaction, in it). Rows it changed renew the run's view
    // for the later readings, unless these read it from memory
    // (`lidoDaMemoria`, the send-date stamps). A failure raises after
    // undoing them; a row held past the wait raises Falha_Bloqueio's.
    void Executar_Reparo(const std::vector<std::pair<QString, TValores>>& comandos, bool lidoDaMemoria = false);

    // ---- checks: budget, revenue and payments
    // Each logs what it finds under the open file and line; none stops the
    // run. They read the run's entity (CodEntidade) and client base only.
    // Budget alterations not imported into the multi-year plan; nothing
    // from the exercise the profile names on.
    void Verificar_Importacao_PPA();
    // A supplementation link used three or more times within a decree of
    // the month.
    void Verificar_Decreto_Duplicado();
    // Paid orders up to the month without apportionment, else orders whose
    // apportionment does not add up to their amount. Every file that pays
    // calls it: the year's rows are read once per run, entity and month, and
    // logged again under each later file.
    void Verificar_Rateio_Pagamento();
    // The entity's paid orders up to :MES without apportionment, and those
    // whose apportionment up to :MES does not add up to their amount and
    // discount: the column ORDPGSEQ, :EMPRESA bound by the caller.
    static QString SQL_Ordens_Sem_Rateio();
    static QString SQL_Ordens_Rateio_Diferente();
protected:
    // What the apportionment check finds. A year whose log says so otherwise
    // has its own.
    virtual std::vector<TLinhaLog> Achados_Rateio_Pagamento();
    // A new run reads the orders again.
    void Esquecer_Rateio_Pagamento() { m_rateioPagamento.reset(); }

public:
    // Functional-programmatic and economic classifications of the budget's
    // fichas and of the expense accounts.
    void Verificar_Funcional_Programatica();
    // Revenue codes of the budget and of the revenue accounts, and the
    // month's revenue postings with more than two decimals.
    void Verificar_Codigo_Receita();
    // Application groups and codes with fewer than three digits.
    void Verificar_Vinculo_Grupo();
    // The application groups before the writers: no file is open yet, so its
    // rows belong to none, not to the last file of an earlier run.
    void Verificar_Vinculo_Grupo_Antes_Dos_Arquivos();
    // Transfers booked on accounts of balance 3237 without their transfer
    // record (and, for "BALANCETE", transfer records without both entities).
    void Verificar_Duodecimo(const QString& tipo);

    // ---- checks: bank and cash
    // The month's cash-book movements of the entity against the documents
    // behind them (credit orders, revenue entries, transfers, cheque orders,
    // revenue passed on); one error row per movement found.
    void Verificar_Movimento_Caixa();
    // The month's transfers between accounts of different funding sources.
    void Verificar_Transferencia_Fontes();
    // Movements of the period on the entity's accounts opened only on or
    // after DataFim. Entidade a decimal text, dates "DD.MM.YYYY".
    void Verificar_Data_Abertura_Conta(const QString& Entidade, const QString& DataInicio, const QString& DataFim);
    // The court's wording of a bank movement type; empty for a code it lacks.
    static QString Descricao_Tipo_Movimentacao(const QString& codigo);
    // The court's bank movement type of a cash-book entry E (LIVRO_CAIXA)
    // of account DC and detail DD, first rule that holds, over its revenue R
    // and allocation D, the transfer T with its origin detail TOD and
    // accounts AO and AD, the receipt order C and the entity EMP; a transfer
    // is SQL_Transferencia_Banco(). `estornoPorConta`: a revenue reversal
    // on a detail of the suite's account 3114 is "10" (else always "03").
    static QString SQL_Tipo_Movimento_Banco(bool estornoPorConta);
    static QString SQL_Transferencia_Banco();

    // ---- checks: procurement and contracts
    // Purchasing, procurement and contract codes out of the system's pattern
    // and the like, logged under the open file, each for the run's entity and
    // client base (registers without an entity column: the whole base).
    // Process numbers, the table definitions, the court class EXECUCAO_OBRA
    // of unsent processes (repaired), article 75 processes, missing phases.
    // The checks below that repair have a year's own form where its layout
    // checks less.
    virtual void Verificar_Processo_Licitatorio();
    // Process, number and year of the processes out of the system's pattern.
    void Verificar_Formato_Processo();
    // A warning when reading `sql` fails: the table definitions lack the
    // column that script `script` adds.
    void Verificar_Definicao_Tabela(const char* sql, const char* script);
    // Reserved-quota items homologated in the month with different unit values.
    void Verificar_Cota_Reservada();
    // Purchase-request numbers.
    void Verificar_Solicitacao();
    // Product codes, contract items whose product is not registered, and the
    // court codes of the units of measure (repaired).
    virtual void Verificar_Codigo_Produto();
    // Product codes out of the system's pattern.
    void Verificar_Formato_Produto();
    // Contract codes, amendment and endorsement terms, and the links of the
    // amended items and of the contracts' persons (repaired).
    virtual void Verificar_Codigo_Contrato();
    // Contract codes out of the system's pattern; amendment terms, or
    // endorsement terms, out of it.
    void Verificar_Formato_Contrato();
    void Verificar_Termos_Contrato(bool apostilamento);
    // Agreement amendment terms.
    void Verificar_Termo_Convenio();
    // The year of each modality's numbering.
    void Verificar_Ano_Modalidade();
    // Fleet requisition numbers.
    void Verificar_Codigo_Requisicao();

    // ---- cash-bulletin pre-check
    // True when the cash-bulletin analysis finds a failed day of the period
    // (dd/mm/yyyy) for the entity (its code as text); a fresh analysis per call.
    // Without an entity: of all entities together, else of any entity of the
    // expense allocations.
    bool Verificar_Boletim_Caixa(const QString& DataInicial, const QString& DataFinal, const QString& Entidade);

private:
    struct TRateioLido {
        qint64 entidade;
        QString mes;
        QString ano;
        std::vector<TLinhaLog> linhas;
    };
    std::optional<TRateioLido> m_rateioPagamento;
};
