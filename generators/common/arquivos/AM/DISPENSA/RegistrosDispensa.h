#pragma once
// The records of the waiver files that the years take alike, whether through
// the shared walk or their own: the field tables of a process's records 10
// to 20 (fields 1 to 6 and the parts they are made of), the process a walk
// is writing, and the records and parts of records written from it alike.
#include "generators/common/arquivos/AM/DISPENSA/Dispensas.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <initializer_list>
#include <vector>

namespace Escritores {

using TTabelaDispensa = TTabelaCampos<Dispensas::TValoresDispensa>;

// The process the walk is writing, for the records a year writes itself:
// its key (:PK_CADLIC), the suite's number and fields 1 to 6 of its records
// (the record type left to set).
struct TProcessoDISPENSA {
    TModuloGerador::TValores chave{};
    QString processoKwim{};
    Dispensas::TValoresDispensa inicio{};
};
using TRegistrosDISPENSA = void (*)(TModuloGerador& dm, const TProcessoDISPENSA& processo);

// The year's tables of records 10 to 17 and 20; for a year that writes them
// itself, its own records 14 (the responsibles) and 16 (the allocations) of
// a process; and whether the lote of records 15, 17 and 20 is the item's
// own rather than only a process by lote's.
struct TTabelasDISPENSA {
    const TTabelaDispensa* registro10 = nullptr;
    const TTabelaDispensa* registro11 = nullptr;
    const TTabelaDispensa* registro12 = nullptr;
    const TTabelaDispensa* registro13 = nullptr;
    const TTabelaDispensa* registro14 = nullptr;
    const TTabelaDispensa* registro15 = nullptr;
    const TTabelaDispensa* registro16 = nullptr;
    const TTabelaDispensa* registro17 = nullptr;
    const TTabelaDispensa* registro20 = nullptr;
    TRegistrosDISPENSA registros14 = nullptr;
    TRegistrosDISPENSA registros16 = nullptr;
    bool loteDoItem = false;
};
// The tables with the procurement law in record 10, the process number in
// 16 characters and no lote after record 11.
TTabelasDISPENSA Tabelas_DISPENSA_Processo16();
// The tables with a registration kind two characters wide, no procurement
// law, the process number in 12 characters and the lote of records 13, 15,
// 17 and 20 sent.
TTabelasDISPENSA Tabelas_DISPENSA_Processo12();

// What a year's tables are made of: fields 1 to 6 of every record but 10
// (the process number `largura` wide, the process kind of `tipoProcesso`),
// the nine certificate fields of records 17 and 20, and parts joined.
TTabelaDispensa Inicio_DISPENSA(int largura, const char16_t* tipoProcesso);
TTabelaDispensa Certidoes_DISPENSA();
// The fields after the six common ones that every year's records 12 (the
// item), 14 (the responsible) and 16 (the allocation) take alike.
TTabelaDispensa Item_DISPENSA();
TTabelaDispensa Responsavel_DISPENSA();
TTabelaDispensa Dotacao_DISPENSA();
TTabelaDispensa Juntar_DISPENSA(std::initializer_list<TTabelaDispensa> partes);
// An allocation of record 16 from the row of `cds` (CODUNIDADE ... VLRECURSO)
// over fields 1 to 6 of `v`, its expense nature's absence logged with
// `resolver`.
Dispensas::TValoresDispensa Dotacao_DISPENSA(TModuloGerador& dm, TClientDataSet& cds, Dispensas::TValoresDispensa v,
                                             const QString& processoKwim, const QString& resolver);

// Records 14 and 16 of a process as the years that take them alike write
// them, by the 12-character tables: the responsibles of kinds "1" to "7" of
// every phase of the process's own sessions (another process of the same
// number has its own); the planned amounts of the budget cards of its
// items, grouped on the court's classification (an item without a card
// gives a line without one, its classification's absence logged).
void Responsaveis_Das_Sessoes_DISPENSA(TModuloGerador& dm, const TProcessoDISPENSA& processo);
void Fichas_Previstas_DISPENSA(TModuloGerador& dm, const TProcessoDISPENSA& processo);

// Fields 7 on of a process's record 10 into `v` from its row of `cds`
// (DTABERTURA, NATUREZAOBJETO, OBJETO, JUSTIFICATIVA, RAZAO, ARTIGO_INCISO,
// PROCESSOPORLOTE) and its first publication (by `chave`, in CdsAux2), after
// the checks the waiver files make alike; `processoKwim` the suite's number.
void Cabeca_DISPENSA(TModuloGerador& dm, TClientDataSet& cds, const TModuloGerador::TValores& chave,
                     const QString& processoKwim, Dispensas::TValoresDispensa& v);
// A supplier's line of the winners' or accredited parties' record into `v`
// from its row of `cds`: its document, registration, item, lote (its last
// four characters) and `certidoes` (as Dispensas::Certidoes gives them);
// for a winner (`vencedor`) that is a company, the missing certificates'
// warnings; a supplier with a code and no document type logged.
void Fornecedor_DISPENSA(TModuloGerador& dm, TClientDataSet& cds, const QStringList& certidoes, bool vencedor,
                         Dispensas::TValoresDispensa& v);

} // namespace Escritores
