#pragma once
// The revenue files of the layouts whose sources have three digits and no CO
// code (PAREC, REC, ARC): a record's values read from a nature's or a
// source's row, and the walk that writes each nature's line followed by its
// sources' lines. Each year gives its own tables and queries.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TCampo.h"

#include <QString>
#include <functional>

namespace ReceitasMes {

// A row of `cds` (a nature's or a source's) and its sequence number.
struct TValores {
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString sequencia;
};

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
QString tipoAtualizacao(const TValores& v);
// The amount as kept, and without its sign.
QString valor(const TValores& v);
QString semSinal(const TValores& v);

// A collection's or reversal's sources by deduction flag, nature, transfer
// year and amendment.
QString Chave_Fonte(TClientDataSet& cds);

// The checks of a source's row (`fonte`) of the nature `natureza`.
using TVerificaFonte = std::function<void(const QString& natureza, TClientDataSet& fonte)>;

// The lines of the open file: each row of `naturezas` (its deduction code
// checked, and by `verificacao` when given) with the rows of `fontes` of its
// key, each checked by `verificaFonte` when given; "99;" when none. Both
// datasets are closed after.
void Gravar_Naturezas(TModuloGerador& dm, TClientDataSet& naturezas, TClientDataSet& fontes,
                      QString (*chave)(TClientDataSet&), const TTabelaCampos<TValores>& registro,
                      const TTabelaCampos<TValores>& detalhe, const TVerificaFonte& verificaFonte,
                      void (*verificacao)(TModuloGerador&, TClientDataSet&));

} // namespace ReceitasMes
