#pragma once
// The contracts file of the layouts without readjustment (record 10 of 30
// fields, items without lot, record 20 of 15 fields, no readjustment in
// records 30 and 40): the shared walk, record 10 in the year's fields. The
// module is also the package's lists of persons and items.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

namespace Contratos {
struct TContrato;
struct TRepresentante13;
} // namespace Contratos

namespace Escritores {

// Record 10's values, each as its field takes it.
struct TContrato10SemReajuste {
    QString tipoCadastro, chave, codigoSicom, codunidade, numeroContrato, anoContrato, dtassi, origem, unidResp,
        nroProcesso, anoProcesso, tipoProcesso, natureza, objeto, tipoInstrumento, vigeni, vigenf, valor,
        fornecimento, pagamento, unidPrazo, prazo, multaRescisoria, multaInadimplemento, garantia, cpfSignatario,
        dtpubl, veiculo;
};

// Record 10's values of CdsAux's current row that the layouts take alike:
// the contract's key, body, unit, number, exercise and signature, its
// nature, object, instrument, validity and value; the nature as a number
// (0 when not one), whether the kind says none and whether it is a
// concession or permission (natures 4 and 5, no supply).
struct TNatureza10 {
    int natureza = 0;
    bool semNatureza = false;
    bool concessao = false;
};
TNatureza10 Contrato10_CONTRATOS(TModuloGerador& dm, TContrato10SemReajuste& v);
// The process's number and exercise, each logged when empty.
void Processo10_CONTRATOS(TModuloGerador& dm, TContrato10SemReajuste& v);
// contDecLicitacao by the process alone: 1 a works execution, 3 a waiver or
// unenforceability (its kind beginning so), 2 a tender; 1 without process.
QString Origem_Pelo_Processo_CONTRATOS(TClientDataSet& cds);
// The kind of a waiver's or unenforceability's process, by its public call.
QString Tipo_Processo_CONTRATOS(TClientDataSet& cds);
// The supply, payment, penalties and guarantee of a contract of a supply
// (TIPOCO neither 04 nor 05).
void Fornecimento10_CONTRATOS(TClientDataSet& c, TContrato10SemReajuste& v);
// The checks of the number, the signature and the nature; those of the
// object, the signatory, the publication, the instrument and the unit,
// with the signatory's CPF, the publication's date and vehicle read.
void Conferir_Numero10_CONTRATOS(TModuloGerador& dm, const TContrato10SemReajuste& v, const TNatureza10& n);
void Publicacao10_CONTRATOS(TModuloGerador& dm, TContrato10SemReajuste& v);

// Record 10 as the layouts list it, the process number 16 characters wide;
// a year of another width takes it with its own.
const TTabelaCampos<TContrato10SemReajuste>& Campos10_CONTRATOS_Sem_Reajuste();
// The same with the process number 12 characters wide.
const TTabelaCampos<TContrato10SemReajuste>& Campos10_CONTRATOS_Processo_12();


// What a year of these layouts writes its own way, each the walk's own
// where it is not given: contDecLicitacao of CdsAux's current row; record 13
// of CdsAux3's current row; the column `coluna` (as `nome`) of an
// amendment's publication, and the order of the amendments (columns of their
// source: 2 the contract, 4 its unit, 5 its signature, 10 the term).
struct TProprioSemReajuste {
    QString (*origem)(TClientDataSet& cds) = nullptr;
    void (*registro13)(TModuloGerador& dm, const Contratos::TContrato& c) = nullptr;
    QString (*publicacaoAditamento)(const char* coluna, const char* nome) = nullptr;
    const char* ordemAditamentos = nullptr;
    // A year whose layout writes more of the file its own way: the
    // condition of the month's contracts on alias `alias` (the parameters of
    // Contratos::Valores_Contratos); record 10 of CdsAux's current row with
    // its checks; the items' source (CdsAux1: CODIGO1 the contract, DB,
    // CADPRO) with record 11 of its current row; the changed items' source
    // (CdsAux5: CONTRATO, TERMO, DTLAN, DB, CADPRO) with record 21 of its
    // current row, numbered `seq` after its amendment.
    QString (*periodo)(const QString& alias) = nullptr;
    Contratos::TContrato (*registro10)(TModuloGerador& dm) = nullptr;
    void (*abrirItens)(TModuloGerador& dm, const TMotorGerador::TValores& valores) = nullptr;
    void (*registro11)(TModuloGerador& dm, const Contratos::TContrato& c) = nullptr;
    void (*abrirItensAditados)(TModuloGerador& dm, const TMotorGerador::TValores& valores) = nullptr;
    void (*registro21)(TModuloGerador& dm, const QString& seq) = nullptr;
    // The persons a record 13 of CdsAux3's current row cites, into the
    // persons list: the contractor and its legal representative where not
    // given.
    void (*pessoas13)(TListasRemessa& listas, TClientDataSet& cds) = nullptr;
    // Record 30's apostille number of a term not blank (false when it cannot
    // be read), where the year reads it otherwise than as the whole number
    // of its part before "/".
    bool (*numeroApostila)(const QString& termo, QString& numero) = nullptr;
};
// Record 13 of CdsAux3's current row for the layouts that send no document
// kind of the representative: the contractor and its representative's CPF
// (11 characters), checked against the contracting signatory's (two blank
// ones count as equal); its table.
void Registro13_CONTRATOS_Sem_Tipo_Representante(TModuloGerador& dm, const Contratos::TContrato& c);
const TTabelaCampos<Contratos::TRepresentante13>& Campos13_CONTRATOS_Sem_Tipo_Representante();
// The column `coluna` (as `nome`) of the earliest publication sent to the
// court of the amendment's contract, date and term.
QString Publicacao_Aditamento_Por_Termo(const char* coluna, const char* nome);
// The records written from tables, records 10 and 13 the year's.
std::vector<TTabelaRegistro> Tabelas_CONTRATOS_Sem_Reajuste(
    const TTabelaCampos<TContrato10SemReajuste>& registro10,
    const TTabelaCampos<Contratos::TRepresentante13>& registro13);
void GeraAM_CONTRATOS_Sem_Reajuste(TModuloGerador& dm, const TTabelaCampos<TContrato10SemReajuste>& registro10,
                                   const TProprioSemReajuste& proprio);
// The records written from tables, record 10 the year's.
std::vector<TTabelaRegistro> Tabelas_CONTRATOS_Sem_Reajuste(const TTabelaCampos<TContrato10SemReajuste>& registro10);

} // namespace Escritores
