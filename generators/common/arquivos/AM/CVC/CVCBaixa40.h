#pragma once
// CVC of the layouts whose record 40 is the write-off: the vehicles'
// registrations (10), their expenses from the requisitions (20), the school
// routes (30) and the write-offs (40) of the entity, each checked and
// written from the year's table of its fields. Each year selects its rows
// (CdsAux for 10, CdsAux1 for 20, CdsAux2 for 30, CdsAux3 for 40) with the
// selections given here and the pieces its layout makes its own (units,
// readings, stock issues), and says how it stamps the registrations used
// before they were due; a layout with other checks of a registration or an
// expense writes that record itself from the pieces given here.
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TCampo.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class TClientDataSet;
class TModuloGerador;

namespace CVCBaixa40 {

// CdsAux's current row, a registration, with the values its checks read.
struct TValoresVeiculo {
    TValoresVeiculo(TModuloGerador& d, TClientDataSet& c) : dm(d), cds(c) {}
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString unidade, veiculo, tipo, subtipo, marca, modelo, situacao;
    // The owner's document: a hired vehicle's only.
    QString tipoDocumento, nroDocumento;
    // Kind "03": plate, chassis and RENAVAM; else the serial number.
    bool automotor = false;
};

// CdsAux1's current row, an expense; the commitment's fields only for an
// expense under a commitment (origin "2").
struct TValoresGasto {
    TValoresGasto(TModuloGerador& d, TClientDataSet& c) : dm(d), cds(c) {}
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString unidade, unidadeEmpenho, numero, dataEmpenho, tipoGasto;
};

// CdsAux2's current row (a school route) or CdsAux3's (a write-off).
struct TValoresLinha {
    TModuloGerador& dm;
    TClientDataSet& cds;
};

// Line breaks out, ";" to ",", cut.
QString Preparado(const QString& texto, int tamanho);
// The integer part of a reading; empty when there is none.
QString Inteiro(TClientDataSet& cds, const char* nome);

// Record 10's values of CdsAux's current row but the owner's document,
// and the checks of the vehicle every layout makes: plate, unit, kind,
// subtype, make, model, year and situation.
void Ler_Veiculo(TValoresVeiculo& v);
void Verificar_Veiculo(const TValoresVeiculo& v);
// Record 20's values of CdsAux1's current row, and the checks of the
// commitment (origin "2") and of the unit (`ondeUnidade` the advice).
void Ler_Gasto(TValoresGasto& v);
// The commitment's unit, number (a present one zero-padded) and date of
// CdsAux1's current row, whatever its origin.
void Ler_Empenho(TValoresGasto& v);
void Verificar_Empenho(const TValoresGasto& v, const QString& ondeUnidade);

namespace Campos10 {
QString orgao(const TValoresVeiculo& v);
QString unidade(const TValoresVeiculo& v);
QString veiculo(const TValoresVeiculo& v);
QString tipoVeiculo(const TValoresVeiculo& v);
QString subtipo(const TValoresVeiculo& v);
QString descricao(const TValoresVeiculo& v);
QString marca(const TValoresVeiculo& v);
QString modelo(const TValoresVeiculo& v);
QString ano(const TValoresVeiculo& v);
QString placa(const TValoresVeiculo& v);
QString chassi(const TValoresVeiculo& v);
QString renavam(const TValoresVeiculo& v);
// The chassis, cut to 20, of a vehicle of another kind than "03".
QString serieChassi(const TValoresVeiculo& v);
QString situacao(const TValoresVeiculo& v);
QString tipoDocumento(const TValoresVeiculo& v);
QString nroDocumento(const TValoresVeiculo& v);
QString deslocamento(const TValoresVeiculo& v);
} // namespace Campos10

namespace Campos20 {
QString orgao(const TValoresGasto& v);
QString unidade(const TValoresGasto& v);
QString veiculo(const TValoresGasto& v);
QString origem(const TValoresGasto& v);
QString unidadeEmpenho(const TValoresGasto& v);
QString numero(const TValoresGasto& v);
QString dataEmpenho(const TValoresGasto& v);
// January's is the year's initial reading, another month's the column
// KMANTERIOR.
QString anteriorJaneiroInicial(const TValoresGasto& v);
// The column KMATUAL.
QString atual(const TValoresGasto& v);
QString tipoGasto(const TValoresGasto& v);
QString quantidade(const TValoresGasto& v);
QString valor(const TValoresGasto& v);
QString pecas(const TValoresGasto& v);
} // namespace Campos20

// The tables of the layouts that take the fields alike.
const TTabelaCampos<TValoresVeiculo>& Registro10();
const TTabelaCampos<TValoresGasto>& Registro20();
const TTabelaCampos<TValoresLinha>& Registro30();
const TTabelaCampos<TValoresLinha>& Registro40();

// A year's table: the engine's.
using ::Com_Campo;

struct TTabelas {
    const TTabelaCampos<TValoresVeiculo>* registro10 = &Registro10();
    const TTabelaCampos<TValoresGasto>* registro20 = &Registro20();
};
// The tables described for the comparison of years, in the file's order.
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

// The selections of the month from `inicio` to `fim`, as every year of
// this layout puts them together from the year's pieces.

// Record 10's condition of a month: registered in the period and not yet
// sent, or sent in it.
QString Do_Periodo();
// Record 10 on CdsAux: the registrations vt of the entity's cost centres cc
// with their vehicle v, make and owner, their unit `unidade` (over vt, cc
// and tu, the cost centre's unit) and the columns `colunas`, that meet
// `condicao` (over :INICIO and :FIM; empty: every one).
void Abrir_Registros(TModuloGerador& dm, const QString& unidade, const QString& colunas, const QString& condicao,
                     const QDate& inicio, const QDate& fim);

// The expenses: the stock issues and the purchases paid in the month, and
// the purchases whose commitment is of the month though paid before it,
// each of an item whose plate a vehicle carries (see compraSemPlaca).
struct TGastos {
    // The item's unit, after the registration's own (over cc), and its
    // columns after the product's (over r, i, v, cc and e).
    QString unidade, item;
    // The same columns over the items x, then the year's outer SELECT up to
    // its FROM ( and what follows the union (GROUP BY ...).
    QString colunas, inicio, fim;
    // A stock issue: an SQL condition on r.
    QString estoque = QStringLiteral("COALESCE(r.ENTR_SAID, '') = ''");
    // The commitment's date over d: a reinforcement's is that of the
    // commitment it reinforces.
    QString dataEmpenho = QStringLiteral(
        "CASE WHEN d.REFORCO = 'S' THEN (SELECT a.DATAE FROM DESPES a WHERE a.PKEMP = d.PKEMPA) ELSE d.DATAE END");
    // A purchase's commitment, over r: the requisition's own, else that of
    // the order's requisition without a child order, else the order's.
    QString empenhoCompra = QStringLiteral(
        "COALESCE(r.PKEMP_REQUI, "
        "(SELECT FIRST 1 r3.PKEMP_REQUI FROM REQUI r3 WHERE r3.ID_CADPED = r.ID_CADPED "
        "AND r3.ID_CADPEDFILHO IS NULL AND r3.PKEMP_REQUI IS NOT NULL ORDER BY r3.PK_REQUI), "
        "(SELECT FIRST 1 d3.PKEMP FROM DESPES d3 WHERE d3.ID_CADPED = r.ID_CADPED ORDER BY d3.PKEMP))");
    // Its number, over d and the requisition's columns NEMPG_REQUI (x).
    QString numeroEmpenho = QStringLiteral("d.NEMPG");
    // A stock issue's commitment, over r (left joined, with its number
    // as `numeroEmpenho` gives it); empty: it has none.
    QString empenhoEstoque;
    // The purchases of a commitment of the month paid before it are taken
    // with or without a vehicle's plate; one without is logged, not sent.
    bool compraSemPlaca = false;
};
// The commitment as the requisition names it: its own PKEMP_REQUI and its
// number NEMPG_REQUI, without looking at the order.
TGastos Empenho_Da_Requisicao(TGastos g);
// Record 20 on CdsAux1.
void Abrir_Gastos(TModuloGerador& dm, const TGastos& g, const QDate& inicio);

// Record 30 on CdsAux2: the month's school routes of the entity's vehicles,
// their unit the registration's own, else `unidade` (over cc).
void Abrir_Rotas(TModuloGerador& dm, const QString& unidade);

// Record 40 on CdsAux3: the entity's write-offs of the period, their unit
// `unidade` (over vt, cc and tu).
void Abrir_Baixas(TModuloGerador& dm, const QString& unidade, const QDate& inicio, const QDate& fim);

// The units the entities use: those of the budget lines (of the
// commitment's earlier unit when it has one) and the cost centres', as
// "entity|code" by court and by local code.
QSet<QString> Unidades(TModuloGerador& dm);

// The registrations not yet sent whose registration month comes after the
// run's, of the vehicles the entity's requisitions paid in the month
// (`requisicoes`, a condition on vt over i, r and cc) or its school routes
// of the month use, on the route's own cost centre, get the month's first
// day as their send date; a run of the log alone, which writes nothing to
// the base, has record 10's selection read them so.
void Marcar_Envio(TModuloGerador& dm, const QDate& inicio, const QString& requisicoes);
// The requisitions of the registration's own cost centre.
void Marcar_Envio_Centro(TModuloGerador& dm, const QDate& inicio);

struct TAno {
    TTabelas tabelas{};
    // The advice of record 20's missing unit and of record 40's checks,
    // naming the suite's module as the year's layout does.
    TTextoAno ondeUnidade, ondeBaixa;
    // The year's stamping of the send dates (over Marcar_Envio, in memory
    // in a run of the log only) and its selections of the four records.
    std::function<void(TModuloGerador&, const QDate& inicio)> marcar;
    std::function<void(TModuloGerador&, const QDate& inicio, const QDate& fim)> selecionar;
};

// The rules `ano` binds, for the rule ledger, and the purchases' plate its
// selection takes (TGastos::compraSemPlaca).
std::vector<TRegraLida> Regras(const TAno& ano, bool compraSemPlaca);

// A layout that checks a registration or an expense otherwise writes that
// record itself from its dataset's current row; empty: the checks above,
// the registration's unit among the known ones (Unidades).
struct TRegistrosProprios {
    std::function<void(TModuloGerador&, const TAno&)> registro10, registro20;
};

// The records of the open file, counted in Contador: the stamping, the
// selections, then records 10 (each owner's code but an empty one told to
// `proprietario`), 20, 30 and 40.
void Gravar_Registros(TModuloGerador& dm, const TAno& ano,
                      const std::function<void(const QString& codif)>& proprietario,
                      const TRegistrosProprios& proprios = {});
// The whole file: opened, its records (each owner to the persons file),
// "99;" without any, closed.
void Gerar(TModuloGerador& dm, const TAno& ano, const TRegistrosProprios& proprios = {});

} // namespace CVCBaixa40
