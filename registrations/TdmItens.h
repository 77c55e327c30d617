#pragma once
// The items window's data: the court codes of the item catalogue (CADEST)
// with their search, save, previous-year copy and clearing, and the
// basic-registration sequences (GAVRO_CADBASREMESSA) that the BASICO package
// sends: generation, listing, corrections, deletion and last year's rows.
// Every query runs on the year's connection (DM->Conexao).
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <functional>
#include <memory>

class TdmItens : public TdmBase {
public:
    TdmItens();
    ~TdmItens() override;

    // ---- Items ----------------------------------------------------------
    TFDQuery sqlCadEst;
    TDataSetProvider dspCadEst;
    TClientDataSet cdsCadEst;

    // The exercise year (CADCLI.MEXER), read by iniciaForm.
    int Ano = 0;

    void iniciaForm();
    // Each non-empty text is a condition, bound as a value: the code with
    // its blanks (first 11 characters) standing for any one character, the
    // court, SINAPI and SICRO codes by their beginning, the description
    // anywhere regardless of the case of a to z.
    void pesquisar(const QString& cadpro, const QString& codtce, const QString& codSINAPI, const QString& codSICRO,
                   const QString& descr);
    // The LIKE pattern (backslash escapes) of a code typed in the mask "999.999.999".
    static QString PadraoCodigo(const QString& cadpro);
    // The changed items (and the further columns of a previous-year copy)
    // in one transaction, each applied item in the audit log. A refused row
    // rolls everything back and the edits stay pending; false then.
    bool salvar();
    // Last year's codes into this year's empty ones (matched by code and
    // description), pending until "&OK".
    void Importa_Dados_CADEST_exerc_ant();
    // Clears every court code after three questions, refused once a second
    // sequence exists.
    void Limpar_CodTCE();

    // ---- Sequences ------------------------------------------------------
    TFDQuery sqldsgavro_cadbas;
    TDataSetProvider dspgavro_cadbas;
    TClientDataSet cds_GAVRO_cadbas;
    TFDQuery QAux;
    TFDQuery QLocaliza;

    // Rows of the last listing.
    int qte_itens = 0;

    // Lists the item rows of the sequences (month "99": the next sequence
    // is generated first). Values are bound; a year of 1000 or less, a
    // month "0" or "99" and a sequence of 0 add no condition.
    void Visualizar(const QString& ano, const QString& mes, const QString& cadpro, const QString& codtce,
                    const QString& codSINAPI, const QString& codSICRO, const QString& descr, int seq);
    // Generates the next sequence; failures are shown in an error box.
    void Preenche_Sequencia_Cad_Basico(const QString& mes);
    // The corrected SEQUENCIA and OBS values, with the items' save rules.
    bool salvar_remessa();
    // Deletes the sequences from seq on after two questions; the deletion
    // goes to the audit log with the rows it removed.
    void Excluir_Sequencia_CodTCE(int seq);

    // Rows of the table in the database of that year; 0 when unreadable.
    int ConsultarRemessasExercicioAnterior(int AExercicioAnterior);
    using TProgresso = std::function<void(int percentual)>;
    // Copies last year's rows (new keys, links found again by code). Returns
    // the rows copied; the highest sequence and an error text (empty on
    // success) come back through the outputs. All or nothing.
    int ImportarControleRemessaExercicioAnterior(int AExercicioAnterior, const TProgresso& AUpdateProc,
                                                 QString& AMsgErroOutput, int& AUltimaSequenciaOutput);

    // Whether the window offers last year's sequences (exercise above 2025,
    // rows in last year's database, none dated last year or this year here),
    // and whether it shows the note that this year already has rows.
    struct TOfertaImportacao {
        bool oferecer = false;
        bool nota = false;
    };
    TOfertaImportacao Verificar_Importacao_Exercicio_Anterior(int exercicio);

    // ---- The generation, shared by the items and the persons windows ----
    enum class TRegraPessoas {
        // A person enters again when changed after its last row of the year.
        PorAlteracao,
        // The persons window: a national person enters once a year; a new
        // person's first row has no change date.
        Fornecedores,
    };
    // Gives every waiting person and item one row of the next number in one
    // transaction, the audit log off meanwhile. Returns the number, or 0
    // when nobody qualified (the number stays free). Raises on failure;
    // a generation running at another workstation is refused with
    // SequenciaEmUso().
    static int GerarSequencia(TFDConnection& conexao, int exercicio, TRegraPessoas regra);
    static QString SequenciaEmUso();

private:
    std::unique_ptr<TFDConnection> CriarConexaoExercicioAnterior(int ano);
    // Applies with the kit's rules; audit rows of `tabela` for the applied ones.
    bool aplica(TClientDataSet& cds, const QString& tabela, bool comAuxiliar);
    void reabreSequencias();

    std::unique_ptr<TFDConnection> FConexaoExercAnt;
};
