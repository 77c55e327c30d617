#pragma once
// What the adhesion files of the years that write their own take alike: an
// adhesion's records 10 to 15 from the rows of the year's selections, the
// discounts (20) after the last adhesion, under the year's rule for the
// body and unit and by the year's field tables.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/arquivos/AM/REGADESAO/ValoresAdesao.h"
#include "generators/common/formato/TCampo.h"

#include <initializer_list>
#include <vector>

namespace Adesoes {

using TValores = ItensLicitacao::TValoresAdesao;
using TTabela = TTabelaCampos<TValores>;

// The adhesion selection of the years whose processes join their lines by
// the process and item numbers: SQL from FROM over CADPRO CP, CADLIC CL,
// CADPROLIC_DETALHE CD, CADPROLIC CPL and the price registration's
// documents DOC ...
QString Origem();
// ... and its conditions from WHERE: the adhesions of :EMPRESA ratified in
// the month, sent or (`comRetificacao`) rectified in the period.
QString Condicoes(bool comRetificacao = true);
// An adhesion's exercise and number (EXERCICIOADESAO, NROPROCESSOADESAO).
extern const char* const kChave;
// The winner's document (TIPODOCUMENTO, NRODOCUMENTO) over DESFOR DF, joined
// to the line by kFornecedor.
extern const char* const kVencedor;
extern const char* const kFornecedor;
// SQL over CADLIC CL: judged globally, every item in a lote (the adhesion by
// lote).
QString Por_Lote();
// The SELECT of the adhesions of record 10 up to their origin: every column
// Escrever reads, the responsible's CPF over DESFOR DF (the year's join).
QString Colunas_Adesoes();

struct TTabelas {
    const TTabela* registro10 = nullptr;
    const TTabela* registro11 = nullptr;
    const TTabela* registro12 = nullptr;
    const TTabela* registro13 = nullptr;
    const TTabela* registro14 = nullptr;
    const TTabela* registro15 = nullptr;
    const TTabela* registro20 = nullptr;
};
// The tables with the fixed field of record 10 and the adhesion's process
// number in 16 characters.
TTabelas Tabelas_Processo16();
// The tables without the fixed field and with the adhesion's process number
// in 12 characters.
TTabelas Tabelas_Processo12();
std::vector<TTabelaRegistro> Descrever_Tabelas(const TTabelas& t);

// The process of CdsAux's current row by its NUMLIC, for TAno::processo.
QString Processo_Pelo_Numlic(TClientDataSet& cds);

// A year's adhesions, its selections open: CdsAux the adhesions of record
// 10 (a process's rows together, the one to write first), CdsAux1 to
// CdsAux5 the rows of records 11 to 15 and CdsAux6 the discounts; `processo`
// the process a row of CdsAux names, `chave` a row's adhesion in every
// selection.
struct TAno {
    Homologados::TRegraResponsavel regra = nullptr;
    QString (*chave)(TClientDataSet& cds) = nullptr;
    QString (*processo)(TClientDataSet& cds) = &Processo_Pelo_Numlic;
    TTabelas tabelas{};
};
// The year's selections of records 10 to 15 and 20, in that order, opened
// for the month in CdsAux, CdsAux1 to CdsAux5 and CdsAux6.
void Abrir_Selecoes(TModuloGerador& dm, std::initializer_list<QString> selecoes);
// A row's adhesion by its exercise and number (EXERCICIOADESAO,
// NROPROCESSOADESAO), for TAno::chave.
QString Chave_Exercicio_Numero(TClientDataSet& cds);
// Each adhesion written once with its details, then the discounts; "99;"
// when nothing was.
void Escrever(TModuloGerador& dm, const TAno& ano);
// The rules `ano` binds, for the rule ledger (its key and tables are none):
// the responsible rule by its name among Homologados' and `outras`, the
// shared rules of other headers the year passes (a piece names no header
// it does not call).
std::vector<TRegraLida> Regras(const TAno& ano,
                               std::initializer_list<std::pair<Homologados::TRegraResponsavel, const char*>> outras = {});

} // namespace Adesoes
