#pragma once
// The 2022 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

namespace ORGAO_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CONSOR_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
class TClientDataSet;
class TModuloGerador;

// The revenue files' records: a row of `cds` (a nature's or a source's)
// and its sequence number.
namespace PAREC_2022_ {
struct TValores {
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString sequencia;
};
std::vector<TTabelaRegistro> Tabelas();
} // namespace PAREC_2022_

// REC's records and the values ARC's take alike; the month's collections
// (or `correcao`, reversals) per nature or, `detalhe`, per source, the
// transfer year only on a regularization when `anoSoComRegularizacao`; a
// source's key to its nature's line.
namespace REC_2022_ {
using TValores = PAREC_2022_::TValores;
std::vector<TTabelaRegistro> Tabelas();
QString sequencia(const TValores& v);
QString orgao(const TValores& v);
QString deducao(const TValores& v);
QString identDeducao(const TValores& v);
QString natureza(const TValores& v);
QString regularizacao(const TValores& v);
QString anoRepasse(const TValores& v);
QString emenda(const TValores& v);
QString fonte(const TValores& v);
QString tipoDocumento(const TValores& v);
QString nroDocumento(const TValores& v);
QString nroConvenio(const TValores& v);
QString dataAssinatura(const TValores& v);
QString nroContratoOp(const TValores& v);
QString dataAssinaturaOp(const TValores& v);
QString valor(const TValores& v);
QString semSinal(const TValores& v);
QString SQL_Receitas(const TModuloGerador& dm, bool correcao, bool detalhe, bool anoSoComRegularizacao);
QString Chave_Fonte(TClientDataSet& cds);
// The lines of the open file: each row of `naturezas` (checked, and by
// `verificacao` when given) with the rows of `fontes` of its key, whose
// documents are checked under `tipoDetalhe` (none when empty); "99;" when
// none. Both datasets are closed after.
void Gravar_Naturezas(TModuloGerador& dm, TClientDataSet& naturezas, TClientDataSet& fontes,
                      QString (*chave)(TClientDataSet&), const TTabelaCampos<TValores>& registro,
                      const TTabelaCampos<TValores>& detalhe, const QString& tipoDetalhe,
                      void (*verificacao)(TModuloGerador&, TClientDataSet&));
} // namespace REC_2022_

namespace ARC_2022_ {
std::vector<TTabelaRegistro> Tabelas();
} // namespace ARC_2022_
namespace CAIXA_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DCLRF_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DIPR_2022_ { std::vector<TTabelaRegistro> Tabelas(); }

std::vector<TTabelaRegistro> Registros2022();
