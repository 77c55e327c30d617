#pragma once
// The unpaid-commitments window's data: this year's TCE_RESTOS (the court's
// unit codes and numbers of the earlier exercises' commitments, read by the
// RSP writers) beside last year's, the year-end inscription list
// GAVRO_IDERP.XML with its cash availability marks, and the availability
// balances per entity and funding source, which live only while the window
// is open. Nothing reaches the database or the document store before
// salvarGeral.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Exception;
class TFDConnection;

class TdmRestos : public TdmBase {
public:
    // What the module shows on the window by itself.
    struct TTela {
        // The caption of the balance label of the inscription page.
        std::function<void(const QString&)> lblInfoSaldo;
    };

    TdmRestos();
    ~TdmRestos() override;

    // This year's table, all rows ("SELECT * FROM TCE_RESTOS").
    TFDQuery sqlRestos;
    TDataSetProvider dspRestos;
    TClientDataSet cdsRestos;
    // Last year's table, on DM's previous-year connection; closed when that
    // database cannot be opened.
    TFDQuery sqlRestosAnt;
    TDataSetProvider dspRestosAnt;
    TClientDataSet cdsRestosAnt;
    // The inscription list, with the document's fields (all entities).
    TClientDataSet cdsInscricaoRP;
    // The inscription query of 31 December (one entity, :EMPRESA).
    TFDQuery sqlInscricaoRP;
    TDataSetProvider dspInscricaoRP;
    // The availability balances: EMPRESA, FONTERECURSO, CODCO (from 2023), SALDO.
    TFDQuery sqlSaldoBancario;
    TDataSetProvider dspSaldoBancario;
    TClientDataSet cdsSaldoBancario;
    // The per-source consultation's grid reads it; it stays closed.
    TFDQuery QSaldo;

    TTela tela;
    // The exercise (CADCLI.MEXER), set by the window before anything else.
    QString ano;

    // The texts of the questions and messages.
    static QString PerguntaAlteracoesManuais();

    // ---- opening
    void abreCdsRestos();
    // Opens last year's database and its table; false (table closed) when
    // that database is missing.
    bool abreCdsRestosAnt();
    // Shows only the entity's rows of both tables and, with `inscricao`, of
    // the inscription list; an empty code shows every row.
    void filtraEntidade(const QString& entidade, bool inscricao);
    // TABEMPRESA.NOME of the code; empty when there is no such entity.
    QString nomeEntidade(const QString& entidade);

    // ---- record 10 of RSP
    // Builds the entity's rows of this year's table from its commitments of
    // earlier exercises (the table itself is written by salvarGeral) and
    // brings the link group and code of those commitments up to date. False
    // with MsgErro (and ComponenteFocus) when it could not.
    bool geraPrevia(const QString& empresa, int tamanhoEmp);
    // The unit lengths of the visible rows; false (the row current, the
    // message in MsgErro) at the first wrong one.
    bool validaCampos();
    // Writes the table's changes in one transaction: all or none.
    bool salvarRestos();
    // Stores the inscription list (all entities), or deletes the document
    // when the list holds no row.
    bool salvarXML_IDERP();
    // The save button: question, checks, table, document, outcome message.
    void salvarGeral(bool tabInscricaoRPVisible);
    // Whether the table or (with `inscricao`) the list holds unsaved changes.
    bool temAlteracoes(bool inscricao) const;
    // The cancel button: true when changes were dropped.
    bool cancelar(bool tabInscricaoRPVisible, const QString& entidade);
    // Deletes the current row of this year's table.
    void excluir();

    // ---- the inscription (IDERP)
    // The stored list (fields copied by name) and fresh balances.
    void carregaXML_IDERP(const QString& entidade);
    // The entity's rows of the list from the inscription query, marked
    // against the balances: the oldest commitments of a source first.
    void calculaDisponibCaixa(const QString& entidade);
    // A click on the availability cell of the current row.
    void alternaDisponibilidade();
    // The page "Visualiza os saldos por fonte".
    void Consulta_por_Fonte(const QString& agrupamento, const QString& fonte);
    // Lowers the balances by the rows marked "S".
    void atualizaSaldosBancarios();
    bool sincronizandoSaldo() const { return m_sincronizaSaldo; }

    // ---- maintenance steps
    // Merges the CSV file into this year's rows; the file is chosen in a
    // file dialog. False when nothing was imported to the end.
    bool importaCSV();
    bool importaCSV(const QString& arquivo);
    void ajustaNempg(const QString& entidade);
    void ajustaUnidOriginalRSP();

    // ---- helpers
    // How a TIPORESTO shows: "PROCESSADO" for "S", "NÃO PROCESSADO" otherwise.
    static QString TextoTipoResto(const QString& tipo);
    QString getCaminhoDB(const QString& tipo) const;
    static void mudaTextoLabel(const std::function<void(const QString&)>& lbl, const QString& texto);
    bool apartirDe2023() const;
    // The dates of the exercise as the procedures take them.
    QDate inicioExercicio() const;
    QDate fimExercicio() const;

    // The statements, as run (the benchmark fetches them bare).
    QString sqlPrevia() const;
    QString sqlInscricao() const;
    QString sqlSaldos() const;

private:
    void criaDatasets();
    void reabreSaldos();
    void declaraInscricao();
    // The balance row of a list row; false when there is none.
    bool localizaSaldo(int empresa, const QString& fonte, const Variant& codco);
    void aposRolarInscricao();
    bool atualizaVinculoRestos(QString& erro);
    void reconcilia(const Exception& e);

    // While a step appends many rows: the client base number they take,
    // read once for the step instead of once per row.
    struct LoteDB {
        explicit LoteDB(TdmRestos& dm) : m_dm(dm) { m_dm.m_dbLote = TClientDataSet::clientDb(); }
        ~LoteDB() { m_dm.m_dbLote.reset(); }
        LoteDB(const LoteDB&) = delete;
        LoteDB& operator=(const LoteDB&) = delete;
        TdmRestos& m_dm;
    };

    bool m_sincronizaSaldo = false;
    // The inscription list changed since it was loaded or saved.
    bool m_inscricaoAlterada = false;
    QString m_entidade;
    std::optional<int> m_dbLote;
};
