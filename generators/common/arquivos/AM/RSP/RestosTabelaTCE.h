#pragma once
// RSP of the years that list the payables of earlier exercises from
// TCE_RESTOS as it stands: no move of balances between old and new sources
// in January, no preparation of the cancellations' old source, sources of
// three characters (FRC and VINGRUPO) and no CO code. Only the entity's rows
// of the table are listed: another entity's payables belong in its own file.
// The opening of each payable (10) and each cancellation (20) are written
// from the year's tables.
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <functional>
#include <vector>

class TModuloGerador;

namespace RestosTabelaTCE {

// Record 10: CdsAux's current row, a payable, with its reduced code.
struct TValoresResto {
    TModuloGerador& dm;
    QString chave;
};
// Record 20: CdsAux2's current row, a cancellation of CdsAux's payable,
// numbered `codigo`, with its amount and its act as sent.
struct TValoresCancelamento {
    TModuloGerador& dm;
    QString codigo, valor, ato, dataAto;
};

namespace Campos10 {
QString tipo(const TValoresResto& v);
QString chave(const TValoresResto& v);
QString orgao(const TValoresResto& v);
QString unidade(const TValoresResto& v);
QString unidadeOrigem(const TValoresResto& v);
// The court's number as the table holds it, or padded to the window's width.
QString numero(const TValoresResto& v);
QString numeroPad(const TValoresResto& v);
QString exercicio(const TValoresResto& v);
QString data(const TValoresResto& v);
QString dotacao(const TValoresResto& v);
QString valorOrigem(const TValoresResto& v);
QString saldoProcessado(const TValoresResto& v);
QString saldoNaoProcessado(const TValoresResto& v);
} // namespace Campos10

namespace Campos20 {
QString tipo(const TValoresCancelamento& v);
QString codigo(const TValoresCancelamento& v);
QString orgao(const TValoresCancelamento& v);
QString unidade(const TValoresCancelamento& v);
QString unidadeOrigem(const TValoresCancelamento& v);
QString numero(const TValoresCancelamento& v);
QString numeroPad(const TValoresCancelamento& v);
QString exercicio(const TValoresCancelamento& v);
QString dataEmpenho(const TValoresCancelamento& v);
QString tipoResto(const TValoresCancelamento& v);
QString tipoMovimento(const TValoresCancelamento& v);
QString data(const TValoresCancelamento& v);
QString valor(const TValoresCancelamento& v);
QString justificativa(const TValoresCancelamento& v);
QString ato(const TValoresCancelamento& v);
QString dataAto(const TValoresCancelamento& v);
} // namespace Campos20

struct TTabelas {
    TTabelaCampos<TValoresResto> registro10{};
    TTabelaCampos<TValoresCancelamento> registro20{};
};
// The tables with the court's number as the table holds it.
const TTabelas& Tabelas_Numero_Da_Tabela();
// The tables described for the comparison of years.
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

// The file under the year's layout title, each cancellation's creditor told
// to `credor`; "99;" when nothing was written.
void Gerar(TModuloGerador& dm, const TTabelas& tabelas, const std::function<void(const QString& codif)>& credor);

} // namespace RestosTabelaTCE
